// The bot with human limits: eyes that see the screen a little late, hands
// that press no faster than a person's, and a few plain rules between them.
#include "bot/human.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/script.h"
#include "app/session.h"
#include "bot/touches.h"
#include "enemies/creature.h"
#include "render/wind_ups.h"

namespace bot {

namespace {

using rt::Instance;
using rt::World;

// ---- the eyes: what one picture of the screen shows ---------------------------

enum class Kind { foe, stunned, missile };

struct Sight {
    Kind kind;
    double left, right, x, vx;
    double y, vy;
    double size;   // how much bigger its picture is than a snake's: bigger creatures reach further
    bool posed;    // it shows the picture that warns of its blow, or leans over
    bool strikes;  // a foe of a kind that strikes where it stands
    rt::ObjectId object;
};
using Scene = std::vector<Sight>;

class Eyes {
public:
    explicit Eyes(const rt::Registry& registry) : wind_ups_(render::wind_ups(registry)) {
        for (const enemies::Creature& c : enemies::creature_table()) {
            // A foe whose attack strikes where it stands (not one that only
            // shoots): its wind-up pose warns of a blow.
            // He knows its attack picture through the blow too, not only in
            // the wind-up; one without a picture of its own leans over.
            bool strikes = false;
            rt::SpriteId attack_picture = rt::kNoSprite;
            for (const render::WindUp& w : wind_ups_)
                if (w.attack == c.attack && !w.shoots) {
                    strikes = true;
                    if (w.sprite != rt::find_sprite(c.normal.sprite)) attack_picture = w.sprite;
                }
            for (rt::SoundId sound : warning_sounds(registry, c.attack)) warnings_.insert(sound);
            if (auto id = registry.find_object(c.normal.object)) seen_[*id] = {Kind::foe, strikes, attack_picture};
            if (c.stunned.object.empty()) continue;
            if (auto id = registry.find_object(c.stunned.object)) seen_[*id] = {Kind::stunned, false, rt::kNoSprite};
        }
        // The ring over a stunned creature says "finish me" wherever it
        // hangs, also over a stunned form that draws nothing of its own (the
        // first spider's head holder).
        if (auto id = registry.find_object("jadayere1o")) ring_ = *id;
        // The arrow and the dart: the enemy boxes are not drawn.
        for (const char* missile : {"tiro", "tiranko"})
            if (auto id = registry.find_object(missile)) seen_[*id] = {Kind::missile, false, rt::kNoSprite};
    }

    // Only what is drawn and inside the view: enemy boxes have no picture.
    Scene look(World& world) const {
        Scene scene, rings;
        const rt::View& v = world.view();
        for (const auto& inst : world.instances()) {
            if (!inst->alive || !inst->visible || inst->sprite == rt::kNoSprite) continue;
            if (inst->object == ring_ && in_view(v, inst->x, inst->x, inst->y))
                rings.push_back(
                    {Kind::stunned, inst->x, inst->x, inst->x, 0, inst->y, 0, 1, false, false, inst->object});
            auto it = seen_.find(inst->object);
            if (it == seen_.end()) continue;
            const rt::Box box = rt::collision_box(*inst);
            const double left = box.empty ? inst->x : box.left, right = box.empty ? inst->x : box.right;
            if (!in_view(v, left, right, inst->y)) continue;
            // It shows its attack picture from its wind-up through its blow;
            // one without a picture of its own leans over, far more than a
            // hit wobbles it. (The hand's pose after its groan is left out:
            // guarding through it, he never gets his strikes in.)
            const What& what = it->second;
            const bool posed =
                what.strikes && (what.attack_picture != rt::kNoSprite ? inst->sprite == what.attack_picture
                                                                      : std::fabs(inst->rotation) > 15);
            const double size = rt::sprite_def(inst->sprite).width / kSnakeWidth;
            scene.push_back({it->second.kind, left, right, inst->x, inst->x - inst->prev_x, inst->y,
                             inst->y - inst->prev_y, size, posed, it->second.strikes, inst->object});
        }
        // A ring with no stunned creature drawn under it hangs over one that
        // draws nothing of its own: the ring shows where to strike.
        for (const Sight& ring : rings) {
            const bool over_one = std::any_of(scene.begin(), scene.end(), [&](const Sight& s) {
                return s.kind == Kind::stunned && std::fabs(s.x - ring.x) < kRingReach;
            });
            if (!over_one) scene.push_back(ring);
        }
        return scene;
    }

