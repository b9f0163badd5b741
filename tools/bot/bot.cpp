// The bot's play: screens, the fight planner and the replays after a failure.
#include "bot/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "bot/touches.h"
#include "enemies/creature.h"
#include "runtime/fields.h"

namespace bot {

namespace {

using rt::Instance;
using rt::World;

// ---- what the bot knows of the game: its buttons and its creatures ----------

// The GUI point over the middle of an instance, for press and release on it.
std::optional<Point> instance_point(World& world, std::string_view object) {
    Instance* inst = world.first(object);
    if (!inst) return std::nullopt;
    const rt::Box box = rt::collision_box(*inst);
    if (box.empty) return std::nullopt;
    return Point{(box.left + box.right) / 2 - world.view().x, (box.top + box.bottom) / 2 - world.view().y};
}

// What the bot counts as a foe, with the health it reads.
struct Foe {
    std::string health_var;
    bool stunned = false;
    // A creature that rises again as another when its stunned form dies (the
    // first hand as the second): the health of what is still to come.
    double later = 0;
};

std::map<rt::ObjectId, Foe> foes_of(const rt::Registry& registry) {
    std::map<rt::ObjectId, Foe> foes;
    const auto& table = enemies::creature_table();
    // What a stunned form's death creates, if that is another creature.
    auto rises_as = [&](const enemies::Creature& c) -> const enemies::Creature* {
        for (const rt::Action& a : c.stunned.death)
            if (const auto* create = a.as<rt::op::Create>())
                for (const enemies::Creature& other : table)
                    if (&other != &c && other.normal.object == create->object.name) return &other;
        return nullptr;
    };
    for (const enemies::Creature& c : table) {
        double later = 0;
        for (const enemies::Creature* next = rises_as(c); next && later < 1e6; next = rises_as(*next))
            later += next->normal.health;
        if (auto id = registry.find_object(c.normal.object)) foes[*id] = {c.normal.health_var, false, later};
        if (c.stunned.object.empty()) continue;
        if (auto id = registry.find_object(c.stunned.object)) foes[*id] = {c.stunned.health_var, true, later};
    }
    return foes;
}

// An enemy strike box or missile that the guard stops, near the hero.
constexpr double kThreatRange = 560;
constexpr double kAttackerRange = 900;
// A box that lies where a creature left it after its death strikes only a
// hero who walks into it, so only boxes near a creature that is attacking (or
// missiles on their way) count.
bool enemy_strike_near(World& world) {
    Instance* hero = world.first("saia1o");
    if (!hero) return false;
    // The creatures' normal forms, found once (every session registers the same ids).
    static const std::vector<rt::ObjectId> attackers = [&] {
        std::vector<rt::ObjectId> ids;
        for (const enemies::Creature& c : enemies::creature_table())
            if (auto id = world.registry().find_object(c.normal.object)) ids.push_back(*id);
        return ids;
    }();
    auto attacking_near = [&](const Instance& box) {
        for (const auto& inst : world.instances())
            if (inst->alive && inst->timeline != rt::kNoTimeline &&
                std::find(attackers.begin(), attackers.end(), inst->object) != attackers.end() &&
                std::fabs(inst->x - box.x) < kAttackerRange)
                return true;
        return false;
    };
    for (const enemies::EnemyBox& row : enemies::enemy_boxes()) {
        if (!row.blockable) continue;
        bool near = false;
        world.each(row.object, [&](Instance& box) {
            near = near || (std::fabs(box.x - hero->x) < kThreatRange && (box.speed != 0 || attacking_near(box)));
        });
        if (near) return true;
    }
    return false;
}

// ---- moves ------------------------------------------------------------------

// A move: fingers held for a number of steps, then, for strikes and magic,
// hands off until the hero can strike again.
struct Move {
    const char* name;
    const char* button;  // the button it needs ("" none)
    int finger;
    int hold;                  // steps with the finger down (0: no finger)
    bool wait_until_ready;     // after the hold, wait for the strike to end
    bool until_clear = false;  // go on holding while enemy strikes are near
};

constexpr int kMoveSteps = 6;
constexpr int kMaxWait = 45;
constexpr int kClearSteps = 4;  // steps without a strike near that end a guard held out

const Move kMoves[] = {
    {"walk right", "rasts", kWalkFinger, kMoveSteps, false},
    {"walk left", "chaps", kWalkFinger, kMoveSteps, false},
    {"face right", "rasts", kWalkFinger, 1, false},
    {"face left", "chaps", kWalkFinger, 1, false},
    {"wait", "", kWalkFinger, kMoveSteps, false},
    {"guard", "zarbdars", kGuardFinger, kMoveSteps, false},
    {"guard it out", "zarbdars", kGuardFinger, 2, false, true},
    {"light", "morabas", kStrikeFinger, 1, true},
    {"medium", "mosalass", kStrikeFinger, 1, true},
    {"circle", "dayeres", kStrikeFinger, 1, true},
    {"fire", "jachaojados", kStrikeFinger, 1, true},
    {"thunder", "jaraads", kStrikeFinger, 1, true},
    {"earth", "jazamins", kStrikeFinger, 1, true},
    {"five strikes", "panjkobs", kStrikeFinger, 1, true},
    {"dash", "savahs", kStrikeFinger, 1, true},
    {"spin", "charcahrs", kStrikeFinger, 1, true},
    {"health potion", "khonezs", kStrikeFinger, 1, true},
    {"magic potion", "jadoezs", kStrikeFinger, 1, true},
    {"rage", "rages", kStrikeFinger, 1, true},
};

// Something to step: the game itself or a copy of it.
using Stepper = std::function<void(const Hand&)>;

// Plays a move; returns the steps it took. A walking finger stays down from
// one walking move to the next, so that the hero keeps walking.
int play_move(World& world, const rt::Registry& registry, const Move& move, const Stepper& step) {
    const Hand hand = *move.button ? with(Hand{}, move.finger, button_point(registry, move.button)) : Hand{};
    int steps = 0;
    for (int i = 0; i < move.hold; ++i, ++steps) step(hand);
    if (move.until_clear) {
        for (int clear = 0; clear < kClearSteps && steps < kMaxWait; ++steps) {
            clear = enemy_strike_near(world) ? 0 : clear + 1;
            step(hand);
        }
    }
    if (!move.wait_until_ready) return steps;
    step(Hand{});
    ++steps;
    for (int i = 0; i < kMaxWait && !hero_ready(world); ++i, ++steps) step(Hand{});
    return steps;
}

// ---- judging a state ------------------------------------------------------------

class Judge {
public:
    explicit Judge(const rt::Registry& registry) : foes_(foes_of(registry)) {}

