// Frames between two steps: each instance drawn between its places in the two
// draw lists, unless it jumped, turned round or the scene changed; the view
// likewise; the GUI, effects and new instances as the last step has them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/live.h"
#include "app/session.h"
#include "render/game_view.h"
#include "render/in_between.h"
#include "test_support.h"

namespace {

render::GameView& view() {
    static render::GameView v(1);
    return v;
}

rt::SpriteId some_sprite() { return rt::find_sprite("chaps"); }

rt::DrawCommand sprite_at(std::uint32_t instance, double x, double y) {
    rt::DrawCommand c;
    c.instance = instance;
    c.sprite = some_sprite();
    c.x = x, c.y = y;
    return c;
}

rt::DrawList list_of(std::vector<rt::DrawCommand> commands, double view_x = 0, std::uint64_t scene = 1) {
    rt::DrawList l;
    l.view_x = view_x;
    l.scene = scene;
    l.commands = std::move(commands);
    return l;
}

// The draw of the one sprite in the composed frame.
std::optional<render::Draw> drawn(const rt::DrawList& list) {
    const render::FrameList& frame = view().compose(list, render::Scene{});
    const render::PictureId picture = view().pictures().sprite(some_sprite(), 0);
    for (const render::Draw& d : frame.draws)
        if (d.picture == picture) return d;
    return std::nullopt;
}

TEST(InBetween, EachInstanceIsDrawnBetweenItsPlacesUnlessItJumped) {
    const auto change = [](rt::DrawCommand c, auto f) {
        f(c);
        return c;
    };
    const rt::DrawCommand at_100 = sprite_at(7, 100, 300);
    const struct {
        const char* what;
        rt::DrawList before, after;
        double x, rotation, sx;  // the frame half way, in screen units
    } cases[] = {
        {"a walk", list_of({at_100}), list_of({sprite_at(7, 110, 300)}), 105, 0, 1},
        {"200 px is still a walk", list_of({at_100}), list_of({sprite_at(7, 300, 300)}), 200, 0, 1},
        {"a teleport past 200 px", list_of({at_100}), list_of({sprite_at(7, 301, 300)}), 301, 0, 1},
        {"a wrap across the room", list_of({sprite_at(7, 1990, 300)}), list_of({sprite_at(7, 10, 300)}), 10, 0, 1},
        {"a new room", list_of({at_100}), list_of({sprite_at(7, 110, 300)}, 0, 2), 110, 0, 1},
        {"a new instance", list_of({at_100}), list_of({sprite_at(8, 110, 300)}), 110, 0, 1},
        {"turned round", list_of({at_100}), list_of({change(sprite_at(7, 110, 300), [](auto& c) { c.xscale = -1; })}),
         105, 0, -1},
        {"grown", list_of({at_100}), list_of({change(sprite_at(7, 110, 300), [](auto& c) { c.xscale = 2; })}), 105, 0,
         1.5},
        {"turned the short way", list_of({change(at_100, [](auto& c) { c.rotation = 350; })}),
         list_of({change(sprite_at(7, 110, 300), [](auto& c) { c.rotation = 10; })}), 105, 0, 1},
        {"on the GUI", list_of({change(at_100, [](auto& c) { c.layer = rt::DrawLayer::gui; })}),
         list_of({change(sprite_at(7, 110, 300), [](auto& c) { c.layer = rt::DrawLayer::gui; })}), 110, 0, 1},
        {"the view follows", list_of({at_100}, 0), list_of({sprite_at(7, 110, 300)}, 10), 100, 0, 1},
        {"the view jumps", list_of({at_100}, 0), list_of({sprite_at(7, 110, 300)}, 250), 105 - 250, 0, 1},
    };
    render::InBetween between;
    for (const auto& c : cases) {
        const auto d = drawn(between.at(c.before, c.after, 0.5));
        ASSERT_TRUE(d) << c.what;
        EXPECT_NEAR(d->x, c.x, 1e-3) << c.what;
        EXPECT_NEAR(std::fmod(d->rotation + 360, 360.0), c.rotation, 1e-3) << c.what;
        EXPECT_NEAR(d->sx, c.sx, 1e-3) << c.what;
        // The ends are the two steps themselves.
        EXPECT_NEAR(drawn(between.at(c.before, c.after, 1))->x, drawn(c.after)->x, 1e-6) << c.what;
    }
}

// An instance that draws more than once is matched draw by draw, in its own
// order, wherever other instances' draws come between.
TEST(InBetween, EachDrawOfAnInstanceIsMatchedByItsRank) {
    const rt::DrawList before = list_of({sprite_at(7, 100, 300), sprite_at(9, 600, 300), sprite_at(7, 400, 300)});
    const rt::DrawList after = list_of({sprite_at(9, 600, 300), sprite_at(7, 110, 300), sprite_at(7, 420, 300)});
    render::InBetween between;
    const rt::DrawList& half = between.at(before, after, 0.5);
    ASSERT_EQ(half.commands.size(), 3u);
    EXPECT_EQ(half.commands[0].x, 600);
    EXPECT_EQ(half.commands[1].x, 105);
    EXPECT_EQ(half.commands[2].x, 410);
}

// A view that changed its size by a tenth in a step (a shake) jumps; a slow
// zoom is drawn between.
TEST(InBetween, AShakeOfTheViewJumpsAndASlowZoomIsDrawnBetween) {
    rt::DrawList before = list_of({sprite_at(7, 100, 300)}), slow = before, shake = before;
    slow.view_w = 1010, shake.view_w = 1100;
    render::InBetween between;
    EXPECT_NEAR(between.at(before, slow, 0.5).view_w, 1005, 1e-9);
    EXPECT_NEAR(between.at(before, shake, 0.5).view_w, 1100, 1e-9);
}

// In a real room: the hero walking is drawn half way between two steps, his
// health bar with him; the last step's frame is the step's own; a new room
// shows as it is.
TEST(InBetween, TheLiveLoopDrawsTheWalkingHeroBetweenSteps) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    app::Live live(session);
    const input::Source key{input::Source::Kind::key, 1};
    live.key(key, "D", true);
    for (int i = 0; i < 10; ++i) live.step();
    rt::World& world = session.world();
    const rt::Instance* hero = world.first("saia1o");
    ASSERT_TRUE(hero);
    const double was = hero->prev_x, now = hero->x;
    ASSERT_GT(now, was);
    auto hero_x = [&](const rt::DrawList& list) {
        for (const rt::DrawCommand& c : list.commands)
            if (c.instance == hero->id && c.type == rt::DrawCommand::Type::sprite) return c.x;
        return -1.0;
    };
    EXPECT_NEAR(hero_x(live.frame(0.5)), (was + now) / 2, 1e-9);
    EXPECT_NEAR(hero_x(live.frame(0)), was, 1e-9);
    EXPECT_EQ(hero_x(live.frame(1)), now);
    EXPECT_EQ(live.frame(1).commands.size(), world.draw_list().commands.size());
    ASSERT_TRUE(session.world().enter_room("roommeno"));
    live.step();
    const rt::DrawList& menu = live.frame(0.5);
    for (size_t i = 0; i < menu.commands.size(); ++i)
        EXPECT_EQ(menu.commands[i].x, world.draw_list().commands[i].x) << "a new room is drawn as it is";
}

}  // namespace