    // Whether a sound just started is one that warns of a blow.
    bool warns(rt::SoundId sound) const { return warnings_.count(sound) != 0; }

private:
    static constexpr double kSnakeWidth = 220;
    static constexpr double kRingReach = 300;  // a ring hangs this near its creature at most
    static bool in_view(const rt::View& v, double left, double right, double y) {
        return right >= v.x && left <= v.x + v.width && y >= v.y && y <= v.y + v.height + 200;
    }
    static bool lays_box(const rt::Action& a) {
        const auto* create = a.as<rt::op::Create>();
        return create && create->object.name.rfind("enemyasar", 0) == 0;
    }
    // The sounds an attack plays at moments that lay no boxes: its cries
    // before the blow.
    static std::vector<rt::SoundId> warning_sounds(const rt::Registry& registry, const std::string& attack) {
        std::vector<rt::SoundId> out;
        const auto id = attack.empty() ? std::nullopt : registry.find_timeline(attack);
        if (!id) return out;
        for (const rt::Moment& m : registry.timeline_def(*id).moments) {
            bool strikes = false;
            for (const rt::Action& a : m.actions) strikes = strikes || lays_box(a) || a.as<rt::op::Call>() != nullptr;
            if (strikes) continue;
            for (const rt::Action& a : m.actions)
                if (const auto* play = a.as<rt::op::Play>())
                    if (const rt::SoundId sound = rt::find_sound(play->sound.name); sound != rt::kNoSound)
                        out.push_back(sound);
        }
        return out;
    }
    std::set<rt::SoundId> warnings_;
    struct What {
        Kind kind;
        bool strikes;                 // it strikes where it stands
        rt::SpriteId attack_picture;  // what it shows as it strikes (none: it leans over instead)
    };
    const std::vector<render::WindUp>& wind_ups_;
    std::map<rt::ObjectId, What> seen_;
    rt::ObjectId ring_ = -1;  // the stun ring
};

// The gap between the hero's middle and the near side of a sight: negative
// behind him (to his left), positive ahead (to his right).
double gap(const Sight& s, double hero_x) {
    if (s.left > hero_x) return s.left - hero_x;
    if (s.right < hero_x) return s.right - hero_x;
    return 0;
}

std::uint64_t next(std::uint64_t& state) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
}

// ---- the hands and the rules ----------------------------------------------------

class Human {
public:
    Human(Game& game, std::uint64_t seed) : game_(game), eyes_(game.registry()), random_(seed * 2654435761ull + 1) {
        next(random_);
    }