    // How well off the hero is: alive, healthy, far on, with few foes left.
    // way_weight grows while the hero makes no headway, so that he takes a
    // blow rather than stand still for ever.
    double value(World& world, const std::string& room, bool seek_death, double way_weight) const {
        const double hp = world.global("hp");
        if (world.room().name != room) {
            if (world.room().name == "roomgameover") return seek_death ? 1e9 : -1e9;
            return seek_death ? -1e6 : 1e6 + hp * 10;
        }
        Instance* hero = world.first("saia1o");
        if (!hero || hp < 0) return seek_death ? 1e9 : -1e9;
        if (seek_death) return -hp * 100 + hero->x;
        double v = health_value(hp) + kMagic * std::min(world.global("jado"), 100.0) + hero->x * way_weight;
        for (const auto& inst : world.instances()) {
            if (!inst->alive) continue;
            auto foe = foes_.find(inst->object);
            if (foe == foes_.end()) continue;
            const double health = foe->second.health_var.empty() ? 0 : std::max(0.0, inst->get(foe->second.health_var));
            v -= foe->second.stunned ? kStunnedFoe + kStunnedHealth * health : kFoe + kFoeHealth * health;
            if (foe->second.later > 0) v -= kFoe + kFoeHealth * foe->second.later;
        }
        return v;
    }

    std::string describe(World& world) const {
        std::string out;
        for (const auto& inst : world.instances()) {
            if (!inst->alive) continue;
            auto foe = foes_.find(inst->object);
            if (foe == foes_.end()) continue;
            out += ' ' + world.registry().kind(inst->object).name + '@' + std::to_string(static_cast<int>(inst->x)) +
                   ':' + rt::format_number(foe->second.health_var.empty() ? 0 : inst->get(foe->second.health_var));
            if (inst->timeline != rt::kNoTimeline) out += '/' + world.registry().timeline_name(inst->timeline);
        }
        return out;
    }

