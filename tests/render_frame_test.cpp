// The frame list: every button's picture lands on its rectangle of the button
// table, the hero and the bars where the room puts them, at any zoom; effects
// become particles and pictures are painted once, when a frame first shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/script.h"
#include "app/session.h"
#include "assets/art.h"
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
    Arena arena;
    app::Session& session = arena.session;
    rt::World& world = arena.world;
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

// The HUD shows whole or not at all: an opening (the hero hidden behind a
// stand-in, or hidden while the bars' frame is) takes the bars and the playing
// buttons away together (the back button stays); a line of speech while he
// plays hides the frame for the speech's portrait, and the frame is drawn in
// its place all the same. Shown, a magic button hidden below its threshold
// leaves a dim slot with its cost in its place.
TEST_F(RenderFrame, TheHudShowsWholeOrNotAtAllAndLockedMagicShowsItsCost) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    rt::World& world = session.world();
    const render::Pictures& pictures = view().pictures();
    const render::PictureId light = pictures.sprite(rt::find_sprite("morabas"), 0);
    const render::PictureId back = pictures.sprite(rt::find_sprite("backs"), 0);
    auto drawn_at = [&](render::PictureId id) -> std::optional<std::pair<float, float>> {
        for (const render::Draw& d : view().compose(world).draws)
            if (d.picture == id) return std::pair{d.x, d.y};
        return std::nullopt;
    };
    auto drawn = [&](render::PictureId id) { return drawn_at(id).has_value(); };
    auto bars = [&] {
        int n = 0;
        for (const render::Draw& d : view().compose(world).draws)
            n += d.picture == pictures.shapes().white && d.r == 255 && d.g == 0 && d.b == 0;
        return n;
    };
    world.step();
    EXPECT_TRUE(drawn(light));
    EXPECT_EQ(bars(), 2);

    world.create("jakhono", 0, 0);
    world.step();
    const rt::Instance* frame = world.first("jakhono");
    const render::PictureId frame_picture = pictures.sprite(frame->sprite, static_cast<int>(frame->frame));
    const auto frame_place = drawn_at(frame_picture);
    ASSERT_TRUE(frame_place);
    EXPECT_EQ(bars(), 2);

    world.set_visible("jakhono", false);  // a line of speech in play
    world.step();
    EXPECT_EQ(bars(), 2);
    EXPECT_TRUE(drawn(light));
    EXPECT_EQ(drawn_at(pictures.sprite(frame->sprite, static_cast<int>(frame->frame))), frame_place);

    for (const char* opening : {"hidden hero", "stand-in"}) {
        SCOPED_TRACE(opening);
        if (std::string(opening) == "stand-in") {
            world.set_visible("saia1o", true);
            world.set_visible("jakhono", true);
            world.create("jasaiao", 900, 900)->visible = true;
        } else {
            world.set_visible("saia1o", false);
        }
        world.step();
        EXPECT_FALSE(drawn(light));
        EXPECT_FALSE(drawn(pictures.sprite(rt::find_sprite("jachaojados"), 0)));
        EXPECT_EQ(bars(), 0);
        EXPECT_TRUE(drawn(back));
    }
    world.destroy_all("jasaiao");

    // At 10 the fire button shows and the others are locked: each is drawn
    // dim with its cost; at 100 none is.
    world.global("jado") = 10;
    world.step();
    const render::PictureId thunder = pictures.sprite(rt::find_sprite("jaraads"), 0);
    bool dim = false;
    for (const render::Draw& d : view().compose(world).draws)
        dim = dim || (d.picture == thunder && d.alpha < 0.9 && d.r < 128);
    EXPECT_TRUE(dim);
    for (int cost : {20, 25, 30}) EXPECT_TRUE(drawn(pictures.cost_label(cost))) << cost;
    EXPECT_FALSE(drawn(pictures.cost_label(5)));
    world.global("jado") = 100;
    world.step();
    for (int cost : {5, 20, 25, 30}) EXPECT_FALSE(drawn(pictures.cost_label(cost))) << cost;
}

