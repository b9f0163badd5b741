// Weather and small life with no part in the play: slanting rain in three
// layers with its sound, falling snow in three layers, drifting clouds and
// butterflies. Each sets its motion once when it is made and wraps around the
// room's edges, so that a few instances fill the room for as long as it lasts.
// None of them reacts to anything.
#include <array>

#include "props/props.h"
#include "runtime/world.h"

namespace props {

namespace {

// ---- sprites

// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name  frames  w  h  origin  collision box (l, t, r, b)
    {"bar1s", 1, 400, 700, 0, 0, 0, 0, 400, 700},
    {"bar2s", 1, 400, 700, 0, 0, 0, 0, 400, 700},
    {"bar3s", 1, 400, 700, 0, 0, 0, 0, 400, 700},
    {"jabar3s", 6, 140, 70, 70, 60, 0, 0, 140, 70},
    {"barf1s", 1, 400, 700, 0, 0, 0, 0, 400, 700},
    {"barf2s", 1, 400, 700, 0, 0, 0, 0, 400, 700},
    {"barf3s", 1, 400, 700, 0, 0, 0, 0, 400, 700},
    {"abr0s", 1, 380, 150, 190, 75, 0, 0, 380, 150},
    {"abrbar4s", 1, 440, 180, 220, 90, 0, 0, 440, 180},
    {"parvane1s", 4, 44, 36, 22, 18, 0, 0, 44, 36},
    {"parvaneh1bs", 4, 44, 36, 22, 18, 0, 0, 44, 36},
    {"parvane2s", 4, 40, 32, 20, 16, 0, 0, 40, 32},
    {"parvane2bs", 4, 40, 32, 20, 16, 0, 0, 40, 32},
};
// clang-format on

struct Drifter {
    const char* object;
    const char* sprite;
    double direction;
    double speed;  // pixels a step
    bool wraps_vertically;
    int depth;  // rain and snow fall in front of the fight, clouds and butterflies behind it
};

// Closer layers fall faster; the sprites make them larger and fainter in turn.
constexpr int kFront = -50, kBehind = 200, kFar = 400;

constexpr std::array kDrifters = {
    Drifter{"bar1o", "bar1s", rt::dir::down_right, 70, true, kFront},
    Drifter{"bar2o", "bar2s", rt::dir::down_right, 65, true, kFront},
    Drifter{"bar3o", "bar3s", rt::dir::down_right, 50, true, kBehind},
    Drifter{"barf1o", "barf1s", rt::dir::down_left, 30, true, kFront},
    Drifter{"barf2o", "barf2s", rt::dir::down_left, 20, true, kFront},
    Drifter{"barf3o", "barf3s", rt::dir::down_left, 10, true, kBehind},
    Drifter{"abr0o", "abr0s", rt::dir::left, 2, false, kFar},
    Drifter{"abrbar4o", "abrbar4s", rt::dir::left, 1, false, kFar},
    Drifter{"parvane1o", "parvane1s", rt::dir::left, 10, false, kBehind},
    Drifter{"parvaneh1bo", "parvaneh1bs", rt::dir::left, 7, false, kBehind},
    Drifter{"parvane2o", "parvane2s", rt::dir::left, 5, false, kBehind},
    Drifter{"parvane2bo", "parvane2bs", rt::dir::left, 3, false, kBehind},
};

constexpr double kPropAnimation = 0.6;

// An instance wholly past one edge comes back at the opposite edge, placed so
// that it has crossed that edge by as much as it had overshot the other: it
// slides in as it slid out, with no jump into the middle of the view, and
// sheets laid edge to edge stay edge to edge.
void wrap_around(const rt::World& world, rt::Instance& self, bool vertically) {
    const rt::Box box = rt::collision_box(self);
    if (box.empty) return;
    const double w = world.room().width, h = world.room().height;
    if (box.right < 0)
        self.x += w + (box.right - box.left);
    else if (box.left > w)
        self.x -= w + (box.right - box.left);
    if (!vertically) return;
    if (box.bottom < 0)
        self.y += h + (box.bottom - box.top);
    else if (box.top > h)
        self.y -= h + (box.bottom - box.top);
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> weather_sprites() { return kSprites; }

void register_weather(rt::Registry& registry) {
    for (const Drifter& row : kDrifters) {
        rt::ObjectKind& kind = registry.define(row.object);
        kind.sprite = registry.sprite(row.sprite);
        kind.depth = row.depth;
        kind.create = [&row](rt::World&, rt::Instance& self) { self.set_motion(row.direction, row.speed); };
        kind.leave_room = [&row](rt::World& world, rt::Instance& self) {
            wrap_around(world, self, row.wraps_vertically);
        };
    }

    rt::ObjectKind& prop = registry.define("jabar3o");
    prop.sprite = registry.sprite("jabar3s");
    prop.depth = kBehind;
    prop.create = [](rt::World&, rt::Instance& self) { self.anim_speed = kPropAnimation; };

    // The rain's sound: one looping play however many rooms with rain follow
    // each other; the silencer `stopseda` ends it.
    rt::ObjectKind& rain = registry.define("barsedao");
    rain.visible = false;
    rain.create = [sound = registry.sound("baron")](rt::World& world, rt::Instance&) {
        if (!world.playing(sound)) world.loop_sound(sound);
    };
}

}  // namespace props
