/*
 * Builds one JSON object as text from a const world: room, step count, view, globals, sounds, then
 * the living instances with their fields and vars. Names go through quoted, numbers through
 * format_number, and field texts through value, which chooses between a bare number and a string.
 */
#include "app/dump.h"

#include <cstdio>
#include <sstream>

#include "runtime/fields.h"

namespace app {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            // Bytes from 0x80 up also land here: the unsigned cast keeps them from comparing as
            // negative, so UTF-8 text passes through byte for byte.
            out += c;
        }
    }
    return out + '"';
}

// Field values are numbers where they read as numbers, else strings.
std::string value(const std::string& text) {
    double d;
    return rt::parse_number(text, d) ? text : quoted(text);
}

}  // namespace

std::string dump_json(const rt::World& world) {
    const rt::Registry& registry = world.registry();
    std::ostringstream out;
    const rt::View& v = world.view();
    out << "{\n  \"room\": " << quoted(world.room().name) << ",\n";
    out << "  \"steps\": " << world.steps() << ",\n";
    out << "  \"view\": {\"x\": " << rt::format_number(v.x) << ", \"y\": " << rt::format_number(v.y)
        << ", \"width\": " << rt::format_number(v.width) << ", \"height\": " << rt::format_number(v.height)
        << ", \"follow\": " << quoted(v.follow) << "},\n";
    out << "  \"globals\": {";
    // The separator goes before each entry except the first, so an empty list leaves no stray
    // comma.
    bool first = true;
    for (const auto& [name, number] : world.globals()) {
        out << (first ? "" : ", ") << quoted(name) << ": " << rt::format_number(number);
        first = false;
    }
    out << "},\n  \"sounds\": [";
    first = true;
    for (const rt::SoundPlay& p : world.sounds().plays()) {
        out << (first ? "" : ", ") << "{\"sound\": " << quoted(rt::sound_def(p.sound).name)
            << ", \"remaining\": " << p.remaining << ", \"loop\": " << (p.loop ? "true" : "false") << "}";
        first = false;
    }
    out << "],\n  \"instances\": [";
    first = true;
    for (const auto& inst : world.instances()) {
        // Skipped before the separator is written and first is cleared, so a dead instance at the
        // head of the list leaves no leading comma.
        if (!inst->alive) continue;
        out << (first ? "\n" : ",\n") << "    {\"object\": " << quoted(registry.kind(inst->object).name)
            << ", \"id\": " << inst->id;
        rt::for_each_field(registry, *inst, [&](std::string_view field, const std::string& text) {
            out << ", " << quoted(std::string(field)) << ": " << value(text);
        });
        out << ", \"vars\": {";
        bool first_var = true;
        for (const auto& [name, number] : inst->vars()) {
            out << (first_var ? "" : ", ") << quoted(name) << ": " << rt::format_number(number);
            first_var = false;
        }
        out << "}}";
        first = false;
    }
    out << "\n  ]\n}\n";
    return out.str();
}

}  // namespace app
