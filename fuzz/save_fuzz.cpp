// libFuzzer target for the save loader: a refused save changes nothing in the
// running game; an accepted one loads to a state that saves and loads again to
// the same state, and that, played on for 60 steps, still saves to a text that
// the loader takes.
//
// Built twice. duskblade_fuzz_save takes each input as it stands, so the
// checksum refuses nearly every mutation: it tries the first lines and the
// checksum itself. duskblade_fuzz_save_sealed (FUZZ_RESEAL) puts the right
// checksum on each input before the loader reads it, so that the mutations
// reach the lines under it.
//
// With DUSKBLADE_FUZZ_SEEDS=DIR in the environment, the target instead plays
// the whole-game recording and writes a slot of every room it passes through
// into DIR (the state halfway through the room), and one of every other room
// of the game after two seconds in it, then ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dump.h"
#include "app/script.h"
#include "fuzz_support.h"
#include "runtime/save.h"

namespace {

#ifdef FUZZ_RESEAL
// The input with its second line made the checksum of the lines after it.
std::string resealed(std::string_view text) {
    const size_t first = text.find('\n');
    const size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    if (second == std::string_view::npos) return std::string(text);
    std::string out = rt::SaveCodec::seal(text.substr(second + 1));
    // The first line as the input has it, so that the format line is fuzzed too.
    return std::string(text.substr(0, first)) + out.substr(out.find('\n'));
}
#endif

// Plays the recording (its path and its list of rooms with the steps at which
// each was entered and left), writing ROOM.sav halfway through each room.
void make_seeds(const char* directory) {
    const std::string recording = std::string(DUSKBLADE_RECORDINGS) + "/whole_game.txt";
    std::ifstream rooms(recording + ".rooms"), script(recording);
    struct Span {
        std::string room;
        long middle;
    };
    std::vector<Span> spans;
    std::string room;
    long entered = 0, left = 0;
    while (rooms >> room >> entered >> left) spans.push_back({room, (entered + left) / 2});
    rt::World& world = fuzz::fresh_world();
    world.enter_room(fuzz::session().registry().rooms().front().name);  // where the recording begins
    std::ostringstream out, err;
    app::ScriptRunner runner(world, out, err);
    std::string line;
    size_t next = 0, played = 0;
    int number = 0;
    while (next < spans.size() && std::getline(script, line)) {
        if (runner.run_line(line, ++number) != app::kScriptOk) break;
        while (next < spans.size() && runner.steps_run() >= spans[next].middle) {
            if (world.room().name == spans[next].room) {
                std::ofstream(std::string(directory) + "/" + spans[next].room + ".sav", std::ios::binary)
                    << rt::SaveCodec::encode(world);
                ++played;
            }
            ++next;
        }
    }
    // The rooms that the recording does not pass through: entered and played
    // for two seconds without a touch.
    size_t others = 0;
    for (const rt::RoomDef& def : fuzz::session().registry().rooms()) {
        const std::string path = std::string(directory) + "/" + def.name + ".sav";
        if (std::ifstream(path)) continue;
        rt::World& fresh = fuzz::fresh_world();
        fresh.enter_room(def.name);
        for (int i = 0; i < 60; ++i) fresh.step();
        std::ofstream(path, std::ios::binary) << rt::SaveCodec::encode(fresh);
        ++others;
    }
    std::fprintf(stderr, "wrote into %s the slots of %zu rooms played by the recording and %zu rooms entered\n",
                 directory, played, others);
    std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("DUSKBLADE_FUZZ_SEEDS"); seeds && *seeds) make_seeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::World& world = fuzz::fresh_world();
    const std::string before = rt::SaveCodec::encode(world);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
#ifdef FUZZ_RESEAL
    const std::string text = resealed(input);
#else
    const std::string_view text = input;
#endif
    if (!world.load_text(text)) {
        fuzz::check(rt::SaveCodec::encode(world) == before, "a refused save changed the game");
        return 0;
    }
    // A save and a load give back the state as it was, field for field.
    std::string saved, error;
    fuzz::check(rt::SaveCodec::encode_checked(world, saved, error), "an accepted save does not save again");
    rt::World again(world.registry());
    fuzz::check(rt::SaveCodec::decode(saved, again, error), "a save of an accepted save does not load");
    fuzz::check(app::dump_json(again) == app::dump_json(world), "a save and a load changed the state");
    fuzz::check(rt::SaveCodec::encode(again) == saved, "a save loaded again reads differently");
    // Played on, the state still makes a save that the game takes.
    for (int i = 0; i < 60; ++i) world.step();
    fuzz::check(rt::SaveCodec::encode_checked(world, saved, error),
                "an accepted save played into a state that cannot be saved");
    return 0;
}
