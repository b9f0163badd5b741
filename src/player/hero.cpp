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

// What the hero's death names, as one registry keeps it.
struct Death {
    explicit Death(rt::Registry& registry)
        : back_button(registry.object_id("khabo")),
          game_over(registry.refer_timeline("gameover150", "the hero's death")),
          cry(registry.sound("greftseda")),
          fallen(registry.object_id("samargo")),
          zoom(registry.object_id("zoomin2o")) {
        for (size_t i = 0; i < gone.size(); ++i) gone[i] = registry.object_id(kGoneAtDeath[i]);
    }
    rt::ObjectId back_button;
    rt::TimelineId game_over;
    rt::SoundId cry;
    rt::ObjectId fallen, zoom;
    std::array<rt::ObjectId, kGoneAtDeath.size()> gone{};
};

// Walk buttons: s is -1 for left, +1 for right. Held buttons run this in every
// step that a finger rests on them; with both held, the right one runs last.
void walk(rt::World& world, rt::Instance& self, const Ids& ids, int s) {
    set_vx_all(world, ids.camera, kTargetSpeed * s);
    set_vx_all(world, ids.left_follower, kWalkSpeed * s);
    set_vx_all(world, ids.right_follower, kWalkSpeed * s);
    self.set_vx(kWalkSpeed * s);
    if (self.sprite == ids.running) self.facing = s;
    if (self.sprite == ids.idle) {
        self.anim_speed = 0.5;
        world.set_sprite(self, ids.running);
        self.facing = s;
        if (!world.playing(ids.run_sound)) world.loop_sound(ids.run_sound);
    }
    if (guarding(self, ids)) {
        for (const rt::ObjectId object : {ids.camera, ids.left_follower, ids.right_follower})
            set_vx_all(world, object, 0);
        self.set_vx(0);
    }
}

void die(rt::World& world, rt::Instance& self, const Ids& ids, const Death& death) {
    world.start_timeline_on(death.back_button, death.game_over);
    world.play(death.cry);
    world.create(death.fallen, self.x, self.y);
    for (const rt::ObjectId object : death.gone) world.destroy_all(object);
    world.create(death.zoom, data::kZoomX, data::kZoomY);
    world.view_follow(death.fallen);
    world.stop_sound(ids.run_sound);
    world.destroy(self);
}

void on_step(rt::World& world, rt::Instance& self, const Ids& ids, const Death& death) {
    if (world.any_touch_released()) {
        // The group was walking, also under a strike or the hit pose: the
        // camera target ran at 30 and would leave the followers behind.
        const bool walking = self.vx != 0;
        stop_group(world, ids);
        if (guarding(self, ids)) {
            self.anim_speed = 0.2;
            world.set_sprite(self, ids.idle);
        } else if (self.sprite == ids.running) {
            self.anim_speed = 0.2;
            world.set_sprite(self, ids.idle);
            set_vx_all(world, ids.camera, 0);
        }
        if (walking) set_vx_all(world, ids.camera, 0);
    }
    if (world.global(data::kHp) < 0) die(world, self, ids, death);
}

// Wholly outside the room at any edge: the game is saved as it stands, then
// the next room follows at the end of the step.
void on_leave(rt::World& world, rt::Instance&) {
    world.save_slot(data::kSaveSlot);
    world.next_room();
}

}  // namespace

void register_hero(rt::Registry& registry) {
    const Ids ids(registry);
    const Death death(registry);
    rt::ObjectKind& hero = registry.define(data::kHero);
    hero.sprite = ids.idle;
    hero.create = [wind = registry.sound("bad")](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.2;
        if (!world.playing(wind)) world.loop_sound(wind);
    };
    hero.user[1] = [ids](rt::World& world, rt::Instance& self) { walk(world, self, ids, -1); };
    hero.user[2] = [ids](rt::World& world, rt::Instance& self) { walk(world, self, ids, +1); };
    hero.step = [ids, death](rt::World& world, rt::Instance& self) { on_step(world, self, ids, death); };
    hero.alarm[0] = [idle = ids.idle](rt::World& world, rt::Instance& self) { world.set_sprite(self, idle); };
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

    rt::ObjectKind& fallen = registry.define("samargo");
    fallen.sprite = registry.sprite("samargs");
}

}  // namespace player