    // A foe on its feet with its attack running, within range of the hero.
    bool attacking_near(World& world, const Instance& hero, double range) const {
        for (const auto& inst : world.instances()) {
            if (!inst->alive || inst->timeline == rt::kNoTimeline) continue;
            auto foe = foes_.find(inst->object);
            if (foe != foes_.end() && !foe->second.stunned && std::fabs(inst->x - hero.x) < range) return true;
        }
        return false;
    }

    int foes_standing(World& world) const {
        int n = 0;
        for (const auto& inst : world.instances())
            if (inst->alive && foes_.count(inst->object)) ++n;
        return n;
    }

private:
    // Health counts for more the less of it is left: at full health a bite of
    // 10 weighs as much as 300 pixels of the way, below 30 as much as 600.
    static double health_value(double hp) {
        hp = std::min(hp, 100.0);
        return 60 * std::min(hp, 30.0) + 40 * std::clamp(hp - 30, 0.0, 30.0) + 30 * std::max(hp - 60, 0.0);
    }
    static constexpr double kMagic = 6;
    // A stunned foe, whatever its health, weighs less than any foe on its feet.
    static constexpr double kFoe = 1500, kFoeHealth = 30, kStunnedFoe = 300, kStunnedHealth = 5;
    std::map<rt::ObjectId, Foe> foes_;
};

// ---- the player ---------------------------------------------------------------------

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

class Player {
public:
    Player(Game& game, const Plan& plan)
        : game_(game), plan_(plan), judge_(game.registry()), trace_(std::getenv("DUSKBLADE_BOT_TRACE") != nullptr) {}

    Outcome run() {
        Outcome out;
        visits_ = {{game_.world().room().name, 0, 0}};
        while (true) {
            World& world = game_.world();
            if (world.room().name != visits_.back().room) {
                visits_.push_back({world.room().name, game_.steps(), 0});
                if (visits_.back().room == "roomgameover") {
                    if (!seeking_death_before()) {
                        if (!fail(out, "the hero died", 0)) return out;
                        continue;
                    }
                    died_at_ = game_.steps();
                }
            }
            const std::string& room = visits_.back().room;
            if (room == plan_.end_room) {
                for (int i = 0; i < kEndSteps; ++i) game_.step(Hand{});
                out.ok = true;
                return out;
            }
            if (world.outbox().quit_asked()) {
                out.message = "the game ended in " + room;
                return out;
            }
            if (world.global("hp") < 0 && !seeking_death() && world.first("samargo")) {
                if (!fail(out, "the hero died in " + room, 0)) return out;
                continue;
            }
            if (game_.steps() - visits_.back().entered > kRoomLimit) {
                // Replays from the room's start, or from further back once that failed.
                if (!fail(out, "room " + room + " did not end", game_.steps() - visits_.back().entered)) return out;
                continue;
            }
            act();
        }
    }

private:
    static constexpr int kEndSteps = 30;
    static constexpr long kRoomLimit = 9000;  // five minutes of play
    static constexpr int kLookahead = 80;     // steps judged after the start of a move
    static constexpr long kFirstBack = 120;
    static constexpr long kFurthestBack = 1200;

    // The room before the game-over screen was the one to die in.
    bool seeking_death_before() const {
        return !plan_.die_in.empty() && died_at_ < 0 && visits_.size() >= 2 &&
               visits_[visits_.size() - 2].room == plan_.die_in;
    }

    bool seeking_death() const {
        return !plan_.die_in.empty() && died_at_ < 0 && game_.world().room().name == plan_.die_in;
    }

    // Goes back before a failure and plays again with more shaken judgement.
    bool fail(Outcome& out, const std::string& why, long at_least) {
        ++out.failures;
        if (out.failures > plan_.max_failures) {
            out.message = why + " (gave up after " + std::to_string(plan_.max_failures) + " replays)";
            return false;
        }
        const long at = game_.steps();
        if (const char* path = std::getenv("DUSKBLADE_BOT_FAILED")) {
            std::ofstream file(path, std::ios::trunc);
            game_.write(file);
        }
        // The same failure again near the last one goes back further.
        back_ = (std::abs(at - last_failure_) < 2 * back_ + at_least) ? std::min(back_ * 2, kFurthestBack) : kFirstBack;
        back_ = std::max(back_, at_least);
        last_failure_ = at;
        ++variant_;
        shaken_until_ = at + kShakenSteps;
        const long to = std::max({safe_from_, at - back_, 0L});
        std::cerr << "bot: " << why << " at step " << at << "; replaying from step " << to << '\n';
        game_.rewind(to);
        if (died_at_ > to) died_at_ = -1;
        while (visits_.size() > 1 && visits_.back().entered > to) visits_.pop_back();
        return true;
    }

