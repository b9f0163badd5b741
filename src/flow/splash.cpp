// The splash: the opening caption `khodao` rises and starts `thist`, which
// drops `tarvo` in from above and slides `thisgameo` in from the left; each
// caption stops at its own marker with a firework, and the timeline's last
// moment goes on to the title whether or not the captions have arrived. Also
// the screens' silencer `zur2o`, their animated decorations, the hero's
// figure that stands on them, and the three link buttons.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/moments.h"
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

// ---- sprites and sounds

// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name  frames  w  h  origin  collision box (l, t, r, b)
    {"khodaos", 1, 700, 120, 350, 60, 300, 40, 400, 80},
    {"tarvos", 1, 760, 140, 380, 70, 330, 50, 430, 90},
    {"thisgames", 1, 760, 120, 380, 60, 330, 40, 430, 80},
    {"mo1s", 6, 90, 170, 45, 160, 0, 0, 90, 170},
    {"mo2s", 8, 240, 110, 120, 55, 0, 0, 240, 110},
    {"mo3s", 6, 520, 120, 260, 60, 0, 0, 520, 120},
    {"saias", 4, 240, 240, 120, 160, 95, 60, 145, 240},
    {"teles", 1, 90, 90, 0, 0, 0, 0, 90, 90},
    {"instas", 1, 90, 90, 0, 0, 0, 0, 90, 90},
    {"webs", 1, 90, 90, 0, 0, 0, 0, 90, 90},
};
constexpr rt::SoundDef kSounds[] = {
    {"vesko", 24, rt::SoundKind::effect},  // the chime under the last caption
};
// clang-format on

using Actions = std::vector<rt::Action>;
namespace act = rt::act;

using rt::kGreen;
constexpr rt::Rgb kSpring{0, 255, 64};

constexpr double kRise = 15, kDrop = 18, kSlide = 20;

// `thist`: each caption comes a beat after the one before; the title follows
// once the last has had time to settle and be read.
constexpr int kDropIn = 15, kSlideIn = 45, kChime = 100, kFlourish = 115, kToTitle = 150;

// Every instance of object starts moving and shows itself.
rt::Action launch(const char* object, double direction, double speed) {
    return data::each(object, [direction, speed](rt::World&, rt::Instance& caption) {
        caption.set_motion(direction, speed);
        caption.visible = true;
    });
}

// Two green clouds beside the sliding caption, wherever it has got to.
rt::Action flourish() {
    return data::each("thisgameo", [](rt::World& world, rt::Instance& caption) {
        for (double dx : {100.0, 150.0})
            world.effect(rt::EffectKind::cloud, rt::EffectSize::medium, rt::EffectLayer::above, caption.x + dx,
                         caption.y, kGreen);
    });
}

rt::TimelineDef thist() {
    return data::timeline("thist", {
                                       {kDropIn, {act::play("backseda"), launch("tarvo", rt::dir::down, kDrop)}},
                                       {kSlideIn, {act::play("backseda"), launch("thisgameo", rt::dir::right, kSlide)}},
                                       {kChime, {act::play("vesko")}},
                                       {kFlourish, {act::play("maxseda"), flourish()}},
                                       {kToTitle, {act::next_room()}},
                                   });
}

void firework(rt::World& world, double x, double y, rt::Rgb colour) {
    world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::above, x, y, colour);
}

// Screen decorations and the hero's figure: each loops its frames at its own pace.
struct Decoration {
    const char* object;
    const char* sprite;
    double anim_speed;
};
constexpr std::array kDecorations = {
    Decoration{"mo1o", "mo1s", 0.3},
    Decoration{"mo2o", "mo2s", 0.4},
    Decoration{"mo3o", "mo3s", 0.5},
    Decoration{"saiao", "saias", 0.2},
};

// The link buttons: a touch released on one asks the platform to open the
// maker's channel, profile or log; the addresses are the front end's settings.
struct LinkButton {
    const char* object;
    const char* sprite;
    rt::WebLink link;
};
constexpr std::array kLinkButtons = {
    LinkButton{"teleo", "teles", rt::WebLink::messaging},
    LinkButton{"instao", "instas", rt::WebLink::photos},
    LinkButton{"webo", "webs", rt::WebLink::weblog},
};

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> splash_sprites() { return kSprites; }
std::span<const rt::SoundDef> splash_sounds() { return kSounds; }

void register_splash(rt::Registry& registry) {
    registry.add_timeline(thist());

    rt::ObjectKind& opening = registry.define("khodao");
    opening.sprite = registry.sprite("khodaos");
    const rt::SoundId rattle = registry.sound("bpzanjirseda");
    opening.create = [scene = registry.refer_timeline("thist", "khodao"), chime = registry.sound("backseda")](
                         rt::World& world, rt::Instance& self) {
        self.set_motion(rt::dir::up, kRise);
        world.start_timeline(self, scene);
        world.play(chime, 2);
    };
    // A player who taps the splash wants to go on: the title follows at once.
    opening.step = [](rt::World& world, rt::Instance&) {
        if (world.any_touch_released()) world.next_room();
    };
    registry.on_contact("khodao", "test2o", [rattle](rt::World& world, rt::Instance& self, rt::Instance& marker) {
        world.play(rattle);
        const double x = marker.x, y = marker.y;
        world.destroy(marker);
        self.stop();
        firework(world, x, y, rt::kWhite);
    });

    rt::ObjectKind& drop = registry.define("tarvo");
    drop.sprite = registry.sprite("tarvos");
    drop.visible = false;
    registry.on_contact("tarvo", "trigger1o", [rattle](rt::World& world, rt::Instance& self, rt::Instance& marker) {
        firework(world, self.x, self.y, kSpring);
        world.destroy(marker);
        world.play(rattle);
        self.stop();
    });

    rt::ObjectKind& slide = registry.define("thisgameo");
    slide.sprite = registry.sprite("thisgames");
    slide.visible = false;
    slide.create = [](rt::World& world, rt::Instance&) { world.outbox().keep_awake(); };
    registry.on_contact("thisgameo", "trigger1o", [rattle](rt::World& world, rt::Instance& self, rt::Instance& marker) {
        firework(world, marker.x, marker.y, kGreen);
        world.destroy(marker);
        self.stop();
        world.play(rattle);
    });

    rt::ObjectKind& silencer = registry.define("zur2o");
    silencer.visible = false;
    silencer.create = [music = registry.sound("beginends")](rt::World& world, rt::Instance&) {
        world.stop_sound(music);
    };

    for (const LinkButton& row : kLinkButtons) {
        rt::ObjectKind& kind = registry.define(row.object);
        kind.sprite = registry.sprite(row.sprite);
        kind.depth = -10;
        kind.step = [&row](rt::World& world, rt::Instance& self) {
            if (world.released_on(self)) world.outbox().open_link(row.link);
        };
    }

    for (const Decoration& row : kDecorations) {
        rt::ObjectKind& kind = registry.define(row.object);
        kind.sprite = registry.sprite(row.sprite);
        kind.create = [&row](rt::World&, rt::Instance& self) { self.anim_speed = row.anim_speed; };
    }
}

}  // namespace flow
