// The helpers that every timeline table is written with. A timeline is a list
// of moments, each its step offset beside its actions: `{at, {actions...}}`.
// The actions themselves are the runtime's vocabulary (rt::act); these build
// the groups of actions that the tables repeat.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "runtime/registry.h"

namespace data {

using Actions = std::vector<rt::Action>;
using Moments = std::vector<rt::Moment>;
// A place given from the acting instance: (dx, dy), x mirrored in a left-facing twin.
struct Offset {
    double x, y;
};

// The actions of a, then those of b.
Actions operator+(Actions a, const Actions& b);
Actions join(std::initializer_list<Actions> parts);

// A timeline from its moments, which must be in order of their offsets.
rt::TimelineDef timeline(std::string name, Moments moments);
// Moments `apart` steps from each other, the first at `first`: for tables
// whose rhythm is even.
Moments every(int apart, std::vector<Actions> moments, int first = 0);

// Whether moment m is one of the moments listed: for tables that name the
// moments at which an action recurs.
template <class List>
bool listed(const List& moments, int m) {
    for (int x : moments)
        if (x == m) return true;
    return false;
}

// One instance of object at each offset from the acting instance.
Actions create_at(const std::string& object, std::initializer_list<Offset> offsets);
Actions create_at(const std::string& object, const std::vector<Offset>& offsets);
// Every instance of each object goes.
Actions destroy(std::initializer_list<const char*> objects);
// Every instance of each object hides or shows.
Actions hide(std::initializer_list<const char*> objects);
Actions show(std::initializer_list<const char*> objects);
// Button owners draw on the GUI layer, so where they stand in the room is of
// no account: they are made where the screen's owners stand (kGuiOwnersX, kGuiOwnersY).
Actions create_buttons(std::initializer_list<const char*> objects);
// An effect drawn below instances, at (dx, dy) from the acting instance.
Actions effect_below(rt::EffectKind kind, rt::EffectSize size, double dx, double dy, rt::Rgb colour);
// One instance of object at the room position (x, y), wherever the acting
// instance stands (the zoom markers, made over the zoom controller).
rt::Action create_in_room(const std::string& object, double x, double y);
// The actions run as every instance of object in turn, each with its own
// position for offsets: a sequence moving, turning or replacing a creature.
Actions as(const std::string& object, Actions actions);
// A sprite change that leaves the animation speed as it is (rt::act::sprite
// always sets one).
rt::Action sprite_only(const std::string& sprite);
// f on every instance of object in turn, for what the actions cannot say (a
// speed, a frame, an effect where each one stands); the object is resolved
// when the timeline or list is registered.
rt::Action each(const std::string& object, std::function<void(rt::World&, rt::Instance&)> f);

}  // namespace data
