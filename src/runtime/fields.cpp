/*
 * Turns the fields of an instance into text and back through a single table, built on first use.
 * Each entry pairs a name with a getter and a setter, plus a direct route to the value for the
 * save. Scripts and dumps go through the getters and setters, which validate a text fully before
 * they write, so a refused value leaves the instance as it was. The save compares an instance with
 * a fresh one by value and writes only the differences; its loader stores real numbers directly
 * and sends everything else through the ordinary setters. Names outside the table are looked up
 * among the instance's own variables.
 */
#include "runtime/fields.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <unordered_map>

#include "runtime/registry.h"

namespace rt {

bool parse_number(std::string_view text, double& out) {
    // Plain decimal numbers only: no blanks, no leading '+', no hexadecimal.
    if (text.empty() || text.size() > 64) return false;
    // The end pointer must reach the end of the text, so "12abc" is refused although its first two
    // characters parse. The finite test is needed because the library also reads "inf" and "nan".
    // A refused text can still have changed out (here to 12), so callers parse into a local and
    // copy it only on success.
    const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

bool parse_bounded(std::string_view text, double& out) {
    return parse_number(text, out) && std::fabs(out) <= kNumberLimit;
}

namespace {
// The reason a text is not a bounded number, or empty when it is one.
std::string bounded_number(std::string_view text, double& out) {
    // Split in two, unlike parse_bounded, so that the caller can tell a malformed text from a
    // number that is too large.
    if (!parse_number(text, out)) return "not a number";
    if (std::fabs(out) > kNumberLimit) return "not within -1e9 to 1e9";
    return {};
}
}  // namespace

namespace {

std::string num(double v) { return format_number(v); }

std::string rgb_text(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// Takes exactly three whole numbers from 0 to 255, separated by commas. The colour is assigned
// only once all three have passed, so a failure in the last part does not leave a half-changed
// tint.
bool parse_rgb(std::string_view text, Rgb& out) {
    int parts[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part runs to the end of the text, so in "1,2,3,4" it is "3,4", which is not a
        // number and fails the whole. In "10,20,30" the parts start at 0, 3 and 6.
        const size_t end = i < 2 ? text.find(',', start) : text.size();
        if (end == std::string_view::npos) return false;
        double v;
        // v is set only if the parse succeeded, so that test has to come first. The range test
        // also keeps the cast to int within bounds.
        if (!parse_number(text.substr(start, end - start), v) || v != std::floor(v) || v < 0 || v > 255) return false;
        parts[i] = static_cast<int>(v);
        start = end + 1;
    }
    out = {parts[0], parts[1], parts[2]};
    return true;
}

// One entry of the table. Besides get and set, an entry fills one of the members from real
// onwards, which tells write_changed_fields how to compare it. Entries are initialised by
// position, with nullptr for the members skipped, so a new member belongs at the end: put in
// between, it would shift the initialisers after it.
struct Field {
    std::string_view name;
    std::function<std::string(const Registry&, const Instance&)> get;
    // Returns an error text, empty on success.
    std::function<std::string(const Registry&, Instance&, std::string_view)> set;
    // For the save, which writes only what differs from a fresh instance: the
    // member behind a plain field, read directly, or a comparison of the value.
    double Instance::*real = nullptr;
    int Instance::*whole = nullptr;
    bool Instance::*flag = nullptr;
    SpriteId Instance::*sprite = nullptr;
    bool (*same)(const Instance&, const Instance&) = nullptr;
    // Index of the alarm, or -1 for other fields. Alarms sit behind an index operator, so no
    // pointer to member can reach a single one.
    int alarm = -1;
    double InstanceRest::*rest_real = nullptr;  // as real, for a number in the instance's rest
};

// A numeric field bound to a member.
template <typename T>
Field number_field(std::string_view name, T Instance::*member) {
    Field f = {name, [member](const Registry&, const Instance& i) { return num(static_cast<double>(i.*member)); },
               [member](const Registry&, Instance& i, std::string_view v) -> std::string {
                   double d;
                   if (std::string why = bounded_number(v, d); !why.empty()) return why;
                   if constexpr (std::is_same_v<T, int>) {
                       // Refuses "2.5" rather than rounding it. The bound keeps the cast defined,
                       // since 1e9 is below the 2147483647 that a 32-bit int holds.
                       if (d != std::floor(d) || std::fabs(d) > 1e9) return "not a whole number";
                       i.*member = static_cast<int>(d);
                   } else {
                       i.*member = d;
                   }
                   return {};
               }};
    // The member's type decides which pointer is set, and with it how the save compares the field
    // and whether load_field stores it directly.
    if constexpr (std::is_same_v<T, int>)
        f.whole = member;
    else
        f.real = member;
    return f;
}

Field flag_field(std::string_view name, bool Instance::*member) {
    return {name,
            [member](const Registry&, const Instance& i) { return std::string(i.*member ? "1" : "0"); },
            [member](const Registry&, Instance& i, std::string_view v) -> std::string {
                // Compared as text, so "true", "01" and "1.0" are all refused.
                if (v != "0" && v != "1") return "not 0 or 1";
                i.*member = v == "1";
                return {};
            },
            nullptr,
            nullptr,
            member};
}

Field sprite_field(std::string_view name, SpriteId Instance::*member) {
    return {name,
            [member](const Registry&, const Instance& i) { return std::string(sprite_name(i.*member)); },
            [member](const Registry&, Instance& i, std::string_view v) -> std::string {
                // Handled before the lookup, because find_sprite answers kNoSprite for a name it
                // does not know; past this point that value can only mean failure.
                if (v == "none") {
                    i.*member = kNoSprite;
                    return {};
                }
                const SpriteId id = find_sprite(v);
                if (id == kNoSprite) return "unknown sprite";
                i.*member = id;
                return {};
            },
            nullptr,
            nullptr,
            nullptr,
            member};
}

// The same for a number in the instance's rest.
Field rest_field(std::string_view name, double InstanceRest::*member) {
    // The const rest() reads a shared default record when the instance has none of its own, so
    // printing these fields allocates nothing.
    Field f = {name, [member](const Registry&, const Instance& i) { return num(i.rest().*member); },
               [member](const Registry&, Instance& i, std::string_view v) -> std::string {
                   double d;
                   if (std::string why = bounded_number(v, d); !why.empty()) return why;
                   // The non-const rest() makes the record if there is none yet, even when the
                   // value written equals the default.
                   i.rest().*member = d;
                   return {};
               }};
    f.rest_real = member;
    return f;
}

// Scripts set speeds through the setters, so the four motion fields stay
// consistent; the save holds all four as they are and loads them as they were.
Field motion_field(std::string_view name, void (Instance::*setter)(double), double Instance::*member) {
    // Setting one motion field can change the other three. With vx 0 and vy 4, setting vx to 3
    // gives speed 5 and a direction of about 306.87 degrees, as y grows downward. The setter may
    // also cut the result down to the limit, so a field need not read back as the number given.
    return {name, [member](const Registry&, const Instance& i) { return num(i.*member); },
            [setter](const Registry&, Instance& i, std::string_view v) -> std::string {
                double d;
                if (std::string why = bounded_number(v, d); !why.empty()) return why;
                (i.*setter)(d);
                return {};
            },
            member};
}

// The table is built once and not changed afterwards, which find_field relies on when it keeps
// pointers to the entries. Its order is the order of field_names(), dumps and saves, so moving an
// entry changes their layout.
const std::vector<Field>& fields() {
    static const std::vector<Field> table = [] {
        std::vector<Field> t = {
            number_field("x", &Instance::x),
            number_field("y", &Instance::y),
            number_field("prev_x", &Instance::prev_x),
            number_field("prev_y", &Instance::prev_y),
            rest_field("start_x", &InstanceRest::start_x),
            rest_field("start_y", &InstanceRest::start_y),
            motion_field("vx", &Instance::set_vx, &Instance::vx),
            motion_field("vy", &Instance::set_vy, &Instance::vy),
            motion_field("speed", &Instance::set_speed, &Instance::speed),
            motion_field("direction", &Instance::set_direction, &Instance::direction),
            sprite_field("sprite", &Instance::sprite),
            // Scripts and dumps see the frame shown; the save keeps its fraction too.
            {"frame", [](const Registry&, const Instance& i) { return num(std::floor(i.frame)); },
             [](const Registry&, Instance& i, std::string_view v) -> std::string {
                 // Only the getter rounds down: setting 2.75 stores 2.75, which then reads back as
                 // 2. Comparing or copying through the text would lose the fraction, which is why
                 // the entry also gives the member itself.
                 double d;
                 if (!parse_bounded(v, d)) return "not a frame number";
                 i.frame = d;
                 return {};
             },
             &Instance::frame},
            number_field("anim_speed", &Instance::anim_speed),
            number_field("xscale", &Instance::xscale),
            number_field("yscale", &Instance::yscale),
            {"facing", [](const Registry&, const Instance& i) { return num(i.facing); },
             [](const Registry&, Instance& i, std::string_view v) -> std::string {
                 // Zero must not get in: collision_box multiplies the horizontal scale by facing,
                 // so the box would shrink to no width.
                 if (v != "1" && v != "-1") return "not 1 or -1";
                 i.facing = v == "1" ? 1 : -1;
                 return {};
             },
             nullptr, &Instance::facing},
            number_field("rotation", &Instance::rotation),
            {"tint", [](const Registry&, const Instance& i) { return rgb_text(i.tint); },
             [](const Registry&, Instance& i, std::string_view v) -> std::string {
                 return parse_rgb(v, i.tint) ? std::string{} : std::string("not R,G,B");
             },
             nullptr, nullptr, nullptr, nullptr, [](const Instance& a, const Instance& b) { return a.tint == b.tint; }},
            number_field("alpha", &Instance::alpha),
            flag_field("visible", &Instance::visible),
            number_field("depth", &Instance::depth),
            sprite_field("mask", &Instance::mask),
            {"timeline",
             [](const Registry& r, const Instance& i) {
                 return i.timeline == kNoTimeline ? std::string("none") : r.timeline_name(i.timeline);
             },
             [](const Registry& r, Instance& i, std::string_view v) -> std::string {
                 if (v == "none") {
                     i.timeline = kNoTimeline;
                     return {};
                 }
                 // The text holds the timeline's name, not its id, so it is resolved against the
                 // registry given. Choosing a timeline here leaves timeline_at and timeline_fresh
                 // alone; they are fields of their own.
                 auto id = r.find_timeline(v);
                 if (!id) return "unknown timeline";
                 i.timeline = *id;
                 return {};
             },
             nullptr, nullptr, nullptr, nullptr,
             [](const Instance& a, const Instance& b) { return a.timeline == b.timeline; }},
            number_field("timeline_at", &Instance::timeline_at),
            flag_field("timeline_loop", &Instance::timeline_loop),
            flag_field("timeline_fresh", &Instance::timeline_fresh),
            {"path",
             [](const Registry& r, const Instance& i) {
                 return i.path == kNoPath ? std::string("none") : r.path(i.path).name;
             },
             [](const Registry& r, Instance& i, std::string_view v) -> std::string {
                 if (v == "none") {
                     i.path = kNoPath;
                     return {};
                 }
                 // As with the timeline, only the id changes. The progress, rate and origin of the
                 // path keep their values until set through their own fields.
                 auto id = r.find_path(v);
                 if (!id) return "unknown path";
                 i.path = *id;
                 return {};
             },
             nullptr, nullptr, nullptr, nullptr, [](const Instance& a, const Instance& b) { return a.path == b.path; }},
            rest_field("path_progress", &InstanceRest::path_progress),
            rest_field("path_rate", &InstanceRest::path_rate),
            rest_field("path_x", &InstanceRest::path_x),
            rest_field("path_y", &InstanceRest::path_y),
        };
        // Field::name is only a view, so the names must outlive the table; string literals do,
        // while names put together in the loop would dangle. A larger kAlarmCount needs more names
        // here, since the entries left out would be null pointers.
        static const char* const alarm_names[kAlarmCount] = {"alarm0", "alarm1", "alarm2",  "alarm3",
                                                             "alarm4", "alarm5", "alarm6",  "alarm7",
                                                             "alarm8", "alarm9", "alarm10", "alarm11"};
        for (int k = 0; k < kAlarmCount; ++k) {
            // k is captured by value because the lambdas outlive the loop.
            t.push_back({alarm_names[k],
                         [k](const Registry&, const Instance& i) { return num(i.alarm[static_cast<size_t>(k)]); },
                         [k](const Registry&, Instance& i, std::string_view v) -> std::string {
                             double d;
                             // -1 unsets the alarm and 0 to 1e9 are step counts, so "-2" and "2.5"
                             // are refused. The upper bound keeps the cast within an int.
                             if (!parse_number(v, d) || d != std::floor(d) || d < -1 || d > 1e9)
                                 return "not a step count";
                             // Indexing a non-const instance makes room for all twelve alarms,
                             // even to store -1. The getter above takes a const instance and so
                             // makes none.
                             i.alarm[static_cast<size_t>(k)] = static_cast<int>(d);
                             return {};
                         }});
            t.back().alarm = k;
        }
        return t;
    }();
    return table;
}

const Field* find_field(std::string_view name) {
    // Built once from the finished table. Both the keys and the pointers refer into it, so they
    // hold only as long as the table is neither changed nor reallocated.
    static const std::unordered_map<std::string_view, const Field*> index = [] {
        std::unordered_map<std::string_view, const Field*> map;
        for (const Field& f : fields()) map.emplace(f.name, &f);
        return map;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

const std::vector<std::string_view>& field_names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Field& f : fields()) n.push_back(f.name);
        return n;
    }();
    return names;
}

void for_each_field(const Registry& registry, const Instance& inst,
                    const std::function<void(std::string_view, const std::string&)>& f) {
    // Values come from the getters, so a listing shows the whole part of frame where the save
    // writes all of it.
    for (const Field& field : fields()) f(field.name, field.get(registry, inst));
}

bool is_builtin_field(std::string_view name) { return find_field(name) != nullptr; }

// Covers the table only; the instance's own variables are not written here. A visible field that
// differs from a fresh true becomes the line "  visible 0". When it returns false, out already
// holds the lines of the fields before the bad one, so the caller must not take it as a complete
// record.
bool write_changed_fields(const Registry& registry, const Instance& inst, const Instance& fresh, std::string& out,
                          std::string& bad) {
    // One buffer serves every number, which spares a temporary string for each line.
    char number[40];
    auto line = [&](std::string_view name) {
        out += "  ";
        out += name;
        out += ' ';
    };
    auto put = [&](std::string_view name, double v) {
        line(name);
        out.append(number, format_number(v, number));
        out += '\n';
    };
    for (const Field& f : fields()) {
        if (f.real || f.rest_real) {
            const double v = f.real ? inst.*f.real : inst.rest().*f.rest_real;
            // Tested before the comparison, so a number out of bounds is reported even if fresh
            // holds the same one.
            if (!within_limit(v)) {
                bad = std::string(f.name);
                return false;
            }
            // Compares the doubles, not their texts, so a frame of 2.75 against 2 counts as
            // changed although both print as 2.
            if (v != (f.real ? fresh.*f.real : fresh.rest().*f.rest_real)) put(f.name, v);
        } else if (f.whole) {
            if (inst.*f.whole != fresh.*f.whole) put(f.name, inst.*f.whole);
        } else if (f.flag) {
            if (inst.*f.flag != fresh.*f.flag) {
                line(f.name);
                out += inst.*f.flag ? "1\n" : "0\n";
            }
        } else if (f.sprite) {
            if (inst.*f.sprite != fresh.*f.sprite) {
                line(f.name);
                out += sprite_name(inst.*f.sprite);
                out += '\n';
            }
        } else if (f.alarm >= 0) {
            const auto k = static_cast<size_t>(f.alarm);
            // Both instances are const here, so an alarm that was never set reads as -1 without
            // making room for it.
            if (inst.alarm[k] != fresh.alarm[k]) put(f.name, inst.alarm[k]);
        } else if (!f.same || !f.same(inst, fresh)) {
            // When same is given, it has already found a difference and the texts are not
            // compared. Without it, the two texts decide.
            if (f.same || f.get(registry, inst) != f.get(registry, fresh)) {
                line(f.name);
                out += f.get(registry, inst);
                out += '\n';
            }
        }
    }
    return true;
}

bool load_field(const Registry& registry, Instance& inst, std::string_view name, std::string_view value,
                std::string& error) {
    const Field* f = find_field(name);
    // Whole numbers, flags, names, alarms, variables and unknown names take the ordinary way. Only
    // fields held as doubles go on below, past their setters: otherwise each motion field loaded
    // would derive the others anew and overwrite those loaded before it.
    if (!f || (!f->real && !f->rest_real)) return set_field(registry, inst, name, value, error);
    double d;
    error = bounded_number(value, d);
    if (!error.empty()) return false;
    if (f->real)
        inst.*f->real = d;
    else
        inst.rest().*f->rest_real = d;
    return true;
}

std::optional<std::string> get_field(const Registry& registry, const Instance& inst, std::string_view name) {
    // Built-in names come first, here and in set_field, so a variable of the same name cannot be
    // reached through either.
    if (const Field* f = find_field(name)) return f->get(registry, inst);
    if (inst.has(name)) return num(inst.get(name));
    return std::nullopt;
}

bool set_field(const Registry& registry, Instance& inst, std::string_view name, std::string_view value,
               std::string& error) {
    if (const Field* f = find_field(name)) {
        error = f->set(registry, inst, value);
        return error.empty();
    }
    // Checked first because var() creates a variable it does not find: a misspelt name would
    // otherwise add one instead of being reported.
    if (!inst.has(name)) {
        error = "unknown field '" + std::string(name) + "'";
        return false;
    }
    double d;
    error = bounded_number(value, d);
    if (!error.empty()) return false;
    // The variable exists by now, so this overwrites its value and adds nothing.
    inst.var(name) = d;
    return true;
}

}  // namespace rt