// The giant hand spins as it sweeps about an origin high above its wrist: at
// every turn its picture is drawn with no corner under the ground line, and
// upright it stands where the room puts it.
TEST_F(RenderFrame, TheSpinningHandNeverSinksUnderTheGround) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    rt::World& world = session.world();
    const double ground = render::scene_of(world).ground_y;
    rt::Instance* hand = world.create("das1o", world.first("saia1o")->x + 250, ground - 90);
    world.set_sprite(*hand, "daszads");
    const render::Atlas& atlas = view().pictures().atlas();
    for (double turn = 0; turn < 360; turn += 20) {
        SCOPED_TRACE(turn);
        hand->rotation = turn;
        world.step();
        view().compose(world);  // paints the picture on first sight
        bool seen = false;
        for (const render::Draw& d : view().compose(world).draws) {
            if (d.picture != view().pictures().sprite(hand->sprite, static_cast<int>(hand->frame)) || d.gui) continue;
            const render::Picture& p = atlas.picture(d.picture);
            const double a = d.rotation * 3.14159265358979323846 / 180;
            double lowest = -1e9;
            for (double px : {-p.anchor_x, p.width - p.anchor_x})
                for (double py : {-p.anchor_y, p.height - p.anchor_y})
                    lowest = std::max(lowest, d.y - px * d.sx * std::sin(a) + py * d.sy * std::cos(a));
            const double ground_on_screen = ground - world.view().y;
            if (turn == 0)
                EXPECT_NEAR(d.y, hand->y - world.view().y, 1e-3);
            else
                EXPECT_LE(lowest, ground_on_screen + 1e-3);
            seen = true;
        }
        EXPECT_TRUE(seen);
    }
}

// The hero's doubles wear his sprites as spirits: each is drawn translucent
// and cool, with afterimages and a lit halo behind it, while the hero himself
// is drawn as he is.
TEST_F(RenderFrame, TheDoublesAreSpiritsAndTheHeroIsHimself) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    rt::World& world = session.world();
    const rt::Instance* hero = world.first("saia1o");
    for (const char* double_of : {"saia5kobo", "Sacharkharo"}) {
        SCOPED_TRACE(double_of);
        rt::Instance* spirit = world.create(double_of, hero->x + 300, hero->y);
        world.step();
        view().compose(world);
        const render::PictureId own = view().pictures().sprite(spirit->sprite, static_cast<int>(spirit->frame));
        const render::PictureId his = view().pictures().sprite(hero->sprite, static_cast<int>(hero->frame));
        int copies = 0, glows = 0;
        bool hero_plain = false;
        for (const render::Draw& d : view().compose(world).draws) {
            const double x = d.x + world.view().x;  // room units at zoom 1
            if (d.picture == his && std::fabs(x - hero->x) < 1)
                hero_plain = d.alpha == 1 && d.r == 255 && d.g == 255 && d.b == 255;
            if (std::fabs(x - spirit->x) > 40 || d.gui) continue;
            if (d.picture == own) {
                ++copies;
                EXPECT_LT(d.alpha, 0.9);
                EXPECT_GT(d.b, d.r);  // cool
            }
            glows += d.blend == render::Blend::add;
        }
        EXPECT_GE(copies, 3);  // itself and two afterimages
        EXPECT_GE(glows, 4);   // the halo round it
        EXPECT_TRUE(hero_plain);
        world.destroy(*spirit);
    }
}

// The game over says what happened and the way back, and each level board
// names the level reached, on a panel of their own; other screens have none.
TEST_F(RenderFrame, TheGameOverAndTheBoardsCarryTheirCaptions) {
    TempDir saves;
    app::Session session(saves.path().string());
    std::vector<render::PictureId> seen;
    for (const char* room : {"roomgameover", "roomboard1", "roomboard2", "roomboard3", "roomload", "roommeno"}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(session.start(room));
        session.world().step();
        const render::PictureId caption = view().pictures().room_caption(room).picture;
        const bool wanted = std::string(room) != "roomload" && std::string(room) != "roommeno";
        EXPECT_EQ(caption != render::kNoPicture, wanted);
        if (!wanted) continue;
        bool drawn = false;
        for (const render::Draw& d : view().compose(session.world()).draws) drawn = drawn || d.picture == caption;
        EXPECT_TRUE(drawn);
        EXPECT_EQ(std::find(seen.begin(), seen.end(), caption), seen.end());  // each its own words
        seen.push_back(caption);
    }
}

