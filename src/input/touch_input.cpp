#include "input/touch_input.h"

#include <cmath>

#include "runtime/types.h"

namespace input {

namespace {
// A place from outside that is not a number is no place.
bool finite(const TouchPlace& p) {
    return std::isfinite(p.fx) && std::isfinite(p.fy) && std::isfinite(p.gx) && std::isfinite(p.gy);
}
}  // namespace

bool TouchInput::down(Source source, TouchPlace place) {
    if (!finite(place)) return false;
    for (Slot& s : slots_)
        if (s.source == source) {  // already down: treat as a move
            s.place = place;
            return true;
        }
    for (Slot& s : slots_) {
        // A slot is free when nobody holds it and the world has seen its lift.
        if (s.source || s.applied_down) continue;
        s.source = source;
        s.place = place;
        s.lift_pending = false;
        return true;
    }
    return false;
}

void TouchInput::move(Source source, TouchPlace place) {
    if (!finite(place)) return;
    for (Slot& s : slots_)
        if (s.source == source) s.place = place;
}

void TouchInput::up(Source source) {
    for (Slot& s : slots_) {
        if (s.source != source) continue;
        if (s.applied_down) {
            s.source.reset();
        } else {
            s.lift_pending = true;  // show the press for one step first
        }
    }
}

void TouchInput::release_all() {
    for (Slot& s : slots_)
        if (s.source) up(*s.source);
}

std::vector<TouchChange> TouchInput::changes(double gui_width, double gui_height) {
    std::vector<TouchChange> out;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        const int point = static_cast<int>(i);
        if (s.source) {
            const double gx = s.place.on_screen ? s.place.fx * gui_width : s.place.gx;
            const double gy = s.place.on_screen ? s.place.fy * gui_height : s.place.gy;
            if (!s.applied_down || gx != s.gx || gy != s.gy) out.push_back({point, true, gx, gy});
            s.applied_down = true, s.gx = gx, s.gy = gy;
            if (s.lift_pending) s.source.reset(), s.lift_pending = false;  // lifted at the next call
        } else if (s.applied_down) {
            out.push_back({point, false, 0, 0});
            s.applied_down = false;
        }
    }
    return out;
}

namespace {

// Each key and pad button beside the on-screen button it presses, by the
// button's sprite. Face buttons strike and guard, shoulders and triggers cast
// the four first magics, the stick clicks the last two; the left stick walks
// as the pad's left and right do.
constexpr KeyButton kKeys[] = {
    {"A", "chaps"},        {"Left", "chaps"},    {"D", "rasts"},     {"Right", "rasts"},
    {"J", "morabas"},      {"K", "mosalass"},    {"I", "mosalass"},  {"L", "dayeres"},
    {"Space", "zarbdars"}, {"1", "jachaojados"}, {"2", "jaraads"},   {"3", "jazamins"},
    {"4", "panjkobs"},     {"5", "savahs"},      {"6", "charcahrs"}, {"Escape", "backs"},
};
constexpr KeyButton kPadButtons[] = {
    {"dpleft", "chaps"},
    {"dpright", "rasts"},
    {"a", "morabas"},
    {"x", "mosalass"},
    {"y", "dayeres"},
    {"b", "zarbdars"},
    {"leftshoulder", "jachaojados"},
    {"rightshoulder", "jaraads"},
    {"lefttrigger", "jazamins"},
    {"righttrigger", "panjkobs"},
    {"leftstick", "savahs"},
    {"rightstick", "charcahrs"},
    {"back", "backs"},
};

std::string sprite_in(std::span<const KeyButton> table, std::string_view name) {
    for (const KeyButton& k : table)
        if (name == k.key) return k.sprite;
    return {};
}
}  // namespace

std::span<const KeyButton> key_buttons() { return kKeys; }
std::span<const KeyButton> pad_buttons() { return kPadButtons; }
std::string button_sprite_for_key(std::string_view key) { return sprite_in(kKeys, key); }
std::string button_sprite_for_pad(std::string_view button) { return sprite_in(kPadButtons, button); }

void refer_keys(rt::Registry& registry) {
    for (const KeyButton& k : kKeys) registry.refer_name("button", k.sprite, std::string("key ") + k.key);
    for (const KeyButton& k : kPadButtons) registry.refer_name("button", k.sprite, std::string("pad button ") + k.key);
}

std::optional<TouchPlace> button_centre(const rt::Registry& registry, const std::string& sprite) {
    const rt::ButtonDef* b = registry.find_button_by_sprite(sprite);
    const rt::SpriteId id = rt::find_sprite(sprite);
    if (!b || id == rt::kNoSprite) return std::nullopt;
    TouchPlace p;
    p.on_screen = false;
    p.gx = b->x + rt::sprite_def(id).width / 2.0;
    p.gy = b->y + rt::sprite_def(id).height / 2.0;
    return p;
}

}  // namespace input
