// The frame list: every button's picture lands on its rectangle of the button
// table, the hero and the bars where the room puts them, at any zoom; effects
// become particles and pictures are painted once.
#include <gtest/gtest.h>

#include <cmath>

#include "app/session.h"
#include "render/game_view.h"
#include "test_support.h"

namespace {

struct Rect {
    double x0, y0, x1, y1;
};

// The screen rectangle that a draw covers (unrotated draws).
Rect covered(const render::Atlas& atlas, const render::Draw& d) {
    const render::Picture& p = atlas.picture(d.picture);
    const double x0 = d.x - p.anchor_x * d.sx, y0 = d.y - p.anchor_y * d.sy;
    const double x1 = x0 + p.width * d.sx, y1 = y0 + p.height * d.sy;
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

class RenderFrame : public ::testing::Test {
protected:
    static render::GameView& view() {
        static render::GameView v(1);
        return v;
    }
};

TEST_F(RenderFrame, ButtonsHeroAndBarsLandWhereTheGamePutsThem) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    rt::World& world = session.world();
    const render::Atlas& atlas = view().pictures().atlas();
    // The normal view, and a zoomed one: GUI and room alike scale with the view.
    for (double view_width : {1000.0, 1250.0}) {
        SCOPED_TRACE(view_width);
        world.set_view_size(view_width, view_width * 0.7);
        world.step();
        const double k = render::kScreenWidth / view_width;
        const render::FrameList& frame = view().compose(world);
        for (const rt::ButtonDef& b : session.registry().buttons()) {
            rt::Instance* owner = world.first(b.owner);
            if (!owner || !owner->visible) continue;
            const rt::SpriteId sprite = rt::find_sprite(b.sprite);
            const rt::SpriteDef& def = rt::sprite_def(sprite);
            const render::PictureId pic = view().pictures().sprite(sprite, 0);
            bool found = false;
            for (const render::Draw& d : frame.draws) {
                if (d.picture != pic || !d.gui) continue;
                const Rect r = covered(atlas, d);
                // Inside the table's rectangle (the picture is trimmed to its pixels).
                if (r.x0 >= b.x * k - 0.01 && r.y0 >= b.y * k - 0.01 && r.x1 <= (b.x + def.width) * k + 0.01 &&
                    r.y1 <= (b.y + def.height) * k + 0.01 && r.x1 - r.x0 > def.width * k * 0.6)
                    found = true;
            }
            EXPECT_TRUE(found) << b.sprite;
        }
        // The hero at his room position through the view.
        const rt::Instance* hero = world.first("saia1o");
        bool hero_drawn = false;
        for (const render::Draw& d : frame.draws)
            if (d.picture == view().pictures().sprite(hero->sprite, static_cast<int>(hero->frame)) && !d.gui)
                hero_drawn = std::fabs(d.x - (hero->x - world.view().x) * k) < 1e-3 &&
                             std::fabs(d.y - (hero->y - world.view().y) * k) < 1e-3;
        EXPECT_TRUE(hero_drawn);
        // The health bar's red rectangle at (66, 61)-(259, 67) from the view's corner.
        bool bar = false;
        for (const render::Draw& d : frame.draws)
            if (d.picture == view().pictures().shapes().white && d.r == 255 && d.g == 0 && d.b == 0)
                bar = bar || (std::fabs(d.x - 66 * k) < 1e-3 && std::fabs(d.y - 61 * k) < 1e-3 &&
                              std::fabs(d.sx - 193 * k) < 1e-3 && std::fabs(d.sy - 6 * k) < 1e-3);
        EXPECT_TRUE(bar);
    }
}

TEST_F(RenderFrame, EffectsAreParticlesAndAHitCreatureFlashesForTwoFrames) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    rt::World& world = session.world();
    world.step();
    const size_t plain = view().compose(world).draws.size();
    const rt::Instance* hero = world.first("saia1o");
    world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::above, hero->x, hero->y - 100,
                 {255, 0, 0});
    world.step();
    EXPECT_GT(view().compose(world).draws.size(), plain + 20);  // one draw per spark

    // A flash shows for two frames and changes nothing that a save holds.
    rt::Instance* snake = world.create("maro", hero->x + 300, hero->y + 20);
    world.step();
    const rt::SpriteId sprite = snake->sprite;
    auto silhouettes = [&] {
        int n = 0;
        for (const render::Draw& d : view().compose(world).draws)
            for (int f = 0; f < rt::sprite_def(sprite).frames; ++f)
                if (d.picture == view().pictures().silhouette(sprite, f)) ++n;
        return n;
    };
    EXPECT_EQ(silhouettes(), 0);
    world.flash(*snake);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        world.step();
        seen.push_back(silhouettes());
    }
    // flash() before a step's draw pass: that frame and the next.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 0, 0}));
}

TEST(RenderAtlas, PicturesPackWithoutOverlapAndKeepTheirPixels) {
    render::Atlas atlas;
    std::vector<render::Image> images;
    for (int i = 0; i < 40; ++i) {
        render::Image im(30 + i * 7 % 90, 20 + i * 13 % 70);
        for (auto& p : im.pixels) p = render::pack(i, 2 * i, 3 * i, 255);
        images.push_back(im);
        atlas.add(im, im.width, im.height, 0, 0);
    }
    atlas.add(render::Image(300, 10), 300, 10, 0, 0);  // bigger than a page: one of its own
    atlas.pack(256);
    for (size_t i = 0; i < images.size(); ++i) {
        const render::Picture& p = atlas.picture(static_cast<render::PictureId>(i));
        const render::Image& page = atlas.pages()[static_cast<size_t>(p.page)];
        ASSERT_LE(p.x + p.w, page.width);
        ASSERT_LE(p.y + p.h, page.height);
        EXPECT_EQ(page.at(p.x, p.y), images[i].pixels[0]) << i;
        EXPECT_EQ(page.at(p.x + p.w - 1, p.y + p.h - 1), images[i].pixels[0]) << i;
        for (size_t j = 0; j < i; ++j) {
            const render::Picture& q = atlas.picture(static_cast<render::PictureId>(j));
            const bool apart = q.page != p.page || q.x >= p.x + p.w + 1 || p.x >= q.x + q.w + 1 ||
                               q.y >= p.y + p.h + 1 || p.y >= q.y + q.h + 1;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_EQ(atlas.pages()[static_cast<size_t>(atlas.picture(40).page)].width, 302);
}

}  // namespace