    void step() {
        World& world = game_.world();
        past_.push_back(eyes_.look(world));
        for (rt::SoundId sound : world.sounds().take_started())
            if (eyes_.warns(sound)) heard_ = t_;
        if (past_.size() > kMemory) past_.pop_front();
        Hand want = decide(world);
        // A finger that comes down (or moves to another button) is a press.
        Hand hand = game_.hand();
        for (size_t f = 0; f < hand.size(); ++f) {
            const Finger& was = hand[f];
            const Finger& now = want[f];
            const bool press = now.down && (!was.down || was.gx != now.gx || was.gy != now.gy);
            if (press && t_ - last_press_ < kPressGap) continue;
            if (press) last_press_ = t_;
            hand[f] = now;
        }
        if (trace_ && (t_ % 15 == 0 || std::getenv("DUSKBLADE_BOT_TRACE")[0] == '3')) {
            const Instance* hero = world.first("saia1o");
            std::cerr << t_ << ' ' << world.room().name << " hp " << world.global("hp") << " x "
                      << (hero ? hero->x : -1) << " calm " << last_calm_ << " view " << world.view().x << " cam "
                      << (world.first("sador1o") ? world.first("sador1o")->x : -1) << " R "
                      << (world.first("sarasto") ? world.first("sarasto")->x : -1) << " sprite "
                      << (hero ? hero->sprite : -1) << " sees " << past_.back().size() << " fingers";
            for (const Finger& f : hand) std::cerr << ' ' << (f.down ? "D" : "-");
            if (hero && std::getenv("DUSKBLADE_BOT_TRACE")[0] >= '2')
                for (const auto& inst : world.instances())
                    if (inst->alive && std::fabs(inst->x - hero->x) < 500 && inst->sprite != rt::kNoSprite)
                        std::cerr << ' ' << world.registry().kind(inst->object).name << '@' << inst->x
                                  << (inst->visible ? "" : "(hidden)");
            std::cerr << '\n';
        }
        game_.step(hand);
        ++t_;
    }

private:
    static constexpr size_t kMemory = 120;
    static constexpr double kThreatGap = 480;   // a foe that stirs this close may be coming for him
    static constexpr double kMissileGap = 650;  // a hanging dart this close
    static constexpr double kMissileLead = 6;   // steps before an arrow or dart arrives that he raises his guard
    static constexpr int kMissileHold = 2;      // and the steps he holds it after he last saw it coming
    static constexpr double kReach = 230;       // the light and medium strikes reach this far ahead
    static constexpr double kCloseReach = 200;
    static constexpr double kStingGap = 120;     // a stinging flier this close is about to touch him
    static constexpr double kStingHeight = 150;  // and this near his height
    static constexpr long kStuckSteps = 150;     // walking this long without headway, he tries something else
    static bool snake_sized(const Sight& s) { return s.strikes && s.size > 0.8 && s.size < 1.05; }
    static constexpr double kCircleReach = 110;
    static constexpr double kFireFrom = 300, kFireTo = 750;
    static constexpr double kFireMagic = 40;
    static constexpr double kFiveStrikesMagic = 45;
    static constexpr int kGuardAfter = 10;  // steps the guard is held after the last threat seen
    static constexpr size_t kCalm = 90;     // a foe not seen to stir for this long is asleep
    static constexpr double kLowHealth = 35;
    static constexpr size_t kStrikeWindow = 40;  // steps after a foe's stirring in which he strikes
    static constexpr size_t kStrikeCommit = 32;  // a strike's steps without the guard, and some to spare
    static constexpr double kSameFoe = 350;      // px: a foe seen this near where one is now is that one
    static constexpr size_t kShortestCalm = 40;  // shorter pauses between stirrings are not its rest
    static constexpr size_t kCalmsKept = 3;      // the calms of a kind he keeps in mind
    static constexpr long kCryGuard = 24;        // steps after a cry that he keeps his guard up

    // Steps of delay for this look: a reaction time, a little more or less slow.
    size_t delay() { return kReactSteps + static_cast<size_t>(next(random_) % 3); }

    // Whether a foe stirs (winds up, or moves toward the hero) in a scene.
    static bool stirs(const Sight& s, double hx) {
        const bool toward = std::fabs(s.vx) > 2 && s.vx * (hx - s.x) > 0;
        // A foe that never strikes (a patrolling fly) is struck as it comes.
        return s.kind == Kind::foe && s.strikes && (s.posed || toward);
    }

