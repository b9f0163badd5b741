#include "render/wind_ups.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "assets/art.h"
#include "assets/painters.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace render {

namespace {

[[noreturn]] void unknown(const char* what, std::string_view name, const std::string& of) {
    std::fprintf(stderr, "duskblade: the wind-up of %s names an unknown %s '%.*s'\n", of.c_str(), what,
                 static_cast<int>(name.size()), name.data());
    std::exit(1);
}

rt::SpriteId sprite_named(std::string_view name, const std::string& of) {
    const rt::SpriteId id = rt::find_sprite(name);
    if (id == rt::kNoSprite) unknown("sprite", name, of);
    return id;
}

// The sprite a moment sets, if any.
const std::string* sprite_set(const rt::Moment& m) {
    const std::string* name = nullptr;
    for (const rt::Action& a : m.actions) {
        if (const auto* s = a.as<rt::op::Sprite>()) name = &s->sprite.name;
        if (const auto* s = a.as<rt::op::SpriteOnly>()) name = &s->sprite.name;
    }
    return name;
}

bool plays(const rt::Moment& m) {
    for (const rt::Action& a : m.actions)
        if (a.as<rt::op::Play>()) return true;
    return false;
}

// What a moment's blow is: none, an enemy box where the creature stands (or
// code of the family's own, as the striking leg's), or a missile, a box that
// has a picture.
enum class Blow { none, box, missile };

Blow blow_of(const rt::Moment& m, const rt::Registry& registry) {
    Blow blow = Blow::none;
    for (const rt::Action& a : m.actions) {
        if (a.as<rt::op::Call>()) blow = Blow::box;
        const auto* create = a.as<rt::op::Create>();
        if (!create) continue;
        bool hurts = false;
        for (const enemies::EnemyBox& box : enemies::enemy_boxes()) hurts = hurts || box.object == create->object.name;
        if (!hurts) continue;
        const auto id = registry.find_object(create->object.name);
        const rt::SpriteId sprite = id ? registry.kind(*id).sprite : rt::kNoSprite;
        const bool seen = sprite != rt::kNoSprite && !assets::invisible_in_play(rt::sprite_def(sprite).name);
        if (seen) return Blow::missile;
        blow = Blow::box;
    }
    return blow;
}

// An attack timeline's wind-up: from the moment that shows the creature's
// last picture before the blow (else from the timeline's first moment), or
// from a cry before it, to the step before the blow. An attack that strikes at its very first moment winds
// up from its last cry before the loop comes round, or has a wind-up of no
// steps. None for an attack without a blow.
std::optional<WindUp> from_timeline(const enemies::Creature& c, const rt::Registry& registry) {
    const auto id = registry.find_timeline(c.attack);
    if (!id) unknown("timeline", c.attack, c.normal.object);
    const std::vector<rt::Moment>& moments = registry.timeline_def(*id).moments;
    size_t blow = 0;
    while (blow < moments.size() && blow_of(moments[blow], registry) == Blow::none) ++blow;
    if (blow == moments.size()) return std::nullopt;
    const int blow_at = moments[blow].at, end = moments.back().at;
    WindUp w;
    w.attack = c.attack;
    size_t start = moments.size();
    for (size_t i = 0; i < blow; ++i)
        if (moments[i].at < blow_at && (sprite_set(moments[i]) || start == moments.size())) start = i;
    // A cry before that picture starts it.
    if (start < moments.size() && !plays(moments[start]))
        for (size_t i = start; i-- > 0;)
            if (plays(moments[i])) {
                start = i;
                break;
            }
    if (start < moments.size()) {
        w.first = moments[start].at + 1, w.last = blow_at;
    } else if (blow_at == 0) {
        for (size_t i = moments.size(); i-- > blow;)
            if (moments[i].at > blow_at && plays(moments[i])) {
                start = i;
                break;
            }
        if (start < moments.size()) w.first = moments[start].at + 1, w.last = end + 1;
    }
    w.shoots = blow_of(moments[blow], registry) == Blow::missile;
    w.timelines.push_back(*id);
    if (const rt::TimelineId twin = registry.timeline_entry(*id).twin; twin != rt::kNoTimeline)
        w.timelines.push_back(twin);
    if (start == moments.size()) {  // it strikes without warning: a wind-up of no steps
        w.first = 1, w.last = 0;
        w.sprite = sprite_named(c.normal.sprite, c.normal.object);
        return w;
    }
    w.cries = plays(moments[start]);
    // What it shows meanwhile: the picture last set at or before the start,
    // round the loop, else its own.
    const std::string* shown = nullptr;
    for (size_t k = 0; k < moments.size() && !shown; ++k)
        shown = sprite_set(moments[(start + moments.size() - k) % moments.size()]);
    w.sprite = sprite_named(shown ? *shown : c.normal.sprite, c.normal.object);
    return w;
}

std::vector<WindUp> derive(const rt::Registry& registry) {
    std::vector<WindUp> out;
    for (const enemies::Creature& c : enemies::creature_table()) {
        std::optional<WindUp> w;
        if (!c.attack.empty()) {
            w = from_timeline(c, registry);
        } else if (c.attack_alarm >= 0) {
            w = WindUp{};
            w->attack = c.normal.object;
            w->alarm = c.attack_alarm;
            w->first = 1, w->last = kAlarmWindUpSteps;
            w->sprite = sprite_named(c.normal.sprite, c.normal.object);
            w->shoots = true;
        }
        if (!w) continue;
        const auto object = registry.find_object(c.normal.object);
        if (!object) unknown("object", c.normal.object, c.normal.object);
        w->object = *object;
        out.push_back(std::move(*w));
    }
    return out;
}

}  // namespace

