// The builders of the room list: layout numbers, the hero group and the
// HUD, a playing room around its stage, the placements of each creature and
// prop at its height, and each level's weather. Levels, screens and trial
// rooms are made of these alone.
#pragma once

#include <string>
#include <vector>

#include "data/names.h"
#include "runtime/registry.h"

namespace levels {

// How far the followers stand to each side of the hero when a room begins.
inline constexpr double kFollowerSpread = 250;

// Where `zoomo` stands: over the point where zoom markers are created.
using data::kZoomX;
using data::kZoomY;

// Where the two paths of the patrolling flies begin, in room positions: a fly
// waits there for the marker that sends it round (trial_rooms.cpp draws the
// paths).
inline constexpr double kFlyAX = 2500, kFlyAY = 680;
inline constexpr double kFlyBX = 1500, kFlyBY = 720;

// Where the hero and the creatures stand on the ground of a playing room.
inline constexpr double kHeroY = 900;
inline constexpr double kSnakeY = 920;
inline constexpr double kMarkerY = 900;
inline constexpr double kOrbY = 960;
inline constexpr double kPlayHeight = 1400;
// The ground line lies under the hero's feet, this far below his origin.
inline constexpr double kFeet = 80;
inline constexpr double kGroundY = kHeroY + kFeet;
inline constexpr double kSheetW = 400, kSheetH = 700;
// The heights of the creatures on the ground line of a hero at kHeroY.
inline constexpr double kArcherY = kHeroY - 40;
inline constexpr double kFairyY = kHeroY - 70;
inline constexpr double kHandY = kHeroY - 10;
inline constexpr double kJarY = kHeroY + 40;
inline constexpr double kChestY = kHeroY + 20;
inline constexpr double kCyclopsY = kHeroY - 50;
inline constexpr double kLegY = kHeroY;
inline constexpr double kSpiderHeadY = kHeroY - 200;
inline constexpr double kHang = 280;  // the second spider hangs this far up, as far as a walk over its trigger drops it
// A one-time chest, opened by the circle strike on its trigger.
// The trigger stands where the circle strike's box reaches, 48 above the
// chest's foot like the refilling triggers.
inline constexpr double kTriggerY = kHeroY - 28;
inline constexpr double kIndicatorY = kHeroY - 100;
// The refilling chests: the game re-creates their triggers at these room
// positions, so they stand there, and their room's hero stands high enough
// for the circle strike to reach them (its box spans 70 above his origin to
// 10 below).
inline constexpr double kHealthRefillX = 4582, kHealthRefillY = 512;
inline constexpr double kMagicRefillX = 4758, kMagicRefillY = 507;
inline constexpr double kChestHeroY = 540;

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
    // The end of the opening scene gives the hero part of the HUD (data/hud.h),
    // so the room places only the rest.
    bool opening_gives_hud = false;
};

// A level: its rooms in the order of play, and the look and sound they share.
struct Level {
    const char* palette;  // the sky's palette
    const char* music;    // the level's music object
    std::vector<rt::Placement> (*weather)(double width);
    std::vector<PlayRoom> rooms;
};

// ---- rooms
// The hero with his followers and the camera target, at the hero's position.
void add_hero_group(rt::RoomDef& room, double x, double y);
// What every playing room has on its screen: bars, buttons, zoom and back;
// with opening_gives, only what the end of the room's opening scene does not give.
void add_hud(rt::RoomDef& room, bool opening_gives);
// The portrait frame over the bars, the speech frame and the line of speech.
void add_speech(rt::RoomDef& room);
// A screen: one view's worth of room with its objects, in front of its
// scenery ("" a plain sky).
rt::RoomDef screen(const char* name, std::vector<rt::Placement> objects, const char* backdrop = "");
// A playing room of a level: its stage framed by the hero group, the wall,
// the HUD, the level's music and weather.
rt::RoomDef playing(const std::string& name, const PlayRoom& def, const Level& level);
// The test room `arena`: a wide empty playing room.
rt::RoomDef arena();
// A room outside the room list for trying one creature family: a playing
// room's wall, hero group and HUD around the stage, which leads on to `room2`
// as the test room does.
rt::RoomDef trial_room(std::string name, double width, std::vector<rt::Placement> stage);
rt::RoomDef trial_room(const char* name, double width, double height, double hero_x, double hero_y);

// ---- placements at their heights on the ground of a hero at kHeroY
rt::Placement snake(double x);
rt::Placement alert(double x);
rt::Placement stopper(double x);
rt::Placement green_orb(double x);
rt::Placement blue_orb(double x);
std::vector<rt::Placement> blue_orbs(double x, int orbs);
Group signboard(double x, int page);
rt::Placement speech_cue(double x);
rt::Placement archer(double x);
rt::Placement soldier(double x);
rt::Placement dog(double x);
rt::Placement wolf(double x);
rt::Placement cyclops_ground(double x);
rt::Placement fairy(double x);
rt::Placement fairy_from_right(double x);
rt::Placement jar(const char* jar, double x);
std::vector<rt::Placement> swarm(double x, int flies);
std::vector<rt::Placement> health_chest(double x);
std::vector<rt::Placement> magic_chest(double x);
std::vector<rt::Placement> refilling_health_chest();
std::vector<rt::Placement> refilling_magic_chest();
std::vector<rt::Placement> refilling_chests();

// ---- weather: layers of sheets laid edge to edge over the whole room
void sheets(std::vector<rt::Placement>& out, const char* object, double width, double offset);
std::vector<rt::Placement> rain(double width);
std::vector<rt::Placement> snow(double width);
std::vector<rt::Placement> clouds(double width);
std::vector<rt::Placement> butterflies(double width);
std::vector<rt::Placement> calm(double width);
std::vector<rt::Placement> no_weather(double);

// ---- the levels (level1.cpp, level2.cpp, level3.cpp) and the room list
Level level1();
Level level2();
Level level3();
// The families' trial rooms (trial_rooms.cpp).
void register_trial_rooms(rt::Registry& registry);
// Every room in the order of play, then the rooms outside the list (screens.cpp).
void register_rooms(rt::Registry& registry);

}  // namespace levels
