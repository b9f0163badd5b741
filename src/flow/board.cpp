// The level board: holding the start button slides a board, its chain and the
// level sign in from the right. The first marker that the board meets stops it
// and chooses one of four level-up sequences, run on the emblem `jachaoso`:
// the board slides away, the power gauge fills segment by segment while its
// needle sweeps up, the new level number shows with clouds and fireworks, the
// camera pulses, and a skip button comes up that saves and moves on.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/names.h"
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

// ---- sprites

// clang-format off
const rt::SpriteRows kSprites("board", {
    // name  frames  w  h  origin  collision box (l, t, r, b)
    {"pwaction1s", 1, 280, 90, 140, 45, 0, 0, 280, 90},
    {"jachaosbs", 1, 440, 460, 220, 310, 0, 150, 440, 460},
    {"zanjirs", 1, 1000, 40, 0, 20, 0, 0, 1000, 40},
    {"levgos", 3, 300, 90, 150, 45, 0, 0, 300, 90},
    {"jjalevpors", 1, 120, 20, 60, 10, 0, 0, 120, 20},
    {"jachaoss", 4, 220, 220, 110, 110, 0, 0, 220, 220},
    {"levpor1s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor2s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor3s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor4s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor5s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor6s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor7s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levpor8s", 1, 90, 40, 45, 20, 0, 0, 90, 40},
    {"levos", 4, 180, 180, 90, 90, 0, 0, 180, 180},
    {"mpwos", 4, 440, 70, 220, 35, 0, 0, 440, 70},
});
// clang-format on

using Actions = std::vector<rt::Action>;
namespace act = rt::act;

constexpr double kSlideIn = 15, kSlideAway = 19;
constexpr double kNeedleRise = 17;
constexpr double kSkipX = 632, kSkipY = 516;
constexpr int kSegments = 8;

// The board remembers that a marker has chosen its sequence: the board slides
// on afterwards, and a marker further along its way starts nothing.
constexpr const char* kMet = "met";

// Steps of the sequence's moments. The board slides away before the gauge
// starts; a segment lights every kSegmentBeat steps; the camera closes in for
// as many steps as it opens out again.
constexpr int kAway = 0, kGauge = 25, kSegmentBeat = 12, kNumber = 20, kPulse = 10, kHold = 2, kCaption = 17,
              kSkip = 20;

using rt::kCyan;

// How the four sequences differ. nullopt: the number or caption keeps its frame.
struct Sequence {
    const char* name;
    bool sign_slides_away;
    bool shows_old_number;
    std::optional<int> old_number;
    double needle_at_seventh;
    std::optional<int> new_number;
    std::optional<int> caption;
};
constexpr std::array kSequences = {
    Sequence{"lv1t", false, false, std::nullopt, 12, std::nullopt, std::nullopt},
    Sequence{"lv2t", true, true, std::nullopt, 16, 1, 1},
    Sequence{"lv3t", true, true, 1, 18, 2, 2},
    Sequence{"lv4t", true, true, 2, 18, 3, 3},
};

// The markers that stop the board, and what follows each.
struct Stop {
    const char* marker;
    bool stops_sign;
    const char* sequence;  // nullptr: the board ends without one
};
constexpr std::array kStops = {
    Stop{"trigger1o", false, "lv1t"}, Stop{"test3o", true, "lv2t"},   Stop{"test4o", true, "lv3t"},
    Stop{"trigger6o", true, "lv4t"},  Stop{"test2o", false, nullptr},
};

// f on every instance of object.
rt::Action each(const char* object, std::function<void(rt::Instance&)> f) {
    return act::call_with([object, f](rt::Registry& registry) -> rt::Action::Fn {
        return [every = registry.object_id(object), f](rt::World& world, rt::Instance&, int) { world.each(every, f); };
    });
}

rt::Action slide_left(const char* object, double speed) {
    return each(object, [speed](rt::Instance& inst) { inst.set_motion(rt::dir::left, speed); });
}

