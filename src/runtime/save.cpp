#include "runtime/save.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "runtime/fields.h"
#include "runtime/world.h"

namespace rt {

namespace {

constexpr std::string_view kMagic = "duskblade-save";
constexpr int kVersion = 1;

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string hex(std::uint64_t v) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

bool parse_int(const std::string& text, long long& out) {
    double d;
    // Whole numbers within the range that every count and id of a save fits.
    if (!parse_number(text, d) || d != std::floor(d) || std::fabs(d) > 2e9) return false;
    out = static_cast<long long>(d);
    return true;
}

}  // namespace

std::string SaveCodec::encode(const World& w) {
    const Registry& r = w.registry();
    std::ostringstream body;
    body << "room " << w.room_name_ << '\n';
    body << "room_size " << format_number(w.room_width_) << ' ' << format_number(w.room_height_) << '\n';
    body << "view " << format_number(w.view_.x) << ' ' << format_number(w.view_.y) << ' '
         << format_number(w.view_.width) << ' ' << format_number(w.view_.height) << ' '
         << (w.view_.follow.empty() ? "-" : w.view_.follow) << '\n';
    body << "rng " << w.rng_ << '\n';
    body << "next_id " << w.next_id_ << '\n';
    for (const auto& [name, value] : w.globals_) body << "global " << name << ' ' << format_number(value) << '\n';
    for (const SoundPlay& p : w.sounds_.plays())
        body << "sound " << sound_def(p.sound).name << ' ' << p.remaining << ' ' << (p.loop ? 1 : 0) << '\n';
    for (const Effect& e : w.effects_)
        body << "effect " << effect_kind_name(e.kind) << ' ' << effect_size_name(e.size) << ' '
             << effect_layer_name(e.layer) << ' ' << format_number(e.x) << ' ' << format_number(e.y) << ' '
             << e.colour.r << ',' << e.colour.g << ',' << e.colour.b << ' ' << e.age << ' ' << e.lifetime << '\n';
    for (const auto& inst : w.instances_) {
        if (!inst->alive) continue;
        body << "instance " << r.kind(inst->object).name << ' ' << inst->id << '\n';
        for (std::string_view field : field_names())
            body << "  " << field << ' ' << *get_field(r, *inst, field) << '\n';
        for (const auto& [name, value] : inst->vars) body << "  var " << name << ' ' << format_number(value) << '\n';
        body << "end\n";
    }
    const std::string text = body.str();
    return std::string(kMagic) + ' ' + std::to_string(kVersion) + '\n' + "checksum " + hex(fnv1a(text)) + '\n' + text;
}

bool SaveCodec::decode(std::string_view text, World& w, std::string& error) {
    const Registry& r = w.registry();
    auto next_line = [&](size_t& pos, std::string_view& line) {
        if (pos >= text.size()) return false;
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        line = text.substr(pos, end - pos);
        pos = end + 1;
        return true;
    };
    size_t pos = 0;
    std::string_view line;
    if (!next_line(pos, line) ||
        split(line) != std::vector<std::string>{std::string(kMagic), std::to_string(kVersion)}) {
        error = "not a save of this game's version";
        return false;
    }
    if (!next_line(pos, line)) {
        error = "save has no checksum";
        return false;
    }
    const auto check = split(line);
    const std::string_view body = pos <= text.size() ? text.substr(pos) : std::string_view{};
    if (check.size() != 2 || check[0] != "checksum" || check[1] != hex(fnv1a(body))) {
        error = "save is damaged (checksum does not match)";
        return false;
    }
    int number = 2;
    long long next_id = 0;
    Instance* current = nullptr;
    bool have_room = false;
    auto fail = [&](const std::string& why) {
        error = "save line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (next_line(pos, line)) {
        ++number;
        const auto t = split(line);
        if (t.empty()) continue;
        if (current) {
            if (t[0] == "end" && t.size() == 1) {
                current = nullptr;
            } else if (t[0] == "var" && t.size() == 3) {
                double v;
                if (!parse_number(t[2], v)) return fail("bad number");
                current->var(t[1]) = v;
            } else if (t.size() == 2 && is_builtin_field(t[0])) {
                std::string why;
                if (!set_field(r, *current, t[0], t[1], why)) return fail(t[0] + ": " + why);
            } else {
                return fail("unknown field '" + t[0] + "'");
            }
            continue;
        }
        long long a = 0, b = 0;
        if (t[0] == "room" && t.size() == 2) {
            if (!r.find_room(t[1])) return fail("unknown room '" + t[1] + "'");
            w.room_name_ = t[1];
            have_room = true;
        } else if (t[0] == "room_size" && t.size() == 3) {
            if (!parse_number(t[1], w.room_width_) || !parse_number(t[2], w.room_height_)) return fail("bad size");
        } else if (t[0] == "view" && t.size() == 6) {
            if (!parse_number(t[1], w.view_.x) || !parse_number(t[2], w.view_.y) ||
                !parse_number(t[3], w.view_.width) || !parse_number(t[4], w.view_.height))
                return fail("bad view");
            w.view_.follow = t[5] == "-" ? "" : t[5];
        } else if (t[0] == "rng" && t.size() == 2) {
            char* end = nullptr;
            w.rng_ = std::strtoull(t[1].c_str(), &end, 10);
            if (*end != '\0') return fail("bad rng");
        } else if (t[0] == "next_id" && t.size() == 2) {
            if (!parse_int(t[1], next_id) || next_id < 1) return fail("bad id");
        } else if (t[0] == "global" && t.size() == 3) {
            double v;
            if (!parse_number(t[2], v)) return fail("bad number");
            w.globals_[t[1]] = v;
        } else if (t[0] == "sound" && t.size() == 4) {
            const SoundId id = find_sound(t[1]);
            if (id == kNoSound) return fail("unknown sound '" + t[1] + "'");
            if (!parse_int(t[2], a) || !parse_int(t[3], b) || a < 1) return fail("bad sound");
            w.sounds_.plays().push_back({0, id, static_cast<int>(a), b != 0});
        } else if (t[0] == "effect" && t.size() == 9) {
            Effect e{};
            bool found = false;
            // Saves of the first version call the rising smoke "smokeup".
            const std::string kind = t[1] == "smokeup" ? "smoke-up" : t[1];
            for (int k = 0; k < kEffectKindCount; ++k)
                if (kind == effect_kind_name(static_cast<EffectKind>(k)))
                    e.kind = static_cast<EffectKind>(k), found = true;
            if (!found) return fail("unknown effect");
            e.size = t[2] == "small" ? EffectSize::small : t[2] == "medium" ? EffectSize::medium : EffectSize::large;
            e.layer = t[3] == "below" ? EffectLayer::below : EffectLayer::above;
            Instance probe;
            std::string why;
            if (!parse_number(t[4], e.x) || !parse_number(t[5], e.y) || !set_field(r, probe, "tint", t[6], why))
                return fail("bad effect");
            e.colour = probe.tint;
            if (!parse_int(t[7], a) || !parse_int(t[8], b)) return fail("bad effect");
            e.age = static_cast<int>(a);
            e.lifetime = static_cast<int>(b);
            w.effects_.push_back(e);
        } else if (t[0] == "instance" && t.size() == 3) {
            auto object = r.find_object(t[1]);
            if (!object) return fail("unknown object '" + t[1] + "'");
            if (!parse_int(t[2], a) || a < 1) return fail("bad id");
            if (!w.instances_.empty() && w.instances_.back()->id >= a) return fail("ids out of order");
            current = w.make_instance(*object, 0, 0);
            current->id = static_cast<InstanceId>(a);
            current->born = false;
            current->sprite = kNoSprite;
        } else {
            return fail("unknown line '" + t[0] + "'");
        }
    }
    if (current) return fail("instance without end");
    if (!have_room) return fail("no room");
    if (next_id < 1) return fail("no next id");
    if (!w.instances_.empty() && w.instances_.back()->id >= next_id) return fail("next id too small");
    w.next_id_ = static_cast<InstanceId>(next_id);
    return true;
}

// ---- slots on disk -------------------------------------------------------------

bool valid_slot_name(std::string_view slot) {
    if (slot.empty() || slot.size() > 32) return false;
    for (char c : slot)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::filesystem::path SaveStore::default_directory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "duskblade";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "duskblade";
    return std::filesystem::path("duskblade-saves");
}

std::filesystem::path SaveStore::path_of(std::string_view slot) const {
    return directory_ / (std::string(slot) + ".sav");
}

bool SaveStore::write(std::string_view slot, const std::string& text, std::string& error) const {
    if (!valid_slot_name(slot)) {
        error = "bad slot name";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        error = "cannot create " + directory_.string() + ": " + ec.message();
        return false;
    }
    const auto final_path = path_of(slot);
    auto temp_path = final_path;
    temp_path += ".tmp";
    {
        std::ofstream out(temp_path, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + temp_path.string();
            out.close();
            std::filesystem::remove(temp_path, ec);
            return false;
        }
    }
    std::filesystem::rename(temp_path, final_path, ec);
    if (ec) {
        error = "cannot replace " + final_path.string() + ": " + ec.message();
        std::filesystem::remove(temp_path, ec);
        return false;
    }
    return true;
}

std::optional<std::string> SaveStore::read(std::string_view slot, std::string& error) const {
    if (!valid_slot_name(slot)) {
        error = "bad slot name";
        return std::nullopt;
    }
    const auto path = path_of(slot);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no save in slot " + std::string(slot);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return text.str();
}

}  // namespace rt
