// The opening scenes and the speech: a pan object drifts left across the room
// while a placeholder figure `jasaiao` stands in for the hidden hero, and
// control comes back when the pan arrives. `test12o` ends its scene when it
// reaches the placeholder; `dor1o` runs the opening timeline `shorot` and
// ends its scene when it reaches the hero (the hero's side of that contact is
// with his other contacts). Speech is the portrait frame `jakhono`, the speech
// frame `jaharfo` and the line `s1o`, drawn at fixed places on the view; the
// tutorial panel `mtozi1o` turns its pages at markers.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/moments.h"
#include "data/names.h"
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

// ---- sprites

// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name  frames  w  h  origin  collision box (l, t, r, b)
    {"jakhons", 4, 280, 90, 128, 34, 0, 0, 280, 90},
    {"jaharfs", 4, 570, 96, 130, 38, 0, 0, 570, 96},
    {"s1s", 3, 480, 64, 107, 28, 0, 0, 480, 64},
    {"jasaias", 4, 240, 240, 120, 160, 95, 60, 145, 240},
    {"mtozi1s", 4, 320, 220, 160, 110, 0, 0, 320, 220},
};
// clang-format on

using Actions = std::vector<rt::Action>;
namespace act = rt::act;

// The hero's buttons that a pan scene hides and shows again.
constexpr std::array<const char*, 13> kButtonSet = {"jadoo",     "jaraado", "jazamino",  "panjkobo", "saharo",
                                                    "charcahro", "morba1o", "mos1o",     "dayereo",  "jadoezo",
                                                    "khonezo",   "zabdaro", "chaosrageo"};

constexpr double kPanSpeed = 5;
constexpr double kFigureAnimation = 0.3;

// Objects drawn at a fixed place on the view, in the ordinary draw pass.
struct ViewFixed {
    const char* object;
    const char* sprite;
    double dx, dy;  // from the view's top-left corner
    double anim_speed;
    bool starts_visible;
};
constexpr std::array kViewFixed = {
    ViewFixed{"jakhono", "jakhons", 148, 54, 0.3, true},
    ViewFixed{"jaharfo", "jaharfs", 450, 54, 0.3, false},
    ViewFixed{"s1o", "s1s", 507, 54, 0, false},
};
// In front of the bars that the portrait frame surrounds.
constexpr int kSpeechDepth = -10001;

// The pages of the tutorial panel, by the marker that turns to them.
struct Page {
    const char* marker;
    int frame;
};
constexpr std::array kPages = {Page{"trigger1o", 1}, Page{"test2o", 2}, Page{"test3o", 3}};

// The panel stands behind the fight.
constexpr int kPanelDepth = 100;

// Zoom markers are made where `zoomo` stands.

// `harft`: a line of speech held long enough to read.
constexpr int kLineShown = 0, kLineGone = 75;

// `shorot`: the view closes in on the placeholder for as long as it opens out
// again, then two lines of speech while the pan starts towards the hero.
constexpr int kCloseIn = 0, kOpenOut = 30, kFirstLine = 60, kPanStarts = 75, kSecondLine = 135, kLastWords = 210;

rt::Action create_at(const char* object, double x, double y) { return act::create_absolute(object, x, y); }

rt::TimelineDef harft() {
    return data::timeline(
        "harft", {
                     {kLineShown, {act::show(""), act::show("jaharfo"), act::hide("jakhono"), act::play("zarbsord")}},
                     {kLineGone, {act::hide(""), act::hide("jaharfo"), act::show("jakhono"), act::play("ghalaf")}},
                 });
}

rt::TimelineDef shorot() {
    return data::timeline(
        "shorot",
        {
            {kCloseIn,
             {act::show("dajapao"), act::hide("saia1o"), act::show("jasaiao"),
              create_at("zoomino", data::kZoomX, data::kZoomY), act::hide("jakhono"), act::hide("khabo")}},
            {kOpenOut,
             {act::show("jakhono"), act::destroy_all("zoomino"), create_at("zoomouto", data::kZoomX, data::kZoomY),
              act::destroy_all("dajapao"), act::show("khabo"), act::play("saghar")}},
            {kFirstLine,
             {act::destroy_all("zoomouto"), act::play("zarbsord"), act::show("jaharfo"), act::show("s1o"),
              act::hide("jakhono")}},
            {kPanStarts, {act::motion(rt::dir::left, 3)}},
            {kSecondLine, {act::call_with([](rt::Registry& registry) -> rt::Action::Fn {
                 return [lines = registry.object_id("s1o")](rt::World& world, rt::Instance&, int) {
                     world.each(lines, [](rt::Instance& line) { line.frame = 1; });
                 };
             })}},
            {kLastWords,
             {act::play("bee"), act::hide("jaharfo"), act::hide("s1o"), act::show("jakhono"),
              act::motion(rt::dir::left, 9), act::play("ghalaf")}},
        });
}

