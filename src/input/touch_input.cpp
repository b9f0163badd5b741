#include "input/touch_input.h"

#include "runtime/types.h"

namespace input {

bool TouchInput::down(Source source, TouchPlace place) {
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

std::vector<std::string> TouchInput::commands(double gui_width, double gui_height) {
    std::vector<std::string> out;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        const std::string index = std::to_string(i);
        if (s.source) {
            const double gx = s.place.on_screen ? s.place.fx * gui_width : s.place.gx;
            const double gy = s.place.on_screen ? s.place.fy * gui_height : s.place.gy;
            if (!s.applied_down || gx != s.gx || gy != s.gy)
                out.push_back("touch " + index + ' ' + rt::format_number(gx) + ' ' + rt::format_number(gy));
            s.applied_down = true, s.gx = gx, s.gy = gy;
            if (s.lift_pending) s.source.reset(), s.lift_pending = false;  // lifted at the next call
        } else if (s.applied_down) {
            out.push_back("lift " + index);
            s.applied_down = false;
        }
    }
    return out;
}

namespace {
// What each key and each of the pad's buttons presses, by the button's sprite.
struct KeyRow {
    const char* key;
    const char* sprite;
};
constexpr KeyRow kKeys[] = {
    {"A", "chaps"},        {"Left", "chaps"},    {"D", "rasts"},     {"Right", "rasts"},
    {"J", "morabas"},      {"K", "mosalass"},    {"L", "dayeres"},   {"I", "mosalass"},
    {"Space", "zarbdars"}, {"1", "jachaojados"}, {"2", "jaraads"},   {"3", "jazamins"},
    {"4", "panjkobs"},     {"5", "savahs"},      {"6", "charcahrs"}, {"Escape", "backs"},
};
// Face buttons strike and guard, shoulders and triggers cast the four first
// magics, the stick clicks the last two.
constexpr KeyRow kPadButtons[] = {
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

template <size_t N>
std::string sprite_in(const KeyRow (&table)[N], const std::string& key) {
    for (const KeyRow& row : table)
        if (key == row.key) return row.sprite;
    return {};
}
}  // namespace

std::string button_sprite_for_key(const std::string& key) { return sprite_in(kKeys, key); }
std::string button_sprite_for_pad(const std::string& button) { return sprite_in(kPadButtons, button); }

void refer_keys(rt::Registry& registry) {
    for (const KeyRow& row : kKeys) registry.refer_name("button", row.sprite, std::string("key ") + row.key);
    for (const KeyRow& row : kPadButtons)
        registry.refer_name("button", row.sprite, std::string("pad button ") + row.key);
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
