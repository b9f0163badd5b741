/*
 * Thin builders that bind the hero's name, or a small lambda, to the runtime's general action
 * constructors; the work itself happens when a timeline runs the action.
 */
#include "skills/actions.h"

#include <utility>

#include "runtime/world.h"

namespace skills {

rt::Action on_hero(std::vector<rt::Action> actions) { return rt::act::as_first(data::kHero, std::move(actions)); }

rt::Action on_each(std::string object, std::vector<rt::Action> actions) {
    return rt::act::as_each(std::move(object), std::move(actions));
}

rt::Action if_hero_faces(int facing, std::vector<rt::Action> actions) {
    return rt::act::if_faces(data::kHero, facing, std::move(actions));
}

rt::Action face_as_hero() { return rt::act::face_as(data::kHero); }

rt::Action add_global(std::string global, double delta) {
    // The acting instance is ignored, so wrapping this in on_hero only makes the change depend on
    // a hero being there.
    return rt::act::call(
        [global = std::move(global), delta](rt::World& world, rt::Instance&, int) { world.global(global) += delta; });
}

rt::Action tint(rt::Rgb colour) {
    return rt::act::call([colour](rt::World&, rt::Instance& self, int) { self.tint = colour; });
}

}  // namespace skills