    void tap(Point p) {
        game_.step(with(Hand{}, kStrikeFinger, p));
        game_.step(Hand{});
        for (int i = 0; i < 3; ++i) game_.step(Hand{});
    }

    void act() {
        World& world = game_.world();
        const std::string& room = world.room().name;
        if (world.first("saia1o")) return fight();
        // Screens: tap what leads on.
        if (auto p = instance_point(world, "zuro")) return tap(*p);
        // A second tap on the skip button would start its wait over again.
        if (const rt::Instance* skip = world.first("skipo"); skip && skip->timeline == rt::kNoTimeline)
            if (auto p = instance_point(world, "skipo")) return tap(*p);
        if (world.first("pwaction1o")) {
            if (auto p = instance_point(world, "pwaction1o")) {
                game_.step(with(Hand{}, kStrikeFinger, *p));
                return;
            }
        }
        if (room == "roommeno") {
            if (auto p = instance_point(world, "marahelo")) return tap(*p);
        }
        if (world.first("level1o")) {
            if (died_at_ >= 0) {
                safe_from_ = game_.steps();
                if (auto p = instance_point(world, "loadkono")) return tap(*p);
            }
            if (auto p = instance_point(world, plan_.level_button)) return tap(*p);
        }
        if (room == "roomgameover") {
            if (auto p = instance_point(world, "back2o")) return tap(*p);
        }
        game_.step(Hand{});
    }

    void fight() {
        World& world = game_.world();
        if (!hero_ready(world)) return game_.step(Hand{});
        note_progress();
        const Move& move = pick_move();
        if (trace_)
            std::cerr << game_.steps() << ' ' << world.room().name << " hp " << world.global("hp") << " x "
                      << world.first("saia1o")->x << " facing " << world.first("saia1o")->facing << ' '
                      << world.registry().kind(world.first("saia1o")->object).name << ':'
                      << rt::get_field(world.registry(), *world.first("saia1o"), "sprite").value_or("?") << ' '
                      << move.name << " |" << judge_.describe(world) << '\n';
        const Stepper step = [this](const Hand& hand) { game_.step(hand); };
        play_move(world, game_.registry(), move, step);
        if (trace_ && game_.world().global("hp") != predicted_hp_)
            std::cerr << "bot: the copy foresaw hp " << predicted_hp_ << " after " << move.name << ", the game has "
                      << game_.world().global("hp") << '\n';
        // As the judgement assumed: guard while enemy strikes are near.
        for (int clear = 0, n = 0; clear < kClearSteps && n < kGuardOut && game_.world().first("saia1o"); ++n) {
            const Hand guard = guard_if_threatened(game_.world());
            clear = guard[kGuardFinger].down ? 0 : clear + 1;
            if (!guard[kGuardFinger].down) break;
            game_.step(guard);
        }
    }

    // Moves whose buttons are there, and the potions and rage only when low.
    bool worth_trying(World& world, const Move& move) const {
        if (*move.button && !button_ready(world, move.button)) return false;
        const std::string_view name = move.name;
        if (name == "health potion" || name == "rage") return world.global("hp") < kLow;
        if (name == "magic potion") return world.global("jado") < kLow;
        return true;
    }

    // Progress: the hero further on than ever in this room, or a foe fewer.
    void note_progress() {
        World& world = game_.world();
        const Instance* hero = world.first("saia1o");
        const int foes = judge_.foes_standing(world);
        if (world.room().name != progress_room_ || (hero && hero->x > furthest_ + kHeadway) || foes < foes_) {
            progress_room_ = world.room().name;
            furthest_ = hero ? hero->x : 0;
            foes_ = foes;
            progress_at_ = game_.steps();
        }
    }
    double way_weight() const {
        return 1 + std::min(kMostImpatience, static_cast<double>(game_.steps() - progress_at_) / kPatience);
    }

