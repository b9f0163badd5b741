// The builders that every level, screen and trial room is made of: the hero
// group, the HUD, a playing room around its stage, the placements of each
// creature and prop at its height, and each level's weather.
#include "levels/builders.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/hud.h"
#include "data/names.h"

namespace levels {

void add_hero_group(rt::RoomDef& room, double x, double y) {
    room.placements.push_back({data::kHero, x, y});
    room.placements.push_back({data::kLeftFollower, x - kFollowerSpread, y});
    room.placements.push_back({data::kRightFollower, x + kFollowerSpread, y});
    room.placements.push_back({data::kCamera, x, y});
}

// What every playing room has on its screen: bars, buttons, zoom and back,
// or under an opening scene what its end does not give. They draw on the
// view, so their room position does not matter, except for `zoomo`, which
// stands where the zoom markers are created.
void add_hud(rt::RoomDef& room, bool opening_gives) {
    const auto zoom = [&room] { room.placements.push_back({"zoomo", kZoomX, kZoomY}); };
    for (size_t i = 0; i < std::size(data::kHud); ++i) {
        if (i == data::kZoomAfterParts && !opening_gives) zoom();
        if (!opening_gives || data::kHud[i].opening == 0)
            room.placements.push_back({data::kHud[i].object, data::kGuiOwnersX, data::kGuiOwnersY});
    }
    if (opening_gives) zoom();
}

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
    add_hud(room, false);
    return room;
}
rt::RoomDef arena() { return trial_room("arena", 4000, 1400, 1000, kHeroY); }

// A screen: one view's worth of room with its objects, in front of its
// scenery ("" a plain sky).
rt::RoomDef screen(const char* name, std::vector<rt::Placement> objects, const char* backdrop) {
    rt::RoomDef room;
    room.name = name;
    room.placements = std::move(objects);
    room.backdrop = backdrop;
    room.palette = "dusk";
    return room;
}

// The portrait frame over the bars, the speech frame and the line of speech.
void add_speech(rt::RoomDef& room) {
    for (const char* object : {"jakhono", "jaharfo", "s1o"})
        room.placements.push_back({object, data::kGuiOwnersX, data::kGuiOwnersY});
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
    add_hud(room, def.opening_gives_hud);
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

std::vector<rt::Placement> health_chest(double x) { return {{"jabeo", x, kChestY}, {"jakhonamalo", x, kTriggerY}}; }
std::vector<rt::Placement> magic_chest(double x) { return {{"jabe2o", x, kChestY}, {"jajadoamalo", x, kTriggerY}}; }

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

rt::RoomDef trial_room(std::string name, double width, std::vector<rt::Placement> stage) {
    // The look and sound of level 1.
    const Level look = {"dusk", "levmuz1o", no_weather, {}};
    rt::RoomDef room = playing(name, {width, {Group(std::move(stage))}}, look);
    room.in_list = false;
    room.next = "room2";
    room.globals = {{data::kHp, 100}, {data::kJado, 100}};
    return room;
}

}  // namespace levels
