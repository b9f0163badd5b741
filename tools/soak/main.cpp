// duskblade_soak: plays random touches across every room for a number of
// steps and checks, as it goes, that the state stays finite, that every
// state saves and loads again, and that the loaded state, played on for a few
// steps with the same touches beside the one it was saved from, goes the same
// way: their dumps are compared step by step. Built with the sanitizers (the debug preset),
// it is a long search for crashes and undefined behaviour; CI runs it briefly.
//
//   duskblade_soak [--steps N] [--seed S]     (defaults: 20000 steps, seed 1)
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/dump.h"
#include "app/session.h"
#include "runtime/save.h"

namespace {

// How the fingers behave, per step: a finger that is up goes down with the
// first chance, one that is down lifts with the second; half the touches land
// on a button, the others anywhere on the screen.
constexpr double kPress = 0.08;
constexpr double kLift = 0.12;
constexpr double kOnButton = 0.5;
constexpr int kCheckEvery = 50;   // steps between the save-and-load checks
constexpr int kCompareSteps = 3;  // steps that a loaded state plays beside the original

struct Random {
    std::uint64_t state;
    double next() {  // [0, 1)
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
};

bool parse_count(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return *text && *end == '\0' && out >= 0;
}

// The state's dump without its step count, which a loaded world starts anew.
std::string state_of(const rt::World& world) {
    std::string dump = app::dump_json(world);
    const size_t at = dump.find("\"steps\"");
    return dump.erase(at, dump.find('\n', at) - at);
}

// Every number of every instance is finite, the state saves, and the save
// loads into `again`, a world whose dump is the state's.
bool healthy(const rt::World& world, rt::World& again, std::string& why) {
    for (const auto& inst : world.instances())
        if (inst->alive &&
            !(std::isfinite(inst->x) && std::isfinite(inst->y) && std::isfinite(inst->vx) && std::isfinite(inst->vy))) {
            why = world.kind_of(*inst).name + " is not at a finite place or speed";
            return false;
        }
    std::string text, error;
    if (!rt::SaveCodec::encode(world, text, error)) {
        why = "cannot save: " + error;
        return false;
    }
    if (!again.load_text(text)) {
        why = "its save does not load: " + again.last_save_error();
        return false;
    }
    if (state_of(again) != state_of(world)) {
        why = "its save loads as a different state";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long steps = 20000, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--steps" || a == "--seed") && i + 1 < argc &&
            parse_count(argv[i + 1], a == "--steps" ? steps : seed)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: duskblade_soak [--steps N] [--seed S]\n");
            return 2;
        }
    }
    const auto dir = std::filesystem::temp_directory_path() / ("duskblade-soak-" + std::to_string(::getpid()));
    app::Session session(dir.string());
    rt::World& world = session.world();
    const auto& rooms = session.registry().rooms();
    const auto& buttons = session.registry().buttons();
    Random random{static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1};
    const long per_room = std::max(1L, steps / static_cast<long>(rooms.size() + 1));
    long done = 0, checks = 0, since_load = 0;
    size_t room = 0;
    bool down[rt::kTouchPoints] = {};
    // The state last saved and loaded, played on beside the original.
    std::unique_ptr<rt::World> copy;
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "soak: step %ld in room %s: %s\n", done, world.room().name.c_str(), why.c_str());
        std::filesystem::remove_all(dir);
        return 1;
    };
    while (done < steps) {
        // Each room in turn, the test room last; the game may move on by itself.
        const std::string name = room < rooms.size() ? rooms[room].name : "arena";
        room = (room + 1) % (rooms.size() + 1);
        world.global("hp") = 100;
        world.global("jado") = 100;
        world.enter_room(name);
        copy.reset();  // a room entered from outside the game is no state of its own
        for (long s = 0; s < per_room && done < steps; ++s, ++done) {
            auto touch = [&](int p, bool held, double gx, double gy) {
                world.set_touch(p, held, gx, gy);
                if (copy) copy->set_touch(p, held, gx, gy);
            };
            // Every finger is up in the step before a check, so that the
            // loaded state, which holds no touches, takes the same input after.
            const bool checking = done % kCheckEvery == 0;
            for (int p = 0; p < rt::kTouchPoints; ++p) {
                if (checking) {
                    touch(p, false, 0, 0);
                    down[p] = false;
                } else if (!down[p] && random.next() < kPress) {
                    double gx = random.next() * world.view().width, gy = random.next() * world.view().height;
                    if (!buttons.empty() && random.next() < kOnButton) {
                        const rt::ButtonDef& b =
                            buttons[static_cast<size_t>(random.next() * static_cast<double>(buttons.size()))];
                        const rt::SpriteId sprite = rt::find_sprite(b.sprite);
                        if (sprite != rt::kNoSprite) {
                            gx = b.x + rt::sprite_def(sprite).width / 2.0;
                            gy = b.y + rt::sprite_def(sprite).height / 2.0;
                        }
                    }
                    touch(p, true, gx, gy);
                    down[p] = true;
                } else if (down[p] && random.next() < kLift) {
                    touch(p, false, 0, 0);
                    down[p] = false;
                }
            }
            world.step();
            if (copy) {
                copy->step();
                if (state_of(*copy) != state_of(world))
                    return fail("the state loaded " + std::to_string(since_load + 1) +
                                " steps ago went another way than the one it was saved from");
                if (++since_load == kCompareSteps) copy.reset();
            }
            if (checking) {
                std::string why;
                ++checks;
                copy = std::make_unique<rt::World>(session.registry());
                copy->set_save_store(&session.store());
                since_load = 0;
                if (!healthy(world, *copy, why)) return fail(why);
            }
        }
    }
    std::filesystem::remove_all(dir);
    std::printf("soak: %ld steps over %zu rooms, %ld states saved and loaded again\n", done, rooms.size() + 1, checks);
    return 0;
}