using ButtonSet = std::array<rt::ObjectId, kButtonSet.size()>;

ButtonSet button_set(rt::Registry& registry) {
    ButtonSet ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = registry.object_id(kButtonSet[i]);
    return ids;
}

void set_button_set_visible(rt::World& world, const ButtonSet& buttons, bool visible) {
    for (const rt::ObjectId object : buttons) world.set_visible(object, visible);
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> intro_sprites() { return kSprites; }

void register_intro(rt::Registry& registry) {
    registry.add_timeline(harft());
    registry.add_timeline(shorot());

    for (const ViewFixed& row : kViewFixed) {
        rt::ObjectKind& kind = registry.define(row.object);
        kind.sprite = registry.sprite(row.sprite);
        kind.visible = row.starts_visible;
        kind.depth = kSpeechDepth;
        kind.create = [&row](rt::World&, rt::Instance& self) { self.anim_speed = row.anim_speed; };
        kind.draw = [&row](rt::World& world, rt::Instance& self) {
            if (self.sprite == rt::kNoSprite) return;
            const int frames = std::max(1, rt::sprite_def(self.sprite).frames);
            world.draw_sprite(self.sprite, static_cast<int>(self.frame) % frames, world.view().x + row.dx,
                              world.view().y + row.dy, &self);
        };
    }

    // The placeholder stands where the hero would, hidden until a scene shows it.
    rt::ObjectKind& figure = registry.define("jasaiao");
    figure.sprite = registry.sprite("jasaias");
    figure.visible = false;
    figure.create = [](rt::World&, rt::Instance& self) { self.anim_speed = kFigureAnimation; };
    figure.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    const ButtonSet buttons = button_set(registry);
    const rt::ObjectId hero = registry.object_id(data::kHero), pan_id = registry.object_id("test12o");
    registry.on_contact("jasaiao", "test12o",
                        [buttons, hero, pan_id, camera = registry.object_id(data::kCamera)](
                            rt::World& world, rt::Instance& self, rt::Instance&) {
                            world.set_visible(hero, true);
                            set_button_set_visible(world, buttons, true);
                            world.view_follow(camera);
                            world.destroy_all(pan_id);
                            world.destroy(self);
                        });

    // The pan that ends at the placeholder. The view rides along with it.
    rt::ObjectKind& pan = registry.define("test12o");
    pan.sprite = registry.sprite("markers");
    pan.visible = false;
    pan.create = [buttons, hero, pan_id, figure_id = registry.object_id("jasaiao")](rt::World& world,
                                                                                    rt::Instance& self) {
        self.set_motion(rt::dir::left, kPanSpeed);
        world.set_visible(figure_id, true);
        world.set_visible(hero, false);
        set_button_set_visible(world, buttons, false);
        world.view_follow(pan_id);
    };

    // The opening scene's pan, which ends at the hero.
    rt::ObjectKind& opening = registry.define("dor1o");
    opening.sprite = registry.sprite("markers");
    opening.visible = false;
    opening.create = [scene = registry.refer_timeline("shorot", "dor1o"), self_id = registry.object_id("dor1o")](
                         rt::World& world, rt::Instance& self) {
        world.start_timeline(self, scene);
        world.view_follow(self_id);
    };

    rt::ObjectKind& panel = registry.define("mtozi1o");
    panel.sprite = registry.sprite("mtozi1s");
    panel.depth = kPanelDepth;
    panel.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0; };
    for (const Page& page : kPages)
        registry.on_contact("mtozi1o", page.marker,
                            [&page](rt::World& world, rt::Instance& self, rt::Instance& marker) {
                                world.destroy(marker);
                                self.frame = page.frame;
                            });
}

}  // namespace flow