    Hand decide(World& world) {
        Instance* hero = world.first("saia1o");
        if (!hero || !hero->visible || past_.size() <= kReactSteps) return Hand{};
        const rt::Registry& registry = game_.registry();
        const double hx = hero->x;
        const size_t lag = delay();
        const size_t now = past_.size() > lag ? past_.size() - 1 - lag : 0;  // what he has taken in by now
        const Scene& scene = past_[now];
        const Sight* foe = nullptr;      // the nearest foe on its feet
        const Sight* stunned = nullptr;  // the nearest stunned one
        const Sight* idle = nullptr;     // the nearest foe that never strikes
        bool threat = false;
        bool missile = false;  // one in flight about to reach him
        for (const Sight& s : scene) {
            const double g = gap(s, hx);
            if (s.kind == Kind::missile) {
                // A dart hanging near may fly at him at any moment. One in
                // flight toward him he meets with the guard when he judges it
                // about to arrive, from where he saw it a reaction time ago.
                if (std::fabs(s.vx) < 1) {
                    threat = threat || std::fabs(g) < kMissileGap;
                } else if (s.vx * (hx - s.x) > 0) {
                    const double arrives = std::fabs(g) / std::fabs(s.vx) - static_cast<double>(lag);
                    missile = missile || arrives < kMissileLead;
                }
                continue;
            }
            // A foe that never strikes but stings at its touch (a patrolling
            // fly) and is about to reach him at his height: he guards while
            // it goes through. He does not go after it.
            if (s.kind == Kind::foe && !s.strikes) {
                const bool flying = std::fabs(s.vx) + std::fabs(s.vy) > 1;
                if (flying && std::fabs(s.y - hero->y) < kStingHeight && std::fabs(g) < kStingGap) threat = true;
                if (!idle || std::fabs(g) < std::fabs(gap(*idle, hx))) idle = &s;
                continue;
            }
            const Sight*& nearest = s.kind == Kind::foe ? foe : stunned;
            if (!nearest || std::fabs(g) < std::fabs(gap(*nearest, hx))) nearest = &s;
            if (stirs(s, hx) && std::fabs(g) < kThreatGap * std::max(1.0, s.size)) threat = true;
        }
        // A foe that never strikes is fought only when no other is about,
        // or when it is the nearer and in reach.
        if (idle && (!foe || std::fabs(gap(*idle, hx)) < std::min(kCloseReach, std::fabs(gap(*foe, hx))))) foe = idle;
        // Steps since a foe near last stirred, as he saw it: a foe that has
        // just come to rest, or is drawing back, gives a window to strike;
        // one that has stood calm for long may soon come again. A strike
        // takes him some 22 steps without his guard.
        size_t calm_for = 0;
        const Sight* stirring = nullptr;
        for (size_t i = now + 1; i-- > 0 && !stirring && calm_for <= kCalm;) {
            for (const Sight& x : past_[i]) {
                // The foe before him, as it moved about: the same kind, near where it is now.
                const bool same = !foe || (x.object == foe->object && std::fabs(x.x - foe->x) < kSameFoe);
                if (same && stirs(x, hx) && std::fabs(gap(x, hx)) < kThreatGap * std::max(1.0, x.size) + 300)
                    stirring = &x;
            }
            if (!stirring) ++calm_for;
        }
        const bool awake = stirring != nullptr;
        last_calm_ = static_cast<long>(calm_for) * (awake ? 1 : -1);
        // He learns each kind's rhythm: the shortest of the last few calms he
        // has seen it keep between two stirrings (one odd short pause does not
        // stay with him for good), and strikes only early enough in a calm.
        if (awake && calm_for == 0 && calm_before_ >= kShortestCalm) {
            std::deque<size_t>& seen = calms_[stirring->object];
            seen.push_back(calm_before_);
            if (seen.size() > kCalmsKept) seen.pop_front();
        }
        calm_before_ = awake ? calm_for : 0;
        size_t window = kStrikeWindow;
        if (awake)
            if (auto it = calms_.find(stirring->object); it != calms_.end()) {
                const size_t shortest = *std::min_element(it->second.begin(), it->second.end());
                window = std::min(window, shortest > kStrikeCommit ? shortest - kStrikeCommit : 0);
            }
        const bool drawing_back = awake && calm_for > 0 && calm_for <= window;
        const bool foe_near = foe && std::fabs(gap(*foe, hx)) < kThreatGap * std::max(1.0, foe->size);
        const bool wary = awake && foe_near && !drawing_back;
        // A cry heard a reaction time ago, with a foe that strikes in sight.
        const bool cried = heard_ >= 0 && t_ - heard_ >= static_cast<long>(lag) && t_ - heard_ < kCryGuard;
        if (cried && foe && foe->strikes && std::fabs(gap(*foe, hx)) < kThreatGap * std::max(1.0, foe->size))
            threat = true;
        if (threat) guard_until_ = t_ + kGuardAfter;
        if (missile) guard_until_ = std::max(guard_until_, t_ + kMissileHold);
        const bool ready = hero_ready(world);
        auto press = [&](const char* button, int finger) {
            return with(Hand{}, finger, button_point(registry, button));
        };
        const bool can_guard = button_ready(world, "zarbdars");
        // Under threat mid-strike, he strikes no more and waits for his guard.
        if (t_ < guard_until_ || wary) return can_guard ? press("zarbdars", kGuardFinger) : Hand{};
        if (!ready) return Hand{};
        if (world.global("hp") < kLowHealth && button_ready(world, "khonezs")) return press("khonezs", kStrikeFinger);
        const double facing = hero->facing;
        // Finish a stunned foe within reach, else go to it.
        if (stunned && !wary) {
            const double g = gap(*stunned, hx);
            if (g * facing >= 0 && std::fabs(g) < kCircleReach && button_ready(world, "dayeres"))
                return press("dayeres", kStrikeFinger);
            // A foe nearer by that never strikes (a head that only wobbles)
            // does not keep him from the ring.
            if (std::fabs(g) < kThreatGap && (!foe || !foe->strikes || std::fabs(gap(*foe, hx)) > std::fabs(g)))
                return press(g > 0 ? "rasts" : "chaps", kWalkFinger);
        }
        if (foe) {
            const double g = gap(*foe, hx);
            // A foe of a snake's size that bites is struck from as far as the
            // strike reaches; others from closer in, where all its boxes land.
            if (std::fabs(g) < (snake_sized(*foe) ? kReach : kCloseReach)) {
                if (g * facing < 0) return press(g > 0 ? "rasts" : "chaps", kWalkFinger);
                // A big foe is worth the magic of five strikes.
                if (foe->size > 1.2 && world.global("jado") >= kFiveStrikesMagic && button_ready(world, "panjkobs") &&
                    next(random_) % 2 == 0)
                    return press("panjkobs", kStrikeFinger);
                const bool medium = next(random_) % 2 == 0 && button_ready(world, "mosalass");
                return press(medium ? "mosalass" : "morabas", kStrikeFinger);
            }
            if (g > kFireFrom && g < kFireTo && facing > 0 && world.global("jado") >= kFireMagic &&
                button_ready(world, "jachaojados") && next(random_) % 2 == 0)
                return press("jachaojados", kStrikeFinger);
            if (g < 0 && foe->strikes) return press("chaps", kWalkFinger);
        }
        // Walking on without getting anywhere (something lies across the way):
        // he tries the dash.
        if (hx > furthest_ + 1) furthest_ = hx, furthest_at_ = t_;
        if (t_ - furthest_at_ > kStuckSteps && button_ready(world, "savahs") && facing > 0) {
            furthest_at_ = t_;
            return press("savahs", kStrikeFinger);
        }
        return press("rasts", kWalkFinger);
    }

