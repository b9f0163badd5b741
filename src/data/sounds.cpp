// Every sound of the game with the length of one play in steps (30 a second).
// The synthesizer makes each from its name; these lengths decide when a sound
// counts as playing, with or without an audio device.
#include "runtime/sounds.h"

namespace rt {

const std::vector<SoundDef>& shared_sound_rows() {
    using K = SoundKind;
    // clang-format off
    static const std::vector<SoundDef> table = {
        {"beginends", 480, K::music},   // title music: sound 0 of the list
        {"bad", 300, K::music},         // ambient drone of the playing rooms
        {"muz1blood", 600, K::music},
        {"muz2dedede", 600, K::music},
        {"musicend", 600, K::music},
        {"levelporseda", 90, K::music},
        {"baron", 240, K::music},       // rain
        {"runseda", 12, K::effect},
        {"greftseda", 15, K::effect},
        {"zarb1", 8, K::effect},
        {"zrb2", 10, K::effect},
        {"defaseda", 8, K::effect},
        {"m1", 8, K::effect},
        {"m2", 8, K::effect},
        {"mos1", 12, K::effect},
        {"kob", 15, K::effect},
        {"dad", 12, K::effect},
        {"dayer", 20, K::effect},
        {"level", 10, K::effect},
        {"selectseda", 6, K::effect},
        {"backseda", 6, K::effect},
        {"khataseda", 12, K::effect},   // a load that found no save
        {"raad", 20, K::effect},
        {"bee", 20, K::effect},
        {"boom", 25, K::effect},
        {"hio1", 15, K::effect},
        {"mon1", 15, K::effect},
        {"mon2", 15, K::effect},
        {"jighpari", 12, K::effect},
        {"saghar", 15, K::effect},
        {"temseda", 20, K::effect},
        {"tirseda", 8, K::effect},
        {"cyseda", 20, K::effect},
        {"ghalaf", 15, K::effect},
        {"koze", 12, K::effect},
        {"maxseda", 15, K::effect},
        {"sandogh", 15, K::effect},
        {"zarbsord", 10, K::effect},
        {"bpzanjirseda", 20, K::effect},
        {"raadjado", 20, K::effect},
        {"fellseda", 27, K::effect},    // the game over's toll: the front end's own, never in the record
    };
    // clang-format on
    return table;
}

}  // namespace rt
