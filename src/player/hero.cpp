// The hero `saia1o` and his follower group: creation, the two walk buttons,
// the stop when a finger is lifted, the camera target held between the
// followers, the end of the hit pose, death, and leaving the room.
#include <array>

#include "data/names.h"
#include "player/player.h"

namespace player {

namespace {

// Everything that the hero's death removes: the HUD buttons, the skill actors,
// his strike boxes and the finisher actor. The health bar, the back button,
// the group and the enemies stay.
constexpr std::array kGoneAtDeath = {
    "jadoo",   "jaraado",    "jazamino",    "panjkobo",     "saharo",       "charcahro",  "chaosrageo",
    "jadoezo", "khonezo",    "morba1o",     "moraba2o",     "mos1o",        "mos2o",      "dayereo",
    "zabdaro", "chaoso",     "raadjo",      "chaoszamin1o", "chaoszamin2o", "saia5kobo",  "Sacharkharo",
    "saramo",  "chaosasaro", "chaosasar2o", "chaosasar3o",  "dayerasaro",   "safinishero"};

void on_create(rt::World& world, rt::Instance& self) {
    self.image_speed = 0.2;
    if (!world.playing("bad")) world.loop_sound("bad");
}

// Walk buttons: s is -1 for left, +1 for right. Held buttons run this in every
// step that a finger rests on them; with both held, the right one runs last.
void walk(rt::World& world, rt::Instance& self, int s) {
    set_hspeed_all(world, data::kCamera, kTargetSpeed * s);
    set_hspeed_all(world, data::kLeftFollower, kWalkSpeed * s);
    set_hspeed_all(world, data::kRightFollower, kWalkSpeed * s);
    self.set_hspeed(kWalkSpeed * s);
    if (sprite_is(self, kRunning)) self.facing = s;
    if (sprite_is(self, kIdle)) {
        self.image_speed = 0.5;
        world.set_sprite(self, kRunning);
        self.facing = s;
        if (!world.playing("runseda")) world.loop_sound("runseda");
    }
    if (guarding(self)) {
        for (const char* object : {data::kCamera, data::kLeftFollower, data::kRightFollower})
            set_hspeed_all(world, object, 0);
        self.set_hspeed(0);
    }
}

void die(rt::World& world, rt::Instance& self) {
    world.start_timeline_on("khabo", "gameover150");
    world.play("greftseda");
    world.create("samargo", self.x, self.y);
    for (const char* object : kGoneAtDeath) world.destroy_all(object);
    world.create("zoomin2o", 40, 40);
    world.view_follow("samargo");
    world.stop_sound("runseda");
    world.destroy(self);
}

void on_step(rt::World& world, rt::Instance& self) {
    if (world.any_touch_released()) {
        // The group was walking, also under a strike or the hit pose: the
        // camera target ran at 30 and would leave the followers behind.
        const bool walking = self.hspeed != 0;
        stop_group(world);
        if (guarding(self)) {
            self.image_speed = 0.2;
            world.set_sprite(self, kIdle);
        } else if (sprite_is(self, kRunning)) {
            self.image_speed = 0.2;
            world.set_sprite(self, kIdle);
            set_hspeed_all(world, data::kCamera, 0);
        }
        if (walking) set_hspeed_all(world, data::kCamera, 0);
    }
    if (world.global(data::kHp) < 0) die(world, self);
}

// Wholly outside the room at any edge: the game is saved as it stands, then
// the next room follows at the end of the step.
void on_leave(rt::World& world, rt::Instance&) {
    world.save_slot(data::kSaveSlot);
    world.next_room();
}

}  // namespace

void register_hero(rt::Registry& registry) {
    rt::ObjectKind& hero = registry.define(data::kHero);
    hero.sprite = registry.sprite(kIdle);
    hero.create = on_create;
    hero.user[1] = [](rt::World& world, rt::Instance& self) { walk(world, self, -1); };
    hero.user[2] = [](rt::World& world, rt::Instance& self) { walk(world, self, +1); };
    hero.step = on_step;
    hero.alarm[0] = [](rt::World& world, rt::Instance& self) { world.set_sprite(self, kIdle); };
    hero.leave_room = on_leave;

    // The followers and the camera target are moved by the hero's code only and
    // are not seen in play.
    const std::array<std::pair<const char*, const char*>, 3> group = {
        {{data::kLeftFollower, "sachaps"}, {data::kRightFollower, "sarastos"}, {data::kCamera, "sador1s"}}};
    for (const auto& [object, sprite] : group) {
        rt::ObjectKind& kind = registry.define(object);
        kind.sprite = registry.sprite(sprite);
        kind.visible = false;
    }
    // The camera target runs ahead at 30 a step; touching a follower takes back
    // 16, so it keeps the group's pace just inside the follower in front.
    registry.on_contact(data::kCamera, data::kLeftFollower,
                        [](rt::World&, rt::Instance& self, rt::Instance&) { self.x += kTargetPullBack; });
    registry.on_contact(data::kCamera, data::kRightFollower,
                        [](rt::World&, rt::Instance& self, rt::Instance&) { self.x -= kTargetPullBack; });

    // What the death removes and makes, known by name before its owners add behaviour.
    for (const char* object : kGoneAtDeath) registry.object(object);
    registry.object("zoomin2o");
    rt::ObjectKind& fallen = registry.define("samargo");
    fallen.sprite = registry.sprite("samargs");
}

}  // namespace player
