#include "game/game.h"

namespace game {

void register_game(rt::Registry& registry) {
    data::register_buttons(registry);
    player::register_objects(registry);
    skills::register_objects(registry);
    enemies::register_objects(registry);
    finishers::register_objects(registry);
    props::register_objects(registry);
    flow::register_objects(registry);
    data::register_rooms(registry);
}

namespace {

bool defined(const rt::Registry& registry, rt::ObjectId id) {
    const rt::ObjectKind& kind = registry.kind(id);
    if (kind.sprite != rt::kNoSprite || kind.create || kind.step || kind.leave_room || kind.draw || kind.gui_draw ||
        !kind.contacts.empty() || !registry.buttons_of(id).empty())
        return true;
    const auto& targets = registry.contact_targets();
    if (static_cast<size_t>(id) < targets.size() && targets[static_cast<size_t>(id)]) return true;
    for (const rt::Handler& h : kind.alarm)
        if (h) return true;
    for (const rt::Handler& h : kind.user)
        if (h) return true;
    return false;
}

}  // namespace

std::string check_rooms(const rt::Registry& registry) {
    for (const rt::RoomDef& room : registry.rooms())
        for (const rt::Placement& p : room.placements) {
            const auto id = registry.find_object(p.object);
            if (!id || !defined(registry, *id))
                return "room '" + room.name + "' places unknown object '" + p.object + "'";
        }
    return "";
}

std::string start_room(const rt::Registry& registry) {
    for (const auto& room : registry.rooms())
        if (room.in_list) return room.name;
    return "arena";
}

}  // namespace game
