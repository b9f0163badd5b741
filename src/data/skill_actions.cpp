/*
 * Builds actions that wrap other actions, choosing at run time which instance they act on or
 * whether they run, plus a few that set one value directly. The wrappers keep their list in shared
 * storage and pass it to run_all with the sign they received, so nested actions see the same one.
 */
#include "data/skill_actions.h"

#include <memory>
#include <utility>

#include "runtime/world.h"

namespace data::skill {

namespace {
using Actions = std::shared_ptr<const std::vector<rt::Action>>;

// Copies of a wrapper share this one read-only list.
Actions share(std::vector<rt::Action> actions) {
    return std::make_shared<const std::vector<rt::Action>>(std::move(actions));
}

void run_all(rt::World& world, const Actions& actions, rt::Instance& as, int sign) {
    for (const rt::Action& a : *actions) {
        // Tested before each action, as an earlier one may have ended the instance; the rest are
        // then dropped.
        if (!as.alive) return;
        world.run_action(a, as, sign);
    }
}
}  // namespace

rt::Action on_hero(std::vector<rt::Action> actions) {
    return rt::act::call([list = share(std::move(actions))](rt::World& world, rt::Instance&, int sign) {
        if (rt::Instance* hero = world.first(kHero)) run_all(world, list, *hero, sign);
    });
}

rt::Action on_each(std::string object, std::vector<rt::Action> actions) {
    return rt::act::call(
        [object = std::move(object), list = share(std::move(actions))](rt::World& world, rt::Instance&, int sign) {
            world.each(object, [&](rt::Instance& inst) { run_all(world, list, inst, sign); });
        });
}

rt::Action if_hero_faces(int facing, std::vector<rt::Action> actions) {
    return rt::act::call([facing, list = share(std::move(actions))](rt::World& world, rt::Instance& self, int sign) {
        const rt::Instance* hero = world.first(kHero);
        // The hero is only tested; the list runs on self.
        if (hero && hero->facing == facing) run_all(world, list, self, sign);
    });
}

rt::Action face_as_hero() {
    return rt::act::call([](rt::World& world, rt::Instance& self, int) {
        // A facing of 0 becomes 1; without a hero, self keeps its own.
        if (const rt::Instance* hero = world.first(kHero)) self.facing = hero->facing < 0 ? -1 : 1;
    });
}

rt::Action add_global(std::string global, double delta) {
    // The sign is unused: -20 adds -20 either way.
    return rt::act::call(
        [global = std::move(global), delta](rt::World& world, rt::Instance&, int) { world.global(global) += delta; });
}

rt::Action tint(rt::Rgb colour) {
    return rt::act::call([colour](rt::World&, rt::Instance& self, int) { self.tint = colour; });
}

}  // namespace data::skill