rt::Action set_frame(const char* object, std::optional<int> frame) {
    return each(object, [frame](rt::Instance& inst) {
        if (frame) inst.frame = *frame;
    });
}

rt::Action needle_speed(double speed) {
    return each("jjalevporo", [speed](rt::Instance& needle) { needle.set_speed(speed); });
}

rt::Action create_at(const char* object, double x, double y) { return act::create_absolute(object, x, y); }

std::string segment(int n) { return "levpor" + std::to_string(n) + "o"; }

rt::TimelineDef sequence(const Sequence& s) {
    using rt::EffectKind;
    using rt::EffectLayer;
    using rt::EffectSize;
    rt::TimelineDef def;
    def.name = s.name;
    int at = kAway;
    auto moment = [&](Actions actions) { def.moments.push_back({at, std::move(actions)}); };
    Actions away = {slide_left("jachaosbo", kSlideAway), slide_left("zanjiro", kSlideAway), act::play("bpzanjirseda")};
    if (s.sign_slides_away) away.push_back(slide_left("levgoo", kSlideAway));
    moment(std::move(away));
    if (s.shows_old_number) moment({act::show("levo"), set_frame("levo", s.old_number)});
    at = kGauge;
    moment({act::loop_sound("levelporseda"),
            each("jjalevporo", [](rt::Instance& needle) { needle.set_motion(rt::dir::up, kNeedleRise); })});
    for (int n = 1; n <= kSegments; ++n) {
        at += kSegmentBeat;
        Actions lit = {act::show(segment(n))};
        if (n == 7) lit.push_back(needle_speed(s.needle_at_seventh));
        if (n == kSegments) {
            lit.push_back(each("jjalevporo", [](rt::Instance& needle) { needle.stop(); }));
            lit.push_back(act::play("backseda", 2));
            lit.push_back(act::stop_sound("levelporseda"));
        }
        moment(std::move(lit));
    }
    at += kNumber;
    moment({act::play("maxseda"), act::show("levo"), set_frame("levo", s.new_number),
            act::effect(EffectKind::cloud, EffectSize::large, EffectLayer::below, 0, 0, kCyan),
            act::effect(EffectKind::firework, EffectSize::medium, EffectLayer::below, 0, 0, {0, 128, 128}),
            act::effect(EffectKind::firework, EffectSize::medium, EffectLayer::below, 0, -20, kCyan),
            act::effect(EffectKind::cloud, EffectSize::large, EffectLayer::below, 0, -20, {0, 128, 192}),
            act::effect(EffectKind::cloud, EffectSize::large, EffectLayer::below, 0, 20, {0, 128, 255}),
            create_at("zoomino", data::kZoomX, data::kZoomY)});
    at += kPulse;
    moment({act::destroy_all("zoomino")});
    at += kHold;
    moment({create_at("zoomouto", data::kZoomX, data::kZoomY)});
    at += kPulse;
    moment({act::destroy_all("zoomouto")});
    at += kCaption;
    moment({act::play("backseda", 2), act::show("mpwo"), set_frame("mpwo", s.caption)});
    at += kSkip;
    moment({act::play("backseda", 2), create_at("skipo", kSkipX, kSkipY)});
    return def;
}

// A stop as one registry keeps it, with the ids of what it moves.
struct StopIds {
    rt::ObjectId chain, sign, emblem;
    bool stops_sign;
    rt::TimelineId sequence;  // kNoTimeline: the board ends without one
};

// The board meets a marker: the first one met decides what follows.
void board_meets(rt::World& world, rt::Instance& board, rt::Instance& marker, const StopIds& stop) {
    if (board.get(kMet) != 0) return;
    board.var(kMet) = 1;
    world.destroy(marker);
    board.stop();
    world.each(stop.chain, [](rt::Instance& chain) { chain.stop(); });
    if (stop.sequence == rt::kNoTimeline) {
        world.destroy_all(stop.sign);
        world.destroy(board);
        world.set_visible(stop.emblem, true);
        return;
    }
    if (stop.stops_sign) world.each(stop.sign, [](rt::Instance& sign) { sign.stop(); });
    world.start_timeline_on(stop.emblem, stop.sequence);
}

