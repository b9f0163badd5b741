// The rooms: the ordered room list and the test room, each as a list of
// placements. The order of the list is the order of play.
#include "data/rooms.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/names.h"
#include "game/game.h"

namespace data {

namespace {

// Where the hero and the creatures stand on the ground of a playing room.
constexpr double kHeroY = 900;
constexpr double kSnakeY = 920;
constexpr double kMarkerY = 900;
constexpr double kOrbY = 960;
constexpr double kPlayHeight = 1400;
// The ground line lies under the hero's feet, this far below his origin.
constexpr double kFeet = 80;
constexpr double kGroundY = kHeroY + kFeet;

// The hero with his followers and the camera target, at the hero's position.
void add_hero_group(rt::RoomDef& room, double x, double y) {
    room.placements.push_back({data::kHero, x, y});
    room.placements.push_back({data::kLeftFollower, x - kFollowerSpread, y});
    room.placements.push_back({data::kRightFollower, x + kFollowerSpread, y});
    room.placements.push_back({data::kCamera, x, y});
}

// What every playing room has on its screen: bars, buttons, zoom and back.
// They draw on the view, so their room position does not matter, except for
// `zoomo`, which stands where the zoom markers are created.
void add_hud(rt::RoomDef& room, bool with_magic) {
    const char* hud[] = {"khono", "khabo", "morba1o", "mos1o", "dayereo", "zabdaro"};
    for (const char* object : hud) room.placements.push_back({object, 200, 200});
    room.placements.push_back({"zoomo", kZoomX, kZoomY});
    if (with_magic) {
        const char* magic[] = {"jadoo", "jaraado", "jazamino", "panjkobo", "saharo", "charcahro"};
        for (const char* object : magic) room.placements.push_back({object, 200, 200});
    }
}

}  // namespace

rt::RoomDef trial_room(const char* name, double width, double height, double hero_x, double hero_y) {
    rt::RoomDef room;
    room.name = name;
    room.width = width;
    room.height = height;
    room.view_follow = data::kCamera;
    room.in_list = false;
    room.next = "room2";
    room.globals = {{data::kHp, 100}, {data::kJado, 100}};
    room.backdrop = "landscape";
    room.palette = "dusk";
    room.ground_y = hero_y + (kGroundY - kHeroY);
    add_hero_group(room, hero_x, hero_y);
    add_hud(room, true);
    return room;
}

namespace {

rt::RoomDef arena() { return trial_room("arena", 4000, 1400, 1000, kHeroY); }

// A screen: one view's worth of room with its objects, in front of its
// scenery ("" a plain sky).
rt::RoomDef screen(const char* name, std::vector<rt::Placement> objects, const char* backdrop = "") {
    rt::RoomDef room;
    room.name = name;
    room.placements = std::move(objects);
    room.backdrop = backdrop;
    room.palette = "dusk";
    return room;
}

// Some placements: one object, or a group that stands together (a swarm, a
// chest with its trigger).
struct Group {
    std::vector<rt::Placement> placements;
    Group(rt::Placement p) : placements{std::move(p)} {}
    Group(const char* object, double x, double y) : placements{{object, x, y}} {}
    Group(std::vector<rt::Placement> group) : placements(std::move(group)) {}
};

// A playing room: the hero group at the left, a wall behind him, the exit at
// the right edge, the HUD, the level's music and weather, and what its fight
// needs. Its name and look come from its place in the level list below.
struct PlayRoom {
    double width;
    // Creatures, markers and props, left to right, placed as for a hero
    // standing at kHeroY; a room whose hero stands elsewhere moves them with him.
    std::vector<Group> stage;
    double hero_y = kHeroY;
    std::vector<rt::Placement> fixed = {};  // at room positions that the game fixes, not moved
    // Made after the HUD: an opening pan hides the hero and his buttons when it
    // is made, so it comes last.
    std::vector<rt::Placement> opening = {};
    // The HUD without what the opening scene's end gives the hero.
    bool hero_brings_buttons = false;
};

// A level: its rooms in the order of play, and the look and sound they share.
struct Level {
    const char* palette;  // the sky's palette
    const char* music;    // the level's music object
    std::vector<rt::Placement> (*weather)(double width);
    std::vector<PlayRoom> rooms;
};

// The portrait frame over the bars, the speech frame and the line of speech.
void add_speech(rt::RoomDef& room) {
    for (const char* object : {"jakhono", "jaharfo", "s1o"}) room.placements.push_back({object, 200, 200});
}

rt::RoomDef playing(const std::string& name, const PlayRoom& def, const Level& level) {
    rt::RoomDef room;
    room.name = name;
    room.width = def.width;
    room.height = kPlayHeight;
    room.view_follow = data::kCamera;
    room.backdrop = "landscape";
    room.palette = level.palette;
    room.ground_y = def.hero_y + kFeet;
    room.placements.push_back({"leftwallo", 20, kPlayHeight / 2});
    add_hero_group(room, 400, def.hero_y);
    for (const Group& group : def.stage)
        for (rt::Placement p : group.placements) {
            p.y += def.hero_y - kHeroY;
            room.placements.push_back(p);
        }
    for (const rt::Placement& p : def.fixed) room.placements.push_back(p);
    for (const rt::Placement& p : level.weather(def.width)) room.placements.push_back(p);
    room.placements.push_back({level.music, 0, 0});
    if (def.hero_brings_buttons) {
        // The end of the opening scene creates the strike and guard buttons,
        // the first three magic buttons and the health bar.
        for (const char* object : {"khabo", "panjkobo", "saharo", "charcahro"})
            room.placements.push_back({object, 200, 200});
        room.placements.push_back({"zoomo", kZoomX, kZoomY});
    } else {
        add_hud(room, true);
    }
    add_speech(room);
    for (const rt::Placement& p : def.opening) room.placements.push_back(p);
    return room;
}

rt::Placement snake(double x) { return {"maro", x, kSnakeY}; }
rt::Placement alert(double x) { return {"test4o", x, kMarkerY}; }
rt::Placement stopper(double x) { return {"ghrnabodo", x, kMarkerY}; }
// Still orbs lie on the ground, low enough for the walking hero to pick up.
rt::Placement green_orb(double x) { return {"sabzrob2o", x, kOrbY}; }
rt::Placement blue_orb(double x) { return {"abirob1o", x, kOrbY}; }
std::vector<rt::Placement> blue_orbs(double x, int orbs) {
    std::vector<rt::Placement> out;
    for (int i = 0; i < orbs; ++i) out.push_back(blue_orb(x + 40.0 * i));
    return out;
}

// The tutorial panel, turned to its page by the marker standing on it: it
// shows its first page on its own, and takes the marker in its first step.
Group signboard(double x, int page) {
    const double y = kHeroY - 30;
    static const char* const page_markers[] = {"", "trigger1o", "test2o", "test3o"};
    if (page == 0) return Group("mtozi1o", x, y);
    return Group(std::vector<rt::Placement>{{"mtozi1o", x, y}, {page_markers[page], x, y}});
}

// The hero says his line when he reaches it.
rt::Placement speech_cue(double x) { return {"trigger1o", x, kMarkerY}; }

// ---- weather: layers of sheets laid edge to edge over the whole room, so
// that they fill it however they wrap; a sheet is 400 by 700.

constexpr double kSheetW = 400, kSheetH = 700;

void sheets(std::vector<rt::Placement>& out, const char* object, double width, double offset) {
    for (double y = 0; y < kPlayHeight; y += kSheetH)
        for (double x = 0; x < width; x += kSheetW) out.push_back({object, x + offset, y + offset / 2});
}

std::vector<rt::Placement> rain(double width) {
    std::vector<rt::Placement> out;
    sheets(out, "bar1o", width, 0);
    sheets(out, "bar2o", width, 130);
    sheets(out, "bar3o", width, 260);
    for (double x = 500; x < width; x += 1400) out.push_back({"abrbar4o", x, 420});
    // Puddles on the ground line, rippling under the drops.
    for (double x = 900; x < width; x += 1600) out.push_back({"jabar3o", x, kGroundY});
    out.push_back({"barsedao", 0, 0});
    return out;
}

std::vector<rt::Placement> snow(double width) {
    std::vector<rt::Placement> out;
    sheets(out, "barf1o", width, 0);
    sheets(out, "barf2o", width, 170);
    sheets(out, "barf3o", width, 320);
    return out;
}

std::vector<rt::Placement> clouds(double width) {
    std::vector<rt::Placement> out;
    for (double x = 300; x < width; x += 900) out.push_back({"abr0o", x, 400 + std::fmod(x, 300)});
    return out;
}

// Butterflies flutter in the grass, at the height of the hero's knees and
// above; the four kinds fly at their own pace.
std::vector<rt::Placement> butterflies(double width) {
    std::vector<rt::Placement> out;
    const char* kinds[] = {"parvane1o", "parvaneh1bo", "parvane2o", "parvane2bo"};
    int k = 0;
    for (double x = 350; x < width; x += 450, ++k) out.push_back({kinds[k % 4], x, kHeroY - 40 - 60 * (k % 3)});
    return out;
}

// The heights of the creatures on the ground line of a hero at kHeroY.
constexpr double kArcherY = kHeroY - 40;
constexpr double kFairyY = kHeroY - 70;
constexpr double kHandY = kHeroY - 10;
constexpr double kJarY = kHeroY + 40;
constexpr double kChestY = kHeroY + 20;

constexpr double kCyclopsY = kHeroY - 50;
constexpr double kLegY = kHeroY;
constexpr double kSpiderHeadY = kHeroY - 200;
constexpr double kHang = 280;  // the second spider hangs this far up, as far as a walk over its trigger drops it

rt::Placement archer(double x) { return {"kamonio", x, kArcherY}; }
rt::Placement soldier(double x) { return {"sarbaz1o", x, kHeroY}; }
rt::Placement dog(double x) { return {"sago", x, kSnakeY}; }
rt::Placement wolf(double x) { return {"gorgo", x, kHeroY}; }

// The ground that holds the cyclops' fallen body: unseen, wide, at the foot
// of the room, so that the body lies below the hero's way and does not bar it.
rt::Placement cyclops_ground(double x) {
    rt::Placement ground = {"groundo", x, kPlayHeight - 40};
    ground.xscale = 30;
    ground.visible = false;
    return ground;
}
rt::Placement fairy(double x) { return {"pariro", x, kFairyY}; }
rt::Placement fairy_from_right(double x) { return {"oarizo", x, kFairyY, -1}; }
rt::Placement jar(const char* jar, double x) { return {jar, x, kJarY}; }

// A swarm of flies from x on to the right, in a loose cloud.
std::vector<rt::Placement> swarm(double x, int flies) {
    std::vector<rt::Placement> out;
    for (int i = 0; i < flies; ++i) out.push_back({"magasrizgoo", x + 70.0 * i, kHeroY - 80 + 25.0 * (i % 4)});
    return out;
}

// A one-time chest, opened by the circle strike on its trigger.
// The trigger stands where the circle strike's box reaches, 48 above the
// chest's foot like the refilling triggers.
constexpr double kTriggerY = kHeroY - 28;
constexpr double kIndicatorY = kHeroY - 100;

std::vector<rt::Placement> health_chest(double x) { return {{"jabeo", x, kChestY}, {"jakhonamalo", x, kTriggerY}}; }
std::vector<rt::Placement> magic_chest(double x) { return {{"jabe2o", x, kChestY}, {"jajadoamalo", x, kTriggerY}}; }

// The refilling chests: the game re-creates their triggers at these room
// positions, so they stand there, and their room's hero stands high enough
// for the circle strike to reach them (its box spans 70 above his origin to
// 10 below).
constexpr double kHealthRefillX = 4582, kHealthRefillY = 512;
constexpr double kMagicRefillX = 4758, kMagicRefillY = 507;
constexpr double kChestHeroY = 540;

std::vector<rt::Placement> refilling_health_chest() {
    const double dy = kChestHeroY - kHeroY;
    return {{"jabeo", kHealthRefillX, kChestY + dy},
            {"jakhobamal2o", kHealthRefillX, kHealthRefillY},
            {"cheshkhono", kHealthRefillX, kIndicatorY + dy}};
}

std::vector<rt::Placement> refilling_magic_chest() {
    const double dy = kChestHeroY - kHeroY;
    return {{"jabe2o", kMagicRefillX, kChestY + dy},
            {"jajadoamal2o", kMagicRefillX, kMagicRefillY},
            {"cheshjadoo", kMagicRefillX, kIndicatorY + dy}};
}

std::vector<rt::Placement> refilling_chests() {
    std::vector<rt::Placement> chests = refilling_health_chest();
    for (const rt::Placement& p : refilling_magic_chest()) chests.push_back(p);
    return chests;
}

// Each level's weather: butterflies under drifting clouds at dusk, rain at
// night, snow under the ember sky.
std::vector<rt::Placement> calm(double width) {
    std::vector<rt::Placement> out = clouds(width);
    for (const rt::Placement& p : butterflies(width)) out.push_back(p);
    return out;
}

// A trial room's look has no weather.
std::vector<rt::Placement> no_weather(double) { return {}; }

// ---- level 1 --------------------------------------------------------------
//
// Every snake has to be beaten to pass it: it shoves the walking hero back.
// A snake bites about 200 px ahead of where it lies, and the hero's light and
// heavy strikes reach about 330 px, so a player who stops short of the bite
// can fight it without harm. Snakes stand at least 300 apart, so that the
// next one's bite never reaches the place from which the hero fights the one
// before it. A group wakes together when the hero reaches its alert marker,
// 600 short of its first snake; the stopper after the group keeps the marker
// from waking the next group early.

Level level1() {
    return {
        "dusk",
        "levmuz1o",
        calm,
        {
            // room2. The first fight: a strike target to try the buttons on,
            // then two groups of snakes, each woken by an alert marker that a
            // stopper ends after the group. Only here lie the rage button and
            // the two potions.
            {7200,
             {
                 // Signboards by the way teach as the hero goes: how to
                 // walk, to strike (by the target), to guard (before the
                 // first snakes) and to cast (before the second group).
                 signboard(700, 0),
                 {"jazarbo", 1000, kHeroY},
                 signboard(1250, 1),
                 alert(1500),
                 signboard(1800, 2),
                 snake(2200),
                 snake(2700),
                 stopper(3200),
                 signboard(3450, 3),
                 alert(3800),
                 snake(4500),
                 snake(5000),
                 snake(5500),
                 stopper(6000),
                 {"chaosrageo", 200, 200},
                 {"khonezo", 200, 200},
                 {"jadoezo", 200, 200},
             }},
            // room3. Two snakes far apart, woken at once: the second waits its
            // turn in place.
            {3600, {alert(1000), snake(1600), snake(2200), stopper(2700), green_orb(3000)}},
            // room4. A sleeping snake first, which no marker wakes, then an
            // awake pair; magic to refill before the exit.
            {4200, {snake(1300), alert(1750), snake(2350), snake(2700), stopper(3200), blue_orb(3500), blue_orb(3560)}},
            // room5. A close-packed row of three.
            {3800, {alert(1100), snake(1700), snake(2000), snake(2300), stopper(2800), green_orb(3100)}},
            // room6. Two waves: the second sleeps behind the stopper until its
            // own marker.
            {5000,
             {alert(900), snake(1500), snake(1900), stopper(2300), green_orb(2500), blue_orb(2560), alert(2800),
              snake(3400), snake(3750), snake(4100), stopper(4500)}},
            // room7. The level's big fight, the giant hand. Two jars to learn
            // on first: they break at the first strike and spill orbs. The
            // hand's picture on the way flies off at the hero's touch. The
            // hand sweeps 500 px ahead of itself, further than the hero
            // reaches, so it is fought between sweeps, behind the guard, or
            // from afar with fire; just out of its reach stand the two chests
            // that fill up again, so neither fire nor health need run out.
            // Their triggers come back at fixed room positions, so the hero
            // of this room stands high enough for his circle strike to reach
            // them there. The hero says his line as the hand comes in sight.
            {6400,
             {jar("koze1ro", 900),
              jar("koze1ziro", 1150),
              {"dasmojo", 1900, kHandY},
              green_orb(3000),
              blue_orb(3060),
              speech_cue(3600),
              alert(kMagicRefillX + 200),
              {"das1o", kMagicRefillX + 750, kHandY}},
             kChestHeroY,
             refilling_chests()},
        },
    };
}

// ---- level 2 --------------------------------------------------------------
//
// New creatures come one family to a room before they fight side by side.
// Archers shoot along the ground from the alert on, so the hero meets them
// behind his guard or between arrows; fairies and birds fly in on their own
// and wrap round the room; flies wait for their path markers; soldiers and
// dogs lunge from the alert on, and the guard shoves them back. The level
// ends on the cyclops, whose smash shakes the screen.

Level level2() {
    return {
        "night",
        "levmuz2o",
        rain,
        {
            // room8. The level opens with a scene: the view waits on the path
            // ahead, closes in on the intro prop and opens out, the hero's
            // stand-in speaks two lines, and the pan drifts back to him; the
            // buttons come when it arrives. Then one archer, and a second
            // further on behind its own alert.
            {5200,
             {{"jasaiao", 400, kHeroY},
              rt::Placement{"dajapao", 1000, kHeroY, 1, false},
              speech_cue(1700),
              alert(2200),
              archer(3100),
              stopper(3400),
              alert(3700),
              archer(4500),
              stopper(4800)},
             kHeroY,
             {},
             {{"dor1o", 1030, kHeroY}},
             true},
            // room9. Fairies from both sides and two birds: one drops from
            // high up, one skims the grass.
            {4200, {fairy(1700), fairy_from_right(3300), {"parandeo", 2200, 450}, {"parande2o", 3100, 880}}},
            // room10. Flies: one patrols its path from the start, one waits
            // until its marker reaches it, one lunges at the alert, and a
            // swarm crosses from the right.
            {5400,
             {{"magas1o", kFlyBX, kFlyBY},
              {"trigger1o", kFlyBX, kFlyBY},
              {"magas1o", kFlyAX, kFlyAY},
              {"test3o", kFlyAX, kFlyAY},
              alert(3600),
              {"magashamleo", 4300, kArcherY},
              stopper(4500),
              swarm(4800, 8)}},
            // room11. Soldiers, three in a row, woken together: weak alone,
            // quick together. Lavender jars behind them.
            {4400,
             {alert(1200), soldier(1900), soldier(2400), soldier(2900), stopper(3300), jar("koze2ro", 3600),
              jar("koze2zo", 3750)}},
            // room12. A dog on its own, then a dog among snakes; a full store
            // of magic to pick up on the way in, for fire at the lunging dogs.
            {5200,
             {blue_orbs(600, 10), alert(1100), dog(1900), stopper(2400), alert(2800), snake(3500), dog(3900),
              snake(4300), stopper(4700)}},
            // room13. Snakes with a fairy crossing over them; a magic chest
            // behind them.
            {4800,
             {alert(1200), snake(1900), snake(2300), stopper(2800), fairy(2000), magic_chest(3400), green_orb(4000)}},
            // room14. The cyclops. Its alert stops at it, so the snake behind
            // it sleeps on; the ground under it holds its fallen body.
            {4600,
             {blue_orbs(600, 10),
              speech_cue(1100),
              alert(1500),
              {"cyo", 2600, kCyclopsY},
              snake(3300),
              cyclops_ground(2600),
              green_orb(4000)}},
        },
    };
}

// ---- level 3 --------------------------------------------------------------
//
// From the cyclops on, every room lays a store of magic by its entrance.
// The wolf comes on its own, then every family fights beside the others;
// the chests that fill up again stand in the middle of the level, and the
// two spiders end it.

Level level3() {
    return {
        "ember",
        "levmuz3o",
        snow,
        {
            // room15. The level opens with a pan from ahead of the hero back
            // to where he stands; then the wolf.
            {4400,
             {blue_orbs(600, 10), {"jasaiao", 400, kHeroY}, alert(1600), wolf(2500), stopper(3100)},
             kHeroY,
             {},
             {{"test12o", 1100, kHeroY}}},
            // room16. A wolf and soldiers with an archer behind, under a
            // patrolling fly; a health chest after the fight.
            {5400,
             {blue_orbs(600, 10),
              {"magas1o", kFlyBX, kFlyBY},
              {"trigger1o", kFlyBX, kFlyBY},
              alert(2300),
              wolf(3000),
              soldier(3400),
              archer(4000),
              soldier(4400),
              stopper(4700),
              health_chest(5000)}},
            // room17. Jars, a fight, then the two chests that fill up again:
            // the game makes their new triggers at fixed room positions, so
            // this room stands the hero high enough for his circle strike to
            // reach them there.
            {5600,
             {blue_orbs(450, 10), jar("koze1ro", 900), jar("koze2zo", 1100), alert(1500), dog(2200), fairy(2000),
              snake(2700), archer(3200), stopper(3600)},
             kChestHeroY,
             refilling_chests()},
            // room18. A swarm, then a lunging fly, soldiers and a pair of
            // archers, with birds overhead.
            {5400,
             {blue_orbs(600, 10),
              swarm(1500, 6),
              alert(2200),
              {"magashamleo", 2900, kArcherY},
              soldier(3300),
              archer(3800),
              archer(4050),
              stopper(4300),
              {"parandeo", 3000, 450},
              {"parande2o", 4200, 880}}},
            // room19. The two spiders. The first stands on its legs under
            // its head, and its messenger waits behind both legs at the head's
            // height, so it reaches the head only once both legs are dead. The
            // second hangs out of sight above its trigger until the hero walks
            // over it; the boulder its crippled leg sets rolling waits on the
            // right. The hero says his line before the fight.
            {7000,
             {blue_orbs(450, 6),
              speech_cue(800),
              alert(1100),
              {"anko", 2550, kSpiderHeadY},
              {"ansaro", 2150, kSpiderHeadY},
              {"paanro", 2300, kLegY},
              {"paanzo", 2450, kLegY},
              {"test2o", 2700, kSpiderHeadY},
              stopper(3100),
              {"test3o", 4000, kMarkerY},
              alert(4300),
              {"paan2o", 4800, kLegY - kHang},
              {"ank2o", 5000, kLegY - 80 - kHang},
              {"paan22o", 5200, kLegY - kHang},
              {"breako", 6100, kLegY}}},
        },
    };
}

// ---- level boards: the first marker in the board's way chooses the sequence;
// the sign below it turns to its level at the markers in its own way.

constexpr double kBoardY = 330, kSignY = 560, kGaugeX = 880, kGaugeTop = 60, kNeedleY = 640;
constexpr double kBoardStartX = 1320, kChoiceX = 280;

rt::RoomDef board(const char* name, const char* choice, std::vector<rt::Placement> sign_markers) {
    rt::RoomDef room;
    room.name = name;
    room.view_follow = "jachaoso";
    room.palette = "dusk";
    room.placements = {
        {"stopseda", 0, 0},
        {"zoomo", kZoomX, kZoomY},
        {"jachaoso", 500, 300},
        {"levo", 500, 300},
        {"mpwo", 500, 450},
        {"trigger1o", kGaugeX, kGaugeTop},
        {"jjalevporo", kGaugeX, kNeedleY},
        {"jachaosbo", kBoardStartX, kBoardY},
        {"zanjiro", 0, 30},
        {"zanjiro", 1000, 30},
        {"levgoo", kBoardStartX, kSignY},
        {choice, kChoiceX, kBoardY},
        {"pwaction1o", 500, 620},
        {"back2o", 890, 20},
    };
    for (int n = 1; n <= 8; ++n)
        room.placements.push_back({"levpor" + std::to_string(n) + "o", kGaugeX, 600 - 52.0 * (n - 1)});
    for (rt::Placement& p : sign_markers) {
        p.y = kSignY;
        room.placements.push_back(p);
    }
    return room;
}

// The board that ends each level. After the first level the demonstrator
// shows the hero's moves beside it.
std::vector<rt::RoomDef> level_boards() {
    rt::RoomDef first = board("roomboard1", "trigger1o", {});
    first.placements.push_back({"sahelpo", 130, 560});
    return {first, board("roomboard2", "test3o", {{"trigger4o", 1150, 0}}),
            board("roomboard3", "test4o", {{"trigger4o", 1150, 0}, {"trigger5o", 1100, 0}})};
}

// The playing rooms are numbered in the order of play from room2 on, so the
// first rooms of the levels are room2, room8 and room15 when levels 1 and 2
// hold six and seven rooms.
void add_levels(rt::Registry& registry) {
    int number = 2;
    const std::vector<rt::RoomDef> boards = level_boards();
    size_t which = 0;
    for (const Level& level : {level1(), level2(), level3()}) {
        for (const PlayRoom& room : level.rooms)
            registry.add_room(playing("room" + std::to_string(number++), room, level));
        registry.add_room(boards[which++]);
    }
    // The fourth sequence's board, outside the list until a level leads to it.
    rt::RoomDef last = board("roomboard4", "trigger6o", {{"trigger4o", 1150, 0}, {"trigger5o", 1100, 0}});
    last.in_list = false;
    last.next = "roomexit";
    registry.add_room(last);
}

}  // namespace

rt::RoomDef trial_room(std::string name, double width, std::vector<rt::Placement> stage) {
    // The look and sound of level 1.
    const Level look = {"dusk", "levmuz1o", no_weather, {}};
    rt::RoomDef room = playing(name, {width, {Group(std::move(stage))}}, look);
    room.in_list = false;
    room.next = "room2";
    room.globals = {{data::kHp, 100}, {data::kJado, 100}};
    return room;
}

void register_rooms(rt::Registry& registry) {
    // Screens at the head of the list: splash, title, menu, stage screen.
    // The splash: the opening caption rises from below to its marker at the
    // top, the second drops from above and the third slides in from the left,
    // each to a marker of its own that no other caption passes.
    registry.add_room(screen("roomsplash", {{"stopseda", 0, 0},
                                            {"test2o", 500, 30},
                                            {"trigger1o", 500, 450},
                                            {"trigger1o", 540, 660},
                                            {"tarvo", 500, -100},
                                            {"thisgameo", -420, 560},
                                            {"khodao", 500, 820}}));
    // The title: `zoomo` comes first, as `zuro` starts its zoom loop on it; the
    // view holds on the middle of the screen while it zooms. Mist at the
    // foot, crows round the moon, a banner and the hero on the crag.
    rt::RoomDef title = screen("roomtitle", {{"zoomo", kZoomX, kZoomY},
                                             {"test5o", 500, 350},
                                             {"test4o", 780, 560},
                                             {"zuro", 0, 0},
                                             {"mo2o", 690, 250},
                                             {"mo3o", 260, 640},
                                             {"mo3o", 760, 660},
                                             {"mo1o", 470, 468},
                                             {"saiao", 405, 346, 1, true, 1.5, 1.5}});
    title.view_follow = "test5o";
    registry.add_room(title);
    // The menu, with the hero's figure beside its buttons and the maker's links.
    registry.add_room(screen("roommeno",
                             {{"marahelo", 350, 150},
                              {"exito", 350, 300},
                              {"endo", 350, 450},
                              {"mo3o", 500, 660},
                              {"saiao", 170, 520, 1, true, 1.3, 1.3},
                              {"teleo", 700, 595},
                              {"instao", 800, 595},
                              {"webo", 900, 595}},
                             "moon and swords"));
    // The stage screen starts in silence: the title music is stopped by the
    // stage button, and a playing room's ambience by the silencer.
    registry.add_room(screen("roomload",
                             {{"stopseda", 0, 0},
                              {"level1o", 100, 200},
                              {"level2o", 400, 200},
                              {"level3o", 700, 200},
                              {"loadkono", 400, 420},
                              {"back2o", 890, 20}},
                             "rising moon"));
    add_levels(registry);
    // Screens at the end.
    registry.add_room(
        screen("roomexit", {{"stopseda", 0, 0}, {"endo", 350, 300}, {"back2o", 890, 20}}, "setting moon"));
    // Game over is quiet: the title music too, if the last room had played it, ends here.
    registry.add_room(
        screen("roomgameover", {{"stopseda", 0, 0}, {"zur2o", 0, 0}, {"back2o", 890, 20}}, "blade under a red moon"));
    registry.add_room(arena());
    register_trial_rooms(registry);
}

}  // namespace data