    // Tries every move that can be made now on a copy and keeps the best.
    const Move& pick_move() {
        World& world = game_.world();
        const std::string room = world.room().name;
        const bool death = seeking_death();
        const Move* best = &kMoves[0];
        const std::string& now = game_.snapshot();
        double best_value = -std::numeric_limits<double>::infinity();
        for (size_t m = 0; m < std::size(kMoves); ++m) {
            const Move& move = kMoves[m];
            if (!worth_trying(world, move)) continue;
            std::unique_ptr<World> copy = game_.fork(now);
            Hand was = game_.hand();
            int steps = 0;
            const Stepper step = [&](const Hand& hand) {
                step_copy(*copy, was, hand);
                ++steps;
            };
            play_move(*copy, game_.registry(), move, step);
            const double hp_after_move = copy->global("hp");
            while (steps < kLookahead && copy->room().name == room) step(guard_if_threatened(*copy));
            double v = judge_.value(*copy, room, death, way_weight());
            if (variant_ > 0 && game_.steps() < shaken_until_) {
                const std::uint64_t h = mix(static_cast<std::uint64_t>(game_.steps()) * 131 + m * 7 +
                                            static_cast<std::uint64_t>(variant_) * 1000003);
                v += static_cast<double>(h % 1000) / 1000.0 * kShake * std::min(variant_, 8);
            }
            if (trace_all_) std::cerr << "  " << move.name << " = " << v << '\n';
            if (v > best_value) {
                best_value = v;
                best = &move;
                predicted_hp_ = hp_after_move;
            }
        }
        return *best;
    }

    // After a move, the bot judges by what a cautious hero would do next:
    // guard while an enemy strike or missile is near, or a foe that is
    // attacking, else stand.
    Hand guard_if_threatened(World& world) {
        Instance* hero = world.first("saia1o");
        if (!hero || seeking_death() || !button_ready(world, "zarbdars")) return Hand{};
        if (enemy_strike_near(world)) return with(Hand{}, kGuardFinger, button_point(game_.registry(), "zarbdars"));
        return Hand{};
    }

    static constexpr int kGuardOut = 90;  // the longest guard held after a move
    static constexpr double kLow = 50;
    static constexpr double kHeadway = 50;
    static constexpr double kPatience = 300;
    static constexpr double kMostImpatience = 2;
    static constexpr double kShake = 150;
    static constexpr long kShakenSteps = 600;  // how long the judgement stays shaken after a failure

    Game& game_;
    const Plan& plan_;
    Judge judge_;
    bool trace_;
    bool trace_all_ = std::getenv("DUSKBLADE_BOT_TRACE") && std::string(std::getenv("DUSKBLADE_BOT_TRACE")) == "2";
    long died_at_ = -1;
    double predicted_hp_ = 0;  // the step of the wanted death, once it came
    int variant_ = 0;
    long back_ = kFirstBack;
    long last_failure_ = -100000;
    long safe_from_ = 0;  // never rewinds before this step (the load after the wanted death)
    long shaken_until_ = 0;
    std::vector<RoomVisit> visits_;  // the rooms of the game so far, with their entry steps
    std::string progress_room_;
    double furthest_ = 0;
    int foes_ = 0;
    long progress_at_ = 0;
};

}  // namespace

Outcome play(Game& game, const Plan& plan) { return Player(game, plan).run(); }

std::vector<RoomVisit> visits(const std::string& room, const std::vector<std::string>& prefix,
                              const std::vector<std::string>& recording, const std::filesystem::path& save_dir) {
    std::filesystem::remove_all(save_dir);
    std::filesystem::create_directories(save_dir);
    app::Session session(save_dir.string());
    session.start(room);
    World& world = session.world();
    const auto foes = foes_of(session.registry());
    std::ostringstream out, err;
    app::ScriptRunner runner(world, out, err);
    for (const std::string& line : prefix) runner.run_line(line, 0);
    std::vector<RoomVisit> seen{{world.room().name, 0, 0}};
    int most = -1;
    long steps = 0;
    replay_steps(runner, recording, [&] {
        ++steps;
        if (world.room().name != seen.back().room) {
            seen.push_back({world.room().name, steps, steps});
            most = -1;
        }
        const rt::View& v = world.view();
        int in_view = 0;
        for (const auto& inst : world.instances())
            if (inst->alive && foes.count(inst->object) && inst->x > v.x && inst->x < v.x + v.width) ++in_view;
        const Instance* hero = world.first("saia1o");
        if (hero && hero->visible && in_view > most) {
            most = in_view;
            seen.back().busiest = steps;
        }
    });
    std::filesystem::remove_all(save_dir);
    return seen;
}

}  // namespace bot
