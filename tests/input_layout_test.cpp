// The controls at the sides of a wide screen: where they go, that a touch on
// one reaches the game at its button's own GUI place, and that the frame's
// draws follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/live.h"
#include "app/session.h"
#include "data/names.h"
#include "input/layout.h"
#include "input/settings_panel.h"

namespace {

using input::Hit;
using input::Layout;
using input::Rect;
using input::Screen;

struct Phone {
    const char* name;
    Screen screen;
};
// Phones held sideways (CSS pixels times the pixel ratio, some with a notch's
// inset), a wide desktop window and a window of the view's own shape.
const Phone kScreens[] = {
    {"844x390 at 3x", {2532, 1170, 3, 0, 0, 0, 0}},
    {"915x412 at 2.625x", {915 * 2.625, 412 * 2.625, 2.625, 0, 0, 0, 0}},
    {"notched 932x430 at 3x", {2796, 1290, 3, 59 * 3, 0, 59 * 3, 21 * 3}},
    {"desktop 1920x1080", {1920, 1080, 1, 0, 0, 0, 0}},
};

struct Arena {
    mutable app::Session session;
    Arena() { session.start("arena"); }
    Layout layout(const Screen& s, input::ControlSettings c = {}) const {
        const rt::View& v = session.world().view();
        return Layout(s, c, session.registry(), v.width, v.height, input::shown_controls(session.world()));
    }
    std::vector<std::string> sprites() const {
        std::vector<std::string> out;
        for (const rt::ButtonDef& b : session.registry().buttons())
            if (b.sprite != "rages" && b.sprite != "khonezs" && b.sprite != "jadoezs" &&
                std::find(out.begin(), out.end(), b.sprite) == out.end())
                out.push_back(b.sprite);
        return out;
    }
};

// The space between two rectangles (0 when they touch or overlap).
double apart(const Rect& a, const Rect& b) {
    const double dx = std::max({0.0, b.x - a.right(), a.x - b.right()});
    const double dy = std::max({0.0, b.y - a.bottom(), a.y - b.bottom()});
    return std::hypot(dx, dy);
}

TEST(InputLayout, TheViewIsTheLargestCentredTenBySeven) {
    const struct {
        double w, h;
        Rect want;
    } cases[] = {
        {1000, 700, {0, 0, 1000, 700}},
        {2000, 700, {500, 0, 1000, 700}},   // wide: bars left and right
        {1000, 1400, {0, 350, 1000, 700}},  // tall: bars above and below
        {844, 390, {143, 0, 557, 390}},     // a phone held sideways
        {1, 1, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(input::letterbox(c.w, c.h), c.want) << c.w << 'x' << c.h;
}

TEST(InputLayout, WideScreensPutFingerSizedControlsApartInTheSafeArea) {
    const Arena arena;
    for (const Phone& phone : kScreens) {
        SCOPED_TRACE(phone.name);
        const Screen& s = phone.screen;
        const Layout layout = arena.layout(s);
        ASSERT_TRUE(layout.at_sides());
        EXPECT_NEAR(layout.view().w / layout.view().h, 10.0 / 7.0, 0.01);
        std::vector<std::pair<std::string, Rect>> places;
        for (const std::string& sprite : arena.sprites()) places.push_back({sprite, *layout.place_of(sprite)});
        places.push_back({"pause", *layout.pause_place()});
        const double pt = s.pixels_per_point;
        for (size_t i = 0; i < places.size(); ++i) {
            const auto& [name, r] = places[i];
            EXPECT_GE(std::min(r.w, r.h) / pt, 48 - 1e-9) << name;
            EXPECT_GE(r.x, s.safe_left) << name;
            EXPECT_GE(r.y, s.safe_top) << name;
            EXPECT_LE(r.right(), s.width - s.safe_right) << name;
            EXPECT_LE(r.bottom(), s.height - s.safe_bottom) << name;
            for (size_t j = i + 1; j < places.size(); ++j)
                EXPECT_GE(apart(r, places[j].second) / pt, 8) << name << " and " << places[j].first;
        }
        // The thumbs' sides: walking left, fighting right, back and pause up top.
        const double middle = s.width / 2;
        EXPECT_LT(layout.place_of("chaps")->right(), middle);
        EXPECT_LT(layout.place_of("chaps")->x, layout.place_of("rasts")->x);
        for (const char* right : {"morabas", "zarbdars", "jachaojados", "charcahrs", "backs"})
            EXPECT_GT(layout.place_of(right)->x, middle) << right;
        EXPECT_LT(layout.place_of("backs")->bottom(), layout.place_of("jachaojados")->y);
        EXPECT_LT(layout.pause_place()->right(), layout.place_of("backs")->x);
        EXPECT_LT(layout.pause_place()->bottom(), s.height / 4);
    }
}

TEST(InputLayout, ATouchOnAMovedButtonReachesItsGuiPlace) {
    const Arena arena;
    const Layout layout = arena.layout(kScreens[0].screen);
    for (const std::string& sprite : arena.sprites()) {
        const rt::ButtonDef& b = *arena.session.registry().find_button_by_sprite(sprite);
        const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(sprite));
        const Rect r = *layout.place_of(sprite);
        // Its middle and a point near its top left corner land at the same
        // places of the button's own rectangle.
        for (const auto& [u, v] : {std::pair{0.5, 0.5}, {0.05, 0.1}}) {
            const Hit hit = layout.hit(r.x + u * r.w, r.y + v * r.h, false);
            ASSERT_EQ(hit.kind, Hit::Kind::game) << sprite;
            EXPECT_NEAR(hit.place.gx, b.x + u * def.width, 1e-6) << sprite;
            EXPECT_NEAR(hit.place.gy, b.y + v * def.height, 1e-6) << sprite;
        }
    }
    const Rect pause = *layout.pause_place();
    EXPECT_EQ(layout.hit(pause.x + 1, pause.y + 1, false).kind, Hit::Kind::pause);
}

TEST(InputLayout, TheViewAndTheBarsTouchNoMovedButton) {
    const Arena arena;
    const Layout layout = arena.layout(kScreens[0].screen);
    const Rect view = layout.view();
    const double k = view.w / 1000;
    // Where the light strike button was drawn in the view: nothing goes down,
    // and a finger that slides there rests on its rectangle's edge.
    const double x = view.x + 810 * k, y = view.y + 590 * k;
    EXPECT_EQ(layout.hit(x, y, false).kind, Hit::Kind::none);
    const Hit slid = layout.hit(x, y, true);
    ASSERT_EQ(slid.kind, Hit::Kind::game);
    const double gx = slid.place.fx * 1000, gy = slid.place.fy * 700;
    EXPECT_TRUE(gx <= 775 || gx >= 845 || gy <= 555 || gy >= 625) << gx << ' ' << gy;
    // An empty spot of the view goes to the game as it stands.
    const Hit open = layout.hit(view.x + 500 * k, view.y + 300 * view.h / 700, false);
    ASSERT_EQ(open.kind, Hit::Kind::game);
    EXPECT_NEAR(open.place.fx, 0.5, 1e-6);
    EXPECT_NEAR(open.place.fy, 300.0 / 700, 1e-9);
    // The bars away from the controls take nothing; a sliding finger stays at the view's edge.
    EXPECT_EQ(layout.hit(view.x / 2, 5, false).kind, Hit::Kind::none);
    const Hit edge = layout.hit(view.x / 2, view.y + 300 * k, true);
    EXPECT_EQ(edge.place.fx, 0);
}

TEST(InputLayout, AWalkPadInTheBarWalksTheHero) {
    Arena arena;
    const Layout layout = arena.layout(kScreens[0].screen);
    const Rect pad = *layout.place_of("rasts");
    ASSERT_LT(pad.right(), layout.view().x);  // wholly in the left bar
    const Hit hit = layout.hit(pad.x + pad.w / 2, pad.y + pad.h / 2, false);
    app::Live live(arena.session);
    ASSERT_TRUE(live.touches().down({input::Source::Kind::finger, 1}, hit.place));
    rt::World& world = arena.session.world();
    const double x0 = world.first(data::kHero)->x;
    for (int i = 0; i < 4; ++i) live.step();
    EXPECT_GT(world.first(data::kHero)->x, x0);
}

TEST(InputLayout, AScreenOfTheViewsShapeKeepsTheGuiPlacesAndLeftHandedMirrorsThem) {
    const Arena arena;
    const Screen same{1000, 700, 1, 0, 0, 0, 0};
    const Layout plain = arena.layout(same);
    EXPECT_FALSE(plain.at_sides());
    EXPECT_EQ(*plain.place_of("morabas"), (Rect{775, 555, 70, 70}));
    EXPECT_EQ(*plain.pause_place(), input::kPauseGui);
    input::ControlSettings left;
    left.left_handed = true;
    EXPECT_EQ(*arena.layout(same, left).place_of("morabas"), (Rect{1000 - 775 - 70, 555, 70, 70}));
    EXPECT_EQ(*arena.layout(same, left).place_of("backs"), (Rect{900, 9, 90, 60}));
    // At the sides, left-handed: the walk pads go right and the fighting buttons left.
    const Layout wide = arena.layout(kScreens[0].screen, left);
    EXPECT_GT(wide.place_of("chaps")->x, wide.view().right());
    EXPECT_LT(wide.place_of("morabas")->right(), wide.view().x + 40 * 3);
    EXPECT_GT(wide.place_of("chaps")->x, wide.place_of("rasts")->x);  // the left pad at the outer edge
}

TEST(InputLayout, SizeGrowsTheButtonsWithinTheScreenAndSettingsAreBounded) {
    const Arena arena;
    const Screen& phone = kScreens[0].screen;
    input::ControlSettings big;
    big.size = 150;
    const Rect normal = *arena.layout(phone).place_of("chaps"), grown = *arena.layout(phone, big).place_of("chaps");
    EXPECT_NEAR(grown.w / normal.w, 1.5, 1e-9);
    for (const std::string& sprite : arena.sprites()) {  // the low screen shrinks the fighting side to fit
        const Rect r = *arena.layout(phone, big).place_of(sprite);
        EXPECT_GE(r.y, 0) << sprite;
        EXPECT_LE(r.bottom(), phone.height) << sprite;
    }
    const input::ControlSettings wild = input::bounded({500, -3, true});
    EXPECT_EQ(wild, (input::ControlSettings{150, 20, true}));
    EXPECT_EQ(input::bounded({10, 1000, false}), (input::ControlSettings{80, 100, false}));
}

TEST(InputLayout, PlaceMovesTheControlDrawsToTheEndAndAddsThePauseButton) {
    const Arena arena;
    const Layout layout = arena.layout(kScreens[0].screen, {100, 50, false});
    render::FrameList frame;
    render::Draw room;  // a room draw under where the strike button is
    room.x = 800, room.y = 600;
    render::Draw strike = room;
    strike.gui = true, strike.x = 775, strike.y = 555, strike.picture = 7;
    render::Draw bar = strike;  // a GUI draw of no button
    bar.x = 66, bar.y = 61, bar.picture = 8;
    frame.draws = {room, strike, bar};
    render::Pictures pictures;
    pictures.prepare(1);
    pictures.paint({pictures.pause_button()});
    const size_t first = layout.place(frame, pictures);
    ASSERT_EQ(first, 2u);
    ASSERT_EQ(frame.draws.size(), 4u);
    EXPECT_EQ(frame.draws[0].x, 800);
    EXPECT_EQ(frame.draws[1].picture, 8);
    EXPECT_EQ(frame.draws[1].x, 66);
    // The strike's draw lands on its place on the screen, in the frame's units.
    const Rect view = layout.view(), at = *layout.place_of("morabas");
    const double k = view.w / 1000;
    EXPECT_NEAR(view.x + frame.draws[2].x * k, at.x, 1e-3);
    EXPECT_NEAR(view.y + frame.draws[2].y * k, at.y, 1e-3);
    EXPECT_NEAR(frame.draws[2].sx * 70 * k, at.w, 1e-3);
    EXPECT_FLOAT_EQ(frame.draws[2].alpha, 0.5f);
    EXPECT_EQ(frame.draws[3].picture, pictures.pause_button());
    EXPECT_NEAR(view.x + frame.draws[3].x * k, layout.pause_place()->x, 1e-3);
}

TEST(InputLayout, TheMenuMovesNoButtonAndHasTheSettingsButtonInItsCorner) {
    app::Session menu;
    menu.start("roommeno");
    const input::Shown shown = input::shown_controls(menu.world());
    EXPECT_FALSE(shown.buttons);
    EXPECT_FALSE(shown.pause);
    EXPECT_TRUE(shown.settings);
    const Screen& phone = kScreens[0].screen;
    const Layout layout(phone, {}, menu.registry(), 1000, 700, shown);
    EXPECT_FALSE(layout.place_of("morabas"));
    EXPECT_FALSE(layout.pause_place());
    const Rect view = layout.view();
    const Hit hit = layout.hit(view.x + 810 * view.w / 1000, view.y + 590 * view.w / 1000, false);
    EXPECT_EQ(hit.kind, Hit::Kind::game);  // a menu's own button may be there
    const Rect cog = *layout.place_of("settings");
    EXPECT_GT(cog.x, view.right());
    EXPECT_LT(cog.y, phone.height / 4);
    EXPECT_EQ(layout.hit(cog.x + cog.w / 2, cog.y + cog.h / 2, false).kind, Hit::Kind::settings);
    // A playing room has none.
    app::Session arena;
    arena.start("arena");
    EXPECT_FALSE(input::shown_controls(arena.world()).settings);
}

}  // namespace

namespace {

TEST(InputSettingsPanel, ArrowsStepTheSettingsWithinTheirRangesAndDoneCloses) {
    using input::PanelAction;
    // The rows' arrows: left of the value to lower, right to raise.
    EXPECT_EQ(input::panel_hit(585, 270), PanelAction::smaller);
    EXPECT_EQ(input::panel_hit(760, 270), PanelAction::bigger);
    EXPECT_EQ(input::panel_hit(585, 350), PanelAction::fainter);
    EXPECT_EQ(input::panel_hit(760, 350), PanelAction::stronger);
    EXPECT_EQ(input::panel_hit(760, 430), PanelAction::other_hand);
    EXPECT_EQ(input::panel_hit(500, 508), PanelAction::done);
    EXPECT_EQ(input::panel_hit(350, 270), PanelAction::none);  // a row's name
    const struct {
        input::ControlSettings from;
        PanelAction action;
        input::ControlSettings to;
    } cases[] = {
        {{100, 100, false}, PanelAction::bigger, {110, 100, false}},
        {{150, 100, false}, PanelAction::bigger, {150, 100, false}},
        {{80, 100, false}, PanelAction::smaller, {80, 100, false}},
        {{100, 20, false}, PanelAction::fainter, {100, 20, false}},
        {{100, 90, false}, PanelAction::stronger, {100, 100, false}},
        {{100, 100, false}, PanelAction::other_hand, {100, 100, true}},
        {{100, 100, true}, PanelAction::none, {100, 100, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(input::panel_apply(c.from, c.action), c.to);
}

TEST(InputSettingsPanel, ThePageShowsEveryValueItCanTake) {
    render::Pictures pictures;
    pictures.prepare(1);
    render::FrameList frame;
    EXPECT_FALSE(input::draw_panel({}, pictures, frame));  // nothing painted yet
    pictures.paint(input::panel_pictures(pictures));
    for (int size = input::kMinButtonSize; size <= input::kMaxButtonSize; size += 10)
        for (int opacity = input::kMinButtonOpacity; opacity <= input::kMaxButtonOpacity; opacity += 10)
            for (const bool left : {false, true}) {
                frame.draws.clear();
                ASSERT_TRUE(input::draw_panel({size, opacity, left}, pictures, frame));
                // The plaque, the title, three names, three values, six arrows and Done.
                EXPECT_EQ(frame.draws.size(), 15u) << size << ' ' << opacity;
                for (const render::Draw& d : frame.draws) EXPECT_NE(d.picture, render::kNoPicture);
            }
}

}  // namespace