// The chain leaves at the left and comes in again at the right, just past the
// edge, so that two lengths of chain end to end always fill the room.
void wrap_chain(rt::World& world, rt::Instance& chain) {
    const rt::Box box = rt::collision_box(chain);
    if (box.empty) return;
    const double length = box.right - box.left;
    if (box.right < 0)
        chain.x += world.room().width + length;
    else if (box.left > world.room().width)
        chain.x -= world.room().width + length;
}

}  // namespace

void register_board(rt::Registry& registry) {
    for (const Sequence& s : kSequences) registry.add_timeline(sequence(s));

    rt::ObjectKind& start = registry.define("pwaction1o");
    start.sprite = registry.sprite("pwaction1s");
    const rt::ObjectId chain_id = registry.object_id("zanjiro"), sign_id = registry.object_id("levgoo");
    const rt::ObjectId emblem_id = registry.object_id("jachaoso");
    start.step = [sliding = std::array{registry.object_id("jachaosbo"), chain_id, sign_id},
                  rattle = registry.sound("bpzanjirseda")](rt::World& world, rt::Instance& self) {
        if (!world.held_on(self)) return;
        for (const rt::ObjectId object : sliding)
            world.each(object, [](rt::Instance& inst) { inst.set_motion(rt::dir::left, kSlideIn); });
        world.play(rattle);
        world.destroy(self);
    };

    rt::ObjectKind& board = registry.define("jachaosbo");
    board.sprite = registry.sprite("jachaosbs");
    board.depth = -5;
    board.create = [](rt::World&, rt::Instance& self) { self.var(kMet) = 0; };
    for (const Stop& stop : kStops) {
        const StopIds ids{chain_id, sign_id, emblem_id, stop.stops_sign,
                          stop.sequence ? registry.refer_timeline(stop.sequence, "the level board") : rt::kNoTimeline};
        registry.on_contact("jachaosbo", stop.marker,
                            [ids](rt::World& world, rt::Instance& self, rt::Instance& marker) {
                                board_meets(world, self, marker, ids);
                            });
    }

    rt::ObjectKind& chain = registry.define("zanjiro");
    chain.sprite = registry.sprite("zanjirs");
    chain.depth = -4;
    chain.leave_room = wrap_chain;

    rt::ObjectKind& sign = registry.define("levgoo");
    sign.sprite = registry.sprite("levgos");
    sign.depth = -6;
    sign.create = [](rt::World&, rt::Instance& self) {
        self.frame = 0;
        self.anim_speed = 0;
    };
    for (const auto& [marker, frame] : {std::pair{"trigger4o", 1}, std::pair{"trigger5o", 2}})
        registry.on_contact("levgoo", marker, [turn_to = frame](rt::World& world, rt::Instance& self, rt::Instance& m) {
            world.destroy(m);
            self.frame = turn_to;
        });

    rt::ObjectKind& needle = registry.define("jjalevporo");
    needle.sprite = registry.sprite("jjalevpors");
    needle.depth = -2;
    registry.on_contact("jjalevporo", "trigger1o",
                        [](rt::World&, rt::Instance& self, rt::Instance&) { self.return_to_start(); });

    rt::ObjectKind& emblem = registry.define("jachaoso");
    emblem.sprite = registry.sprite("jachaoss");
    emblem.visible = false;

    for (int n = 1; n <= kSegments; ++n) {
        rt::ObjectKind& part = registry.define(segment(n));
        part.sprite = registry.sprite("levpor" + std::to_string(n) + "s");
        part.visible = false;
        part.depth = -1;
    }
    // The number and the caption hold the frame that a sequence gives them.
    for (const auto& [object, sprite] : {std::pair{"levo", "levos"}, std::pair{"mpwo", "mpwos"}}) {
        rt::ObjectKind& kind = registry.define(object);
        kind.sprite = registry.sprite(sprite);
        kind.visible = false;
        kind.depth = -3;
        kind.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0; };
    }
}

}  // namespace flow