// A locked slot shows what a cast of its skill takes from jado: pressed with
// jado at 100 and left to run, each skill takes exactly the cost that its slot
// shows once jado is below every threshold.
TEST_F(RenderFrame, ALockedSlotShowsWhatItsSkillCosts) {
    TempDir saves;
    app::Session session(saves.path().string());
    for (const char* sprite : {"jachaojados", "jaraads", "jazamins", "panjkobs", "savahs", "charcahrs"}) {
        SCOPED_TRACE(sprite);
        ASSERT_TRUE(session.start("arena"));
        app::ScriptRunner runner(session.world(), std::cout, std::cerr);
        rt::World& world = session.world();
        world.step();
        for (const std::string& line :
             {"touch 0 @" + std::string(sprite), std::string("step 1"), std::string("lift 0"), std::string("step 40")})
            ASSERT_EQ(runner.run_line(line, 0), 0) << line;
        const double taken = 100 - world.global("jado");
        world.global("jado") = -1;
        world.step();
        bool shown = false;
        for (const render::Scene::LockedSlot& slot : render::scene_of(world).locked)
            if (slot.sprite == rt::find_sprite(sprite)) {
                EXPECT_EQ(slot.cost, taken);
                shown = true;
            }
        EXPECT_TRUE(shown);
    }
}

// Creatures leave blood pools at many heights (the snake's 80 under the ground
// line, the archer's on it); every pool is drawn lying on the ground line, at
// any zoom, while the instances stay where they were left.
TEST_F(RenderFrame, BloodPoolsLieOnTheGroundLineWhereverTheyWereLeft) {
    Arena arena;
    rt::World& world = arena.world;
    const rt::Instance* hero = world.first("saia1o");
    const double ground = render::scene_of(world).ground_y;
    rt::Instance* low = world.create("khonzamin2o", hero->x + 100, ground + assets::kPoolAboveOrigin);
    rt::Instance* high = world.create("khonzamin2o", hero->x + 300, ground);
    for (double view_width : {1000.0, 1250.0}) {
        SCOPED_TRACE(view_width);
        world.set_view_size(view_width, view_width * 0.7);
        world.step();
        const double k = render::kScreenWidth / view_width;
        const render::FrameList& frame = view().compose(world);
        std::vector<double> ys;
        for (const render::Draw& d : frame.draws)
            if (d.picture == view().pictures().sprite(low->sprite, 0) && !d.gui) ys.push_back(d.y);
        ASSERT_EQ(ys.size(), 2u);
        for (double y : ys) EXPECT_NEAR(y, (ground + assets::kPoolAboveOrigin - world.view().y) * k, 1e-3);
    }
    EXPECT_EQ(high->y, ground);
}

