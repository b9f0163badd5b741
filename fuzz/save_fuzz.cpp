// libFuzzer target for the save loader: a refused save changes nothing in the
// running game; an accepted one plays 60 steps and its state saves and loads
// again, to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "runtime/save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::World& world = fuzz::fresh_world();
    const std::string before = rt::SaveCodec::encode(world);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!world.load_text(text)) {
        fuzz::check(rt::SaveCodec::encode(world) == before, "a refused save changed the game");
        return 0;
    }
    for (int i = 0; i < 60; ++i) world.step();
    std::string saved, error;
    fuzz::check(rt::SaveCodec::encode(world, saved, error),
                "an accepted save played into a state that cannot be saved");
    rt::World again(world.registry());
    fuzz::check(rt::SaveCodec::decode(saved, again, error), "an accepted save, played on, does not load again");
    fuzz::check(rt::SaveCodec::encode(again) == saved, "a save loaded again reads differently");
    return 0;
}