const std::vector<WindUp>& wind_ups(const rt::Registry& registry) {
    // A program has one registry, or a few in tests, each with the same tables.
    static std::mutex guard;
    static std::map<const rt::Registry*, std::unique_ptr<std::vector<WindUp>>> known;
    const std::lock_guard lock(guard);
    auto& slot = known[&registry];
    if (!slot) slot = std::make_unique<std::vector<WindUp>>(derive(registry));
    return *slot;
}

std::optional<Winding> winding_up(const std::vector<WindUp>& all, const rt::Registry& registry,
                                  const rt::Instance& inst) {
    if (!inst.alive) return std::nullopt;
    for (const WindUp& w : all) {
        if (w.alarm >= 0) {
            if (inst.object != w.object) continue;
            const int left = inst.alarm[static_cast<size_t>(w.alarm)];
            if (left >= w.first && left <= w.last) return Winding{&w, w.last - left};
            continue;
        }
        if (inst.timeline == rt::kNoTimeline || inst.timeline_fresh) continue;
        bool runs = false;
        for (rt::TimelineId t : w.timelines) runs = runs || t == inst.timeline;
        if (!runs) continue;
        int at = inst.timeline_at;
        // Back at 0 without a fresh start: the loop has just come round.
        if (at == 0 && inst.timeline_loop) {
            const auto& moments = registry.timeline_def(inst.timeline).moments;
            at = moments.empty() ? 0 : moments.back().at + 1;
        }
        if (at >= w.first && at <= w.last) return Winding{&w, at - w.first};
    }
    return std::nullopt;
}

// How a wind-up looks over its steps: the pose's frames spread evenly over
// them, a rim that brightens toward the blow, and a white flash on its first
// two steps.
constexpr double kRimFrom = 0.25, kRimTo = 0.7;
constexpr double kFlash[] = {0.6, 0.3};

std::vector<Scene::WindUpPose> wind_up_poses(const rt::World& world) {
    std::vector<Scene::WindUpPose> out;
    const std::vector<WindUp>& all = wind_ups(world.registry());
    for (const auto& inst : world.instances()) {
        if (!inst->alive || !inst->visible || inst->sprite == rt::kNoSprite) continue;
        const std::optional<Winding> w = winding_up(all, world.registry(), *inst);
        if (!w) continue;
        const int steps = w->wind_up->steps();
        const double t = steps > 1 ? static_cast<double>(w->step) / (steps - 1) : 1;
        const int frame = std::min(assets::kPoseFrames - 1, w->step * assets::kPoseFrames / steps);
        const double flash = w->step < static_cast<int>(std::size(kFlash)) ? kFlash[w->step] : 0;
        out.push_back({inst->id, frame, kRimFrom + (kRimTo - kRimFrom) * t, flash});
    }
    return out;
}

}  // namespace render
