// libFuzzer target for the settings file: a refused file leaves every setting
// at its built-in value; an accepted one holds only addresses that are safe
// to open, volumes from 0 to 100 and button settings in their ranges.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::Links links;
    app::Volumes volumes;
    app::Motion motion{false};
    input::ControlSettings controls;
    std::string error;
    const app::Links defaults;
    const app::Volumes default_volumes;
    if (!app::parse_links(text, links, error, &volumes, &motion, &controls)) {
        fuzz::check(links.messaging == defaults.messaging && links.photos == defaults.photos &&
                        links.weblog == defaults.weblog && volumes.music == default_volumes.music &&
                        volumes.effects == default_volumes.effects && motion.smooth == app::Motion{}.smooth &&
                        controls == input::ControlSettings{},
                    "a refused settings file changed a setting");
        fuzz::check(!error.empty() && error.find('\n') == std::string::npos, "a refusal is not one line");
        return 0;
    }
    for (const std::string* a : {&links.messaging, &links.photos, &links.weblog})
        fuzz::check(app::safe_web_address(*a), "an accepted address is not safe to open");
    fuzz::check(volumes.music >= 0 && volumes.music <= 100 && volumes.effects >= 0 && volumes.effects <= 100,
                "an accepted volume is out of range");
    fuzz::check(controls == input::bounded(controls), "an accepted button setting is out of range");
    return 0;
}