TEST_F(RenderFrame, EffectsAreParticlesAndAHitCreatureFlashesForTwoFrames) {
    Arena arena;
    rt::World& world = arena.world;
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

// A picture is painted when a frame first shows it: a frame composed from
// pictures not painted yet is the frame of pictures that were all painted
// before (places, sizes, pressed buttons and all), and nothing it does not
// show is painted with it.
TEST(RenderPictures, AFrameOfUnpaintedPicturesIsTheFrameOfPaintedOnes) {
    TempDir saves;
    app::Session session(saves.path().string());
    render::GameView eager(1);
    eager.pictures().paint_all();
    const size_t every_group = eager.pictures().painted_groups().size();
    for (const char* room : {"", "arena"}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(session.start(room));
        rt::World& world = session.world();
        for (int i = 0; i < 3; ++i) world.step();
        render::Overlay overlay;  // every instance held: the pressed look needs each picture's size
        for (const auto& inst : world.instances()) overlay.held.push_back(inst->id);
        render::GameView lazy(1);
        const render::FrameList got = lazy.compose(world, overlay);
        const render::FrameList& want = eager.compose(world, overlay);
        ASSERT_EQ(got.draws.size(), want.draws.size());
        ASSERT_FALSE(got.draws.empty());
        for (size_t i = 0; i < got.draws.size(); ++i) {
            const render::Draw &a = got.draws[i], &b = want.draws[i];
            ASSERT_EQ(a.picture, b.picture) << i;
            EXPECT_TRUE(lazy.pictures().painted(a.picture)) << i;
            EXPECT_EQ(std::tie(a.x, a.y, a.sx, a.sy, a.rotation, a.r, a.g, a.b, a.alpha, a.gui),
                      std::tie(b.x, b.y, b.sx, b.sy, b.rotation, b.r, b.g, b.b, b.alpha, b.gui))
                << i;
            const render::Picture &p = lazy.pictures().atlas().picture(a.picture),
                                  &q = eager.pictures().atlas().picture(b.picture);
            EXPECT_EQ(std::tie(p.w, p.h, p.width, p.height, p.anchor_x, p.anchor_y),
                      std::tie(q.w, q.h, q.width, q.height, q.anchor_x, q.anchor_y))
                << i;
        }
        const std::vector<int> painted = lazy.pictures().painted_groups();
        EXPECT_LT(painted.size(), every_group / 2);
        // A view at another scale paints the same groups at once (a resized window).
        render::GameView resized(1.5);
        resized.pictures().paint_groups(painted);
        EXPECT_EQ(resized.pictures().painted_groups(), painted);
        EXPECT_FALSE(resized.pictures().paint(
            std::vector<render::PictureId>(1, got.draws.front().picture)));  // nothing left to paint for it
    }
}

// A group painted apart (as a worker does) and taken in is the group painted
// in place, pixel for pixel; pieces that are not exactly the group's are refused.
TEST(RenderPictures, AGroupPaintedApartIsTheGroupPaintedInPlace) {
    render::GameView apart(0.5), worker(0.5), in_place(0.5);
    const rt::SpriteId hero = rt::find_sprite("saiarahs");  // six frames and their silhouettes
    const render::PictureId first = apart.pictures().sprite(hero, 0);
    ASSERT_NE(first, render::kNoPicture);
    ASSERT_TRUE(in_place.pictures().paint({first}));
    const int group = in_place.pictures().painted_groups().at(0);
    auto pieces = worker.pictures().paint_apart(group);
    ASSERT_GT(pieces.size(), 1u);
    // Refused: one piece short, a piece twice, another group's pieces.
    auto short_one = worker.pictures().paint_apart(group);
    short_one.pop_back();
    auto twice = worker.pictures().paint_apart(group);
    twice.back().id = twice.front().id;
    EXPECT_FALSE(apart.pictures().take_painted(group, std::move(short_one)));
    EXPECT_FALSE(apart.pictures().take_painted(group, std::move(twice)));
    EXPECT_FALSE(apart.pictures().take_painted(group + 1, worker.pictures().paint_apart(group)));
    EXPECT_FALSE(apart.pictures().painted(first));
    ASSERT_TRUE(apart.pictures().take_painted(group, std::move(pieces)));
    EXPECT_FALSE(apart.pictures().take_painted(group, worker.pictures().paint_apart(group)));  // once only
    for (const render::Atlas::Tile& t : in_place.pictures().atlas().tiles()) {
        const render::Picture &p = apart.pictures().atlas().picture(t.id),
                              &q = in_place.pictures().atlas().picture(t.id);
        EXPECT_TRUE(p.painted);
        EXPECT_EQ(std::tie(p.w, p.h, p.width, p.height, p.anchor_x, p.anchor_y),
                  std::tie(q.w, q.h, q.width, q.height, q.anchor_x, q.anchor_y));
        EXPECT_EQ(apart.pictures().atlas().tile(t.id).pixels, t.image.pixels) << t.id;
    }
}

// Pictures come in batches, as they are painted when first shown: a later
// batch goes into the free room of the pages so far, and no picture covers
// another or its margin.
TEST(RenderAtlas, PicturesPackWithoutOverlapAndKeepTheirPixels) {
    render::Atlas atlas;
    std::vector<render::Image> images;
    std::vector<render::PictureId> reserved;
    for (int i = 0; i < 60; ++i) reserved.push_back(atlas.reserve());
    auto batch = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            render::Image im(30 + i * 7 % 90, 20 + i * 13 % 70);
            for (auto& p : im.pixels) p = render::pack(i, 2 * i, 3 * i, 255);
            images.push_back(im);
            atlas.put(reserved[static_cast<size_t>(i)], im, im.width, im.height, 0, 0);
        }
        atlas.pack(256);
    };
    batch(0, 25);
    const size_t pages_after_first = atlas.pages().size();
    EXPECT_FALSE(atlas.picture(reserved[30]).painted);
    batch(25, 60);
    const render::PictureId big = atlas.add(render::Image(300, 10), 300, 10, 0, 0);  // bigger than a page
    atlas.pack(256);
    EXPECT_GT(atlas.pages().size(), pages_after_first);
    std::vector<render::Image> pages;
    for (size_t i = 0; i < atlas.pages().size(); ++i) pages.push_back(atlas.page_image(i));
    for (size_t i = 0; i < images.size(); ++i) {
        const render::Picture& p = atlas.picture(reserved[i]);
        ASSERT_TRUE(p.painted);
        const render::Image& page = pages[static_cast<size_t>(p.page)];
        ASSERT_LE(p.x + p.w, page.width);
        ASSERT_LE(p.y + p.h, page.height);
        EXPECT_EQ(page.at(p.x, p.y), images[i].pixels[0]) << i;
        EXPECT_EQ(page.at(p.x + p.w - 1, p.y + p.h - 1), images[i].pixels[0]) << i;
        EXPECT_EQ(page.at(p.x - 1, p.y), 0u) << i;  // a clear margin
        for (size_t j = 0; j < i; ++j) {
            const render::Picture& q = atlas.picture(reserved[j]);
            const bool apart = q.page != p.page || q.x >= p.x + p.w + 1 || p.x >= q.x + q.w + 1 ||
                               q.y >= p.y + p.h + 1 || p.y >= q.y + q.h + 1;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // The first batch's pages had room left that the second one used.
    int later_in_early_pages = 0;
    for (size_t i = 25; i < images.size(); ++i)
        if (static_cast<size_t>(atlas.picture(reserved[i]).page) < pages_after_first) ++later_in_early_pages;
    EXPECT_GT(later_in_early_pages, 0);
    EXPECT_EQ(atlas.pages()[static_cast<size_t>(atlas.picture(big).page)].width, 302);
    // Once a front end holds them, the pixels go; the places stay.
    atlas.release_pixels();
    EXPECT_EQ(atlas.bytes(), 0u);
    EXPECT_TRUE(atlas.picture(reserved[0]).painted);
}

// A new shared page is only as tall as its batch needs, in powers of two:
// the last page of a few pictures is not a large empty texture.
TEST(RenderAtlas, ANewPageIsAsTallAsItsBatchNeeds) {
    struct Case {
        int count, width, height;  // pictures of the batch, each of this size
        std::vector<int> page_heights;
    };
    // Pages 256 wide: two pictures of 120 (122 with their margins) to a shelf.
    for (const Case& c : {Case{1, 10, 10, {64}}, Case{2, 120, 62, {64}}, Case{3, 120, 62, {128}},
                          Case{4, 120, 60, {128}}, Case{10, 120, 60, {256, 64}}, Case{1, 254, 254, {256}}}) {
        render::Atlas atlas;
        std::vector<render::PictureId> ids;
        for (int i = 0; i < c.count; ++i) {
            render::Image im(c.width, c.height);
            for (auto& p : im.pixels) p = render::pack(i, 1, 2, 255);
            ids.push_back(atlas.add(std::move(im), c.width, c.height, 0, 0));
        }
        atlas.pack(256);
        std::vector<int> heights;
        for (const render::Atlas::Page& page : atlas.pages()) {
            EXPECT_EQ(page.width, 256);
            heights.push_back(page.height);
        }
        EXPECT_EQ(heights, c.page_heights) << c.count << " of " << c.width << "x" << c.height;
        for (int i = 0; i < c.count; ++i) {
            const render::Picture& p = atlas.picture(ids[static_cast<size_t>(i)]);
            const render::Image page = atlas.page_image(static_cast<size_t>(p.page));
            ASSERT_LE(p.y + p.h + render::Atlas::kPad, page.height);
            EXPECT_EQ(page.at(p.x + p.w - 1, p.y + p.h - 1), render::pack(i, 1, 2, 255));
        }
    }
}

// Tiles keep what lies beside a picture for a bilinear filter: clear, the
// picture's edge, or its other side.
TEST(RenderAtlas, MarginsFollowTheEdgeKind) {
    struct Case {
        render::Atlas::Edge edge;
        std::uint32_t left, right;  // the margin beside the first and last pixel of a row
    };
    const std::uint32_t a = render::opaque(10, 0, 0), b = render::opaque(0, 20, 0);
    for (const Case& c : {Case{render::Atlas::Edge::clear, 0u, 0u}, Case{render::Atlas::Edge::clamp, a, b},
                          Case{render::Atlas::Edge::wrap_x, b, a}}) {
        render::Atlas atlas;
        render::Image im(3, 2);
        for (int y = 0; y < 2; ++y) im.row(y)[0] = a, im.row(y)[1] = a, im.row(y)[2] = b;
        const render::PictureId id = atlas.add(im, 3, 2, 0, 0, c.edge);
        atlas.pack(64);
        const render::Image& tile = atlas.tile(id);
        ASSERT_EQ(tile.width, 5);
        EXPECT_EQ(tile.at(0, 1), c.left);
        EXPECT_EQ(tile.at(4, 1), c.right);
        EXPECT_EQ(tile.at(1, 1), a);
    }
}

}  // namespace
