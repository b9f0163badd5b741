// The shared timeline helpers.
#include "data/moments.h"

#include "data/names.h"
#include "runtime/world.h"

namespace data {

// Taking `a` by value gives the function its own list to extend, so `x + x` is sound: `b` still
// refers to the untouched original while the copy grows.
Actions operator+(Actions a, const Actions& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The elements of an initializer_list are const, so the actions are copied out of each part, not
// moved.
Actions join(std::initializer_list<Actions> parts) {
    Actions all;
    for (const Actions& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The moments are stored as given; nothing here sorts or checks their offsets.
rt::TimelineDef timeline(std::string name, Moments moments) { return {std::move(name), std::move(moments)}; }

// Moment i falls at first + i * apart: three moments with apart 5 and first 10 land at 10, 15 and
// 20. A negative `apart` would break the ascending order that `timeline` needs.
Moments every(int apart, std::vector<Actions> moments, int first) {
    Moments out;
    out.reserve(moments.size());
    for (size_t i = 0; i < moments.size(); ++i)
        out.push_back({first + static_cast<int>(i) * apart, std::move(moments[i])});
    return out;
}

// The explicit vector selects the other overload; passing `offsets` on as it is would make this
// function call itself without end.
Actions create_at(const std::string& object, std::initializer_list<Offset> offsets) {
    return create_at(object, std::vector<Offset>(offsets));
}

Actions create_at(const std::string& object, const std::vector<Offset>& offsets) {
    Actions out;
    for (const auto& [dx, dy] : offsets) out.push_back(rt::act::create(object, dx, dy));
    return out;
}

namespace {

// One action for each object named, in order.
template <class MakeAction>
Actions for_each_object(std::initializer_list<const char*> objects, MakeAction make) {
    Actions out;
    for (const char* object : objects) out.push_back(make(object));
    return out;
}

}  // namespace

Actions destroy(std::initializer_list<const char*> objects) {
    return for_each_object(objects, [](const char* object) { return rt::act::destroy_all(object); });
}

Actions hide(std::initializer_list<const char*> objects) {
    return for_each_object(objects, [](const char* object) { return rt::act::hide(object); });
}

Actions show(std::initializer_list<const char*> objects) {
    return for_each_object(objects, [](const char* object) { return rt::act::show(object); });
}

// Unlike `create_at`, this uses room coordinates, so the acting instance's position plays no part.
Actions create_buttons(std::initializer_list<const char*> objects) {
    return for_each_object(
        objects, [](const char* object) { return rt::act::create_absolute(object, kGuiOwnersX, kGuiOwnersY); });
}

Actions effect_below(rt::EffectKind kind, rt::EffectSize size, double dx, double dy, rt::Rgb colour) {
    return {rt::act::effect(kind, size, rt::EffectLayer::below, dx, dy, colour)};
}

rt::Action create_in_room(const std::string& object, double x, double y) {
    return rt::act::create_absolute(object, x, y);
}

// Works in two stages: the outer lambda turns the name into an id, and the inner one, run as the
// action, reuses that id. Both capture by value because they outlive this call. `f` receives the
// visited instance, not the acting one.
rt::Action each(const std::string& object, std::function<void(rt::World&, rt::Instance&)> f) {
    return rt::act::call_with([object, f](rt::Registry& registry) -> rt::Action::Fn {
        return [every = registry.object_id(object), f](rt::World& world, rt::Instance&, int) {
            world.each(every, [&](rt::Instance& inst) { f(world, inst); });
        };
    });
}

rt::Action sprite_only(const std::string& sprite) { return rt::act::sprite_only(sprite); }

// The whole list is wrapped into one action, returned as a one-element list so that it joins
// others with `+`.
Actions as(const std::string& object, Actions actions) { return {rt::act::as_each(object, std::move(actions))}; }

}  // namespace data