    Game& game_;
    Eyes eyes_;
    std::uint64_t random_;
    std::deque<Scene> past_;
    long t_ = 0;
    long last_press_ = -100;
    long guard_until_ = -1;
    long heard_ = -1;         // when he last heard a cry that warns of a blow
    double furthest_ = -1e9;  // the furthest right he has got, and when
    long furthest_at_ = 0;
    long last_calm_ = 0;                                // for the trace
    size_t calm_before_ = 0;                            // the calm seen in the last look
    std::map<rt::ObjectId, std::deque<size_t>> calms_;  // the last calms seen, by kind of foe
    bool trace_ = std::getenv("DUSKBLADE_BOT_TRACE") != nullptr;
};

}  // namespace

HumanRun play_human(Game& game, std::uint64_t seed, const std::vector<std::string>& rooms, long limit) {
    Human human(game, seed);
    HumanRun run;
    auto in_list = [&](const std::string& room) { return std::find(rooms.begin(), rooms.end(), room) != rooms.end(); };
    for (long t = 0; t < limit; ++t) {
        World& world = game.world();
        const std::string room = world.room().name;
        run.ended_in = room;
        run.hp = world.global("hp");
        run.steps = t;
        if (!in_list(room)) {
            run.won = room != "roomgameover" && run.hp >= 0;
            return run;
        }
        if (run.hp < 0) return run;
        human.step();
    }
    return run;
}

std::vector<Entrance> entrances(const std::vector<std::string>& recording, const std::filesystem::path& save_dir) {
    std::filesystem::remove_all(save_dir);
    std::filesystem::create_directories(save_dir);
    std::vector<Entrance> out;
    {
        app::Session session(save_dir.string());
        session.start();
        World& world = session.world();
        std::ostringstream sink, err;
        app::ScriptRunner runner(world, sink, err);
        std::string room = world.room().name;
        replay_steps(runner, recording, [&] {
            if (world.room().name == room) return;
            room = world.room().name;
            const bool first = std::none_of(out.begin(), out.end(), [&](const Entrance& e) { return e.room == room; });
            if (first && world.first("saia1o")) out.push_back({room, world.global("hp"), world.global("jado")});
        });
    }
    std::filesystem::remove_all(save_dir);
    return out;
}

}  // namespace bot
