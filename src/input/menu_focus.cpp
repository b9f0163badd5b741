/*
 * Keeps a focus on one button of the current menu room and turns it into a box to draw or a place
 * to touch. The list of visible buttons is read anew from the world on each use, and the focus is
 * kept as an instance id, to be found again in that list. focused() also drops the old focus when
 * the room changes, so the methods that read shown_ or id_ call it first.
 */
#include "input/menu_focus.h"

#include <algorithm>

namespace input {

const std::vector<MenuScreen>& menu_screens() {
    static const std::vector<MenuScreen> table = {
        {"roommeno", {"marahelo", "exito", "endo"}},
        {"roomload", {"level1o", "level2o", "level3o", "loadkono", "back2o"}},
        {"roomexit", {"endo", "back2o"}},
        {"roomgameover", {"back2o"}},
    };
    return table;
}

void refer_menu_screens(rt::Registry& registry) {
    for (const MenuScreen& s : menu_screens()) {
        registry.refer_name("room", s.room, "menu focus");
        for (const char* object : s.buttons)
            registry.refer_name("object", object, std::string("menu focus of ") + s.room);
    }
}

// The order is the table's; the list is empty in a room the table lacks, and hidden buttons are
// skipped.
std::vector<rt::Instance*> MenuFocus::buttons(rt::World& world) const {
    std::vector<rt::Instance*> out;
    for (const MenuScreen& s : menu_screens()) {
        if (world.room().name != s.room) continue;
        for (const char* object : s.buttons)
            world.each(object, [&](rt::Instance& inst) {
                if (inst.visible) out.push_back(&inst);
            });
    }
    return out;
}

void MenuFocus::move(rt::World& world, int by) {
    const auto list = buttons(world);
    if (list.empty()) return;
    const rt::Instance* now = focused(world);
    const auto it = std::find(list.begin(), list.end(), now);
    // Signed, because a step back goes below zero and % keeps the sign: from 0 of 5 by -1, (-1 % 5
    // + 5) % 5 gives 4, the last button.
    const int n = static_cast<int>(list.size());
    const int at = it == list.end() ? 0 : static_cast<int>(it - list.begin());
    // The first key shows the focus where it is; later ones move it.
    const int next = shown_ ? ((at + by) % n + n) % n : at;
    id_ = list[static_cast<size_t>(next)]->id;
    shown_ = true;
}

const rt::Instance* MenuFocus::focused(rt::World& world) {
    if (world.room().name != room_) room_ = world.room().name, id_ = 0, shown_ = false;
    const auto list = buttons(world);
    if (list.empty()) return nullptr;
    for (const rt::Instance* inst : list)
        if (inst->id == id_) return inst;
    // The focused button is gone or hidden, or the room is new: the first one takes over.
    id_ = list.front()->id;
    return list.front();
}

std::optional<rt::Box> MenuFocus::shown(rt::World& world) {
    const rt::Instance* inst = focused(world);
    // Tested after focused(), which may just have cleared shown_.
    if (!inst || !shown_) return std::nullopt;
    return rt::collision_box(*inst);
}

std::optional<TouchPlace> MenuFocus::press_place(rt::World& world) {
    const rt::Instance* inst = focused(world);
    if (!inst) return std::nullopt;
    shown_ = true;
    const rt::Box b = rt::collision_box(*inst);
    TouchPlace p;
    // Makes TouchInput::changes() take gx and gy as they are, not scale fx and fy by the GUI's
    // size.
    p.on_screen = false;
    // From room units to the view's: a box from 400 to 600 with the view at 100 gives 400.
    p.gx = (b.left + b.right) / 2 - world.view().x;
    p.gy = (b.top + b.bottom) / 2 - world.view().y;
    return p;
}

std::vector<rt::InstanceId> MenuFocus::held(rt::World& world) const {
    std::vector<rt::InstanceId> out;
    for (const rt::Instance* inst : buttons(world))
        if (world.held_on(*inst)) out.push_back(inst->id);
    return out;
}

}  // namespace input
