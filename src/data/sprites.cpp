// Every sprite of the game: frame count, size, origin and collision box, in
// image pixels. Changing a box changes the reach of strikes and bodies; the
// pictures themselves are painted by the front end from the name.
#include "runtime/sprites.h"

namespace rt {

const std::vector<SpriteDef>& shared_sprite_rows() {
    // clang-format off
    static const std::vector<SpriteDef> table = {
        // name             frames  w    h   origin    collision box (l, t, r, b)
        {"saiaists", 4, 240, 240, 120, 160, 95, 60, 145, 240},
        {"saiarahs", 6, 240, 240, 120, 160, 95, 60, 145, 240},
        {"defas", 2, 240, 240, 120, 160, 95, 60, 145, 240},
        {"zarbsaias", 2, 240, 240, 120, 160, 95, 60, 145, 240},
        {"mor1s", 5, 240, 240, 120, 160, 95, 60, 145, 240},
        {"mor2s", 6, 240, 240, 120, 160, 95, 60, 145, 240},
        {"mos1s", 11, 240, 240, 120, 160, 95, 60, 145, 240},
        {"mos2s", 15, 240, 240, 120, 160, 95, 60, 145, 240},
        {"grefts", 4, 240, 240, 120, 160, 95, 60, 145, 240},
        {"sachar2s", 4, 240, 240, 120, 160, 95, 60, 145, 240},
        {"sagards", 4, 240, 240, 120, 160, 95, 60, 145, 240},
        {"samargs", 1, 200, 80, 100, -40, 0, 0, 200, 80},
        // The followers' shapes reach far outward, so that the camera target,
        // which runs at 30 against a follower's pull of 16, cannot jump past
        // one in a step when a push moves the group under it.
        {"sachaps", 1, 320, 200, 310, 120, 0, 0, 320, 200},
        {"sarastos", 1, 320, 200, 10, 120, 0, 0, 320, 200},
        {"sador1s", 1, 20, 200, 10, 120, 0, 0, 20, 200},
        {"chaosasars", 1, 60, 60, 30, 30, 0, 0, 60, 60},
        {"chaosasar2s", 1, 60, 60, 30, 30, 0, 0, 60, 60},
        {"chaosasar3s", 1, 60, 90, 30, 45, 0, 0, 60, 90},
        {"dayerasars", 1, 80, 80, 40, 40, 0, 0, 80, 80},
        {"enemyasars", 1, 60, 60, 30, 30, 0, 0, 60, 60},
        {"enemyasar3s", 1, 60, 60, 30, 30, 0, 0, 60, 60},
        {"hazards", 1, 80, 80, 40, 40, 0, 0, 80, 80},
        {"tirs", 1, 90, 12, 45, 6, 0, 0, 90, 12},
        {"tirankos", 1, 40, 16, 20, 8, 0, 0, 40, 16},
        {"morabas", 1, 70, 70, 0, 0, 0, 0, 70, 70},
        {"mosalass", 1, 70, 70, 0, 0, 0, 0, 70, 70},
        {"dayeres", 1, 70, 70, 0, 0, 0, 0, 70, 70},
        {"zarbdars", 1, 70, 70, 0, 0, 0, 0, 70, 70},
        {"jachaojados", 1, 80, 80, 0, 0, 0, 0, 80, 80},
        {"jaraads", 1, 80, 80, 0, 0, 0, 0, 80, 80},
        {"jazamins", 1, 80, 80, 0, 0, 0, 0, 80, 80},
        {"panjkobs", 1, 80, 80, 0, 0, 0, 0, 80, 80},
        {"savahs", 1, 80, 80, 0, 0, 0, 0, 80, 80},
        {"charcahrs", 1, 80, 80, 0, 0, 0, 0, 80, 80},
        {"chaps", 1, 100, 90, 0, 0, 0, 0, 100, 90},
        {"rasts", 1, 100, 90, 0, 0, 0, 0, 100, 90},
        {"backs", 1, 90, 60, 0, 0, 0, 0, 90, 60},
        {"rages", 1, 60, 60, 0, 0, 0, 0, 60, 60},
        {"khonezs", 1, 60, 60, 0, 0, 0, 0, 60, 60},
        {"jadoezs", 1, 60, 60, 0, 0, 0, 0, 60, 60},
        {"markers", 1, 40, 200, 20, 100, 0, 0, 40, 200},
        {"walls", 1, 60, 1400, 30, 700, 0, 0, 60, 1400},
        {"blocks", 1, 100, 200, 50, 100, 0, 0, 100, 200},
        {"zooms", 1, 40, 40, 20, 20, 0, 0, 40, 40},
        {"test4s", 1, 40, 300, 20, 150, 0, 0, 40, 300},
        {"jazarbs", 1, 80, 200, 40, 120, 0, 0, 80, 200},
        {"redorbs", 4, 30, 30, 15, 15, 0, 0, 30, 30},
        {"sabzrobs", 4, 30, 30, 15, 15, 0, 0, 30, 30},
        {"abirobs", 4, 30, 30, 15, 15, 0, 0, 30, 30},
        {"jadayere1s", 6, 120, 40, 60, 20, 0, 0, 120, 40},
        {"jadayere2s", 1, 120, 40, 60, 20, 0, 0, 120, 40},
        {"tikegoshts", 1, 40, 30, 20, 15, 0, 0, 40, 30},
        {"khonzamins", 1, 160, 110, 80, 95, 0, 80, 160, 110},
        {"magasmargs", 1, 120, 60, 60, 30, 0, 0, 120, 60},
        {"shamshirs", 1, 140, 40, 70, 20, 0, 0, 140, 40},
        {"sarsags", 1, 120, 80, 60, 40, 0, 0, 120, 80},
        {"pachar2s", 1, 160, 60, 80, 30, 0, 0, 160, 60},
        {"dajapas", 1, 160, 200, 80, 120, 20, 20, 140, 200},
        {"marahelos", 1, 300, 100, 0, 0, 0, 0, 300, 100},
        {"exitos", 1, 300, 100, 0, 0, 0, 0, 300, 100},
        {"endos", 1, 300, 100, 0, 0, 0, 0, 300, 100},
        {"level1s", 1, 200, 150, 0, 0, 0, 0, 200, 150},
        {"level2s", 1, 200, 150, 0, 0, 0, 0, 200, 150},
        {"level3s", 1, 200, 150, 0, 0, 0, 0, 200, 150},
        {"loadkonos", 1, 200, 150, 0, 0, 0, 0, 200, 150},
        {"back2s", 1, 90, 60, 0, 0, 0, 0, 90, 60},
        {"skips", 1, 160, 70, 0, 0, 0, 0, 160, 70},
        {"zuros", 1, 1000, 700, 0, 0, 0, 0, 1000, 700},
        {"chaoss", 4, 180, 180, 90, 90, 0, 0, 180, 180},
        {"raadjs", 2, 100, 600, 50, 480, 0, 0, 100, 600},
        {"chaoszamin1s", 6, 100, 316, 50, 230, 20, 0, 80, 260},
        {"chaoszamin2s", 6, 80, 200, 40, 180, 15, 0, 65, 200},
    };
    // clang-format on
    return table;
}

}  // namespace rt
