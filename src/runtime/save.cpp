/*
 * Turns a world into checksummed text lines and back, and keeps such texts as slot files on disk.
 * Encoding builds the body first and then puts the header with its checksum before it; decoding
 * checks size, line lengths, header and checksum before it reads the body line by line into the
 * world it is given. The two halves mirror each other, so a changed line format must change in
 * both. The disk half handles the text as plain bytes: writing locks the slot, clears leftovers,
 * fills and flushes a temporary file, then renames it into place. Reading takes no lock, since the
 * rename lets it see either the old file or the new one whole.
 */
#include "runtime/save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "runtime/fields.h"
#include "runtime/text_file.h"
#include "runtime/world.h"

namespace rt {

namespace {

// Must hold no space: decode splits the first line on spaces and wants exactly two words, this one
// and the version.
constexpr std::string_view kMagic = "duskblade-save";
// Version 3 lists only what differs from a fresh instance, under the
// runtime's own field names. Slots of earlier versions are refused by name
// and left on disk as they are.
constexpr int kVersion = 3;

// 64-bit FNV-1a: each byte is xored in before the multiplication, and that order is part of the
// format, as swapping it would make existing checksums fail. Bytes are taken as unsigned char so
// that those from 0x80 up are not sign-extended into the upper bits of the hash.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Padded to 16 lower-case digits, so 255 gives 00000000000000ff. decode compares this text and not
// the number, so the form must stay fixed.
std::string hex(std::uint64_t v) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

// Fills out with the words of a line, as views into that line's storage; they hold only as long as
// the text does. Runs of spaces count as one and those at the ends vanish, so an indented "  var
// hp 3" gives three words and a blank line none. Only the space separates, not the tab.
void split(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
}

// Reads through a double and refuses fractions, so "1.5" fails while "-2" passes: callers check
// the sign and range themselves. The limit is tested before the cast, because converting a double
// that does not fit a long long is undefined.
bool parse_int(std::string_view text, long long& out) {
    double d;
    // Whole numbers within the range that every count and id of a save fits.
    if (!parse_number(text, d) || d != std::floor(d) || std::fabs(d) > kIdLimit) return false;
    out = static_cast<long long>(d);
    return true;
}

}  // namespace

// The checksum covers precisely the bytes after the second newline, which is the same stretch
// decode hashes.
std::string SaveCodec::seal(std::string_view body) {
    std::string out = std::string(kMagic) + ' ' + std::to_string(kVersion) + "\nchecksum " + hex(fnv1a(body)) + '\n';
    out += body;
    return out;
}

// For callers that do not need the verdict: the text comes back even when the state holds a number
// past the bounds, and the reason is dropped.
std::string SaveCodec::encode(const World& w) {
    std::string text, error;
    encode(w, text, error);
    return text;
}

// Builds the whole body even after a bad number turns up, then reports only the first one found.
// Lines end in a newline and words are parted by spaces, so each value has to be written as a
// single word.
bool SaveCodec::encode(const World& w, std::string& out, std::string& error) {
    const Registry& r = w.registry();
    std::string body;
    body.reserve(256 + 160 * w.instances_.size());
    char number[40];
    bool finite = true;
    std::string bad;
    // Appends a space and the number, and remembers what was being written when the first number
    // fell outside the limit. Later ones leave that name alone.
    auto num = [&](double v, std::string_view what) {
        if (!within_limit(v) && finite) {
            finite = false;
            bad = std::string(what);
        }
        body += ' ';
        body.append(number, format_number(v, number));
    };
    body += "room ";
    body += w.room_.name;
    body += "\nroom_size";
    num(w.room_.width, "the room's width");
    num(w.room_.height, "the room's height");
    body += "\nview";
    num(w.view_.x, "the view");
    num(w.view_.y, "the view");
    num(w.view_.width, "the view");
    num(w.view_.height, "the view");
    body += ' ';
    // An empty name would vanish when the line is split, leaving five words where decode wants
    // six, so "-" stands for following nothing.
    body += w.view_.follow.empty() ? "-" : w.view_.follow;
    body += "\nrng " + std::to_string(w.rng_) + "\nnext_id " + std::to_string(w.next_id_) + '\n';
    for (const auto& [name, value] : w.globals_) {
        body += "global " + name;
        num(value, name);
        body += '\n';
    }
    for (const SoundPlay& p : w.sounds_.plays())
        body += "sound " + std::string(sound_def(p.sound).name) + ' ' + std::to_string(p.remaining) + ' ' +
                (p.loop ? "1" : "0") + '\n';
    for (const Effect& e : w.effects_) {
        body += "effect " + std::string(effect_kind_name(e.kind)) + ' ' + effect_size_name(e.size) + ' ' +
                effect_layer_name(e.layer);
        num(e.x, "an effect's place");
        num(e.y, "an effect's place");
        // The colour is joined by commas to stay one word, such as 255,128,0, which makes an
        // effect line nine words in all.
        body += ' ' + std::to_string(e.colour.r) + ',' + std::to_string(e.colour.g) + ',' + std::to_string(e.colour.b) +
                ' ' + std::to_string(e.age) + ' ' + std::to_string(e.lifetime) + '\n';
    }
    // An instance lists only the fields in which it differs from a fresh one.
    std::vector<std::optional<Instance>> fresh(static_cast<size_t>(r.object_count()));
    // The bases are indexed by object and filled on first use, so a hundred instances of one kind
    // share a single fresh one. Instances are written in list order, and decode demands that their
    // ids rise in that order.
    for (const auto& inst : w.instances_) {
        // Dead instances still in the list are left out, so they do not come back on loading.
        if (!inst->alive) continue;
        const ObjectKind& kind = r.kind(inst->object);
        auto& base = fresh[static_cast<size_t>(inst->object)];
        if (!base) base = fresh_instance(kind, inst->object);
        body += "instance " + kind.name + ' ' + std::to_string(inst->id) + '\n';
        std::string field;
        // The call stands before the test of finite on purpose: the other way round, the first bad
        // number would stop the fields of all later instances from being written.
        if (!write_changed_fields(r, *inst, *base, body, field) && finite) {
            finite = false;
            bad = kind.name + "." + field;
        }
        // Unlike the built-in fields, these are written in full, without comparison to the fresh
        // instance.
        for (const auto& [name, value] : inst->vars()) {
            body += "  var " + name;
            num(value, kind.name + "." + name);
            body += '\n';
        }
        body += "end\n";
    }
    out = seal(body);
    if (!finite) {
        // A number past the bounds would never load again: no such save is written.
        error = escaped(bad) + " is not a number within -1e9 to 1e9";
        return false;
    }
    return true;
}

// The trial load catches what encode does not test itself. A global whose name held a space, for
// instance, would give four words where decode accepts three. out keeps the text even when the
// answer is false.
bool SaveCodec::encode_checked(const World& w, std::string& out, std::string& error) {
    if (!encode(w, out, error)) return false;
    World check(w.registry());
    std::string why;
    if (decode(out, check, why)) return true;
    error = "the game would not load this save (" + why + ")";
    return false;
}

// Fills w as it reads, so a failure part way leaves it half loaded. Header lines are checked in a
// fixed order, so that a foreign file, an older version and a damaged body each get their own
// reason. Lists such as instances and sounds are appended to, which is why w has to start fresh.
bool SaveCodec::decode(std::string_view text, World& w, std::string& error) {
    const Registry& r = w.registry();
    if (text.size() > kMaxSaveBytes) {
        error = "save is longer than " + std::to_string(kMaxSaveBytes) + " bytes";
        return false;
    }
    if (const size_t long_line = first_long_line(text, kMaxSaveLine)) {
        error = "save line " + std::to_string(long_line) + " is longer than " + std::to_string(kMaxSaveLine) +
                " characters";
        return false;
    }
    // Gives the next line without its newline, and false at the end of the text. A last line with
    // no newline is still returned, and pos then ends one past the text's size: 10 characters
    // without a newline leave pos at 11.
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
    std::vector<std::string_view> t;
    // The comma runs split before the count is tested, and the count is tested before t[0] is
    // read, so an empty first line is refused without touching a missing word.
    if (!next_line(pos, line) || (split(line, t), t.size() != 2) || t[0] != kMagic) {
        error = "not a save of this game";
        return false;
    }
    if (t[1] == "1" || t[1] == "2") {
        error = "saved by an older version of the game";
        return false;
    }
    // Compared as text, so "03" is refused although it is the same number.
    if (t[1] != std::to_string(kVersion)) {
        error = "not a save of this game's version";
        return false;
    }
    if (!next_line(pos, line)) {
        error = "save has no checksum";
        return false;
    }
    split(line, t);
    // pos can stand one past the end when the checksum line has no newline, and substr would throw
    // there; the body is then taken as empty.
    const std::string_view body = pos <= text.size() ? text.substr(pos) : std::string_view{};
    if (t.size() != 2 || t[0] != "checksum" || t[1] != hex(fnv1a(body))) {
        error = "save is damaged (checksum does not match)";
        return false;
    }
    // The two header lines are already read, so the first body line is reported as 3. Blank lines
    // count too, which keeps the numbers in step with a text editor.
    int number = 2;
    long long next_id = 0;
    // The instance whose lines are being read, or null between instances. While it is set, a line
    // can only be a field, a var or "end"; "global" or "room" inside an instance is refused as an
    // unknown field.
    Instance* current = nullptr;
    bool have_room = false;
    auto fail = [&](const std::string& why) {
        error = "save line " + std::to_string(number) + ": " + escaped(why);
        return false;
    };
    auto bounded = [](std::string_view v, double& out) { return parse_bounded(v, out); };
    while (next_line(pos, line)) {
        ++number;
        split(line, t);
        if (t.empty()) continue;
        const std::string_view head = t[0];
        if (current) {
            if (head == "end" && t.size() == 1) {
                current = nullptr;
            } else if (head == "var" && t.size() == 3) {
                double v;
                if (!bounded(t[2], v)) return fail("bad number");
                current->var(t[1]) = v;
            } else if (t.size() == 2 && is_builtin_field(head)) {
                // The name is tested first so that an unknown field and a bad value of a known one
                // give different reasons.
                std::string why;
                if (!load_field(r, *current, head, t[1], why)) return fail(std::string(head) + ": " + why);
            } else {
                return fail("unknown field '" + std::string(head) + "'");
            }
            continue;
        }
        long long a = 0, b = 0;
        if (head == "room" && t.size() == 2) {
            if (!r.find_room(t[1])) return fail("unknown room '" + std::string(t[1]) + "'");
            w.room_.name = std::string(t[1]);
            have_room = true;
        } else if (head == "room_size" && t.size() == 3) {
            double width, height;
            if (!parse_number(t[1], width) || !parse_number(t[2], height)) return fail("bad size");
            // Bounded as when a room is entered.
            w.room_.width = bounded_room_side(width);
            w.room_.height = bounded_room_side(height);
        } else if (head == "view" && t.size() == 6) {
            double width, height;
            if (!bounded(t[1], w.view_.x) || !bounded(t[2], w.view_.y) || !parse_number(t[3], width) ||
                !parse_number(t[4], height))
                return fail("bad view");
            w.set_view_size(width, height);  // bounded as when a zoom sets it
            if (t[5] != "-" && !r.find_object(t[5])) return fail("unknown object '" + std::string(t[5]) + "'");
            w.view_.follow = t[5] == "-" ? "" : std::string(t[5]);
        } else if (head == "rng" && t.size() == 2) {
            // The whole word must be used up: "12x" parses as 12 but stops short of the end, and a
            // value too large for the type sets ec. Both are refused.
            const auto [end, ec] = std::from_chars(t[1].data(), t[1].data() + t[1].size(), w.rng_);
            if (ec != std::errc() || end != t[1].data() + t[1].size()) return fail("bad rng");
        } else if (head == "next_id" && t.size() == 2) {
            if (!parse_int(t[1], next_id) || next_id < 1) return fail("bad id");
        } else if (head == "global" && t.size() == 3) {
            double v;
            if (!bounded(t[2], v)) return fail("bad number");
            w.globals_[std::string(t[1])] = v;
        } else if (head == "sound" && t.size() == 4) {
            const SoundId id = find_sound(t[1]);
            if (id == kNoSound) return fail("unknown sound '" + std::string(t[1]) + "'");
            // The remaining steps must lie between 1 and the sound's own length, so for a sound of
            // 60 steps both 0 and 61 are refused. Any whole number but 0 means looping.
            if (!parse_int(t[2], a) || !parse_int(t[3], b) || a < 1 || a > sound_def(id).length_steps)
                return fail("bad sound");
            if (w.sounds_.plays().size() >= kMaxSoundPlays)
                return fail("more than " + std::to_string(kMaxSoundPlays) + " sounds");
            w.sounds_.plays().push_back({0, id, static_cast<int>(a), b != 0});
        } else if (head == "effect" && t.size() == 9) {
            Effect e{};
            bool found = false;
            const std::string_view kind = t[1];
            // Effect kinds are matched by name against the table, so the save does not depend on
            // their order in the enum.
            for (int k = 0; k < kEffectKindCount; ++k)
                if (kind == effect_kind_name(static_cast<EffectKind>(k)))
                    e.kind = static_cast<EffectKind>(k), found = true;
            if (!found) return fail("unknown effect");
            e.size = t[2] == "small" ? EffectSize::small : t[2] == "medium" ? EffectSize::medium : EffectSize::large;
            e.layer = t[3] == "below" ? EffectLayer::below : EffectLayer::above;
            // A throwaway instance lends its tint field, so the colour is parsed by the same code
            // as an instance's tint. The written r,g,b form must therefore stay one that set_field
            // accepts.
            Instance probe;
            std::string why;
            if (!bounded(t[4], e.x) || !bounded(t[5], e.y) || !set_field(r, probe, "tint", t[6], why))
                return fail("bad effect");
            e.colour = probe.tint;
            // No longer than its kind lasts, as the game makes it.
            if (!parse_int(t[7], a) || !parse_int(t[8], b) || a < 0 || a >= b || b > effect_lifetime(e.kind, e.size))
                return fail("bad effect");
            if (w.effects_.size() >= kMaxEffects) return fail("more than " + std::to_string(kMaxEffects) + " effects");
            e.age = static_cast<int>(a);
            e.lifetime = static_cast<int>(b);
            w.effects_.push_back(e);
        } else if (head == "instance" && t.size() == 3) {
            auto object = r.find_object(t[1]);
            if (!object) return fail("unknown object '" + std::string(t[1]) + "'");
            if (!parse_int(t[2], a) || a < 1) return fail("bad id");
            // Ids must rise strictly, which also rules out duplicates: after 7, both 7 and 3 are
            // refused. Comparing with the last one is enough, but it has to happen before the new
            // instance is made.
            if (!w.instances_.empty() && w.instances_.back()->id >= a) return fail("ids out of order");
            if (w.instances_.size() >= kMaxInstances)
                return fail("more than " + std::to_string(kMaxInstances) + " instances");
            // A fresh instance, as the save lists only what differs from one.
            current = w.make_instance(*object, 0, 0);
            // The saved id replaces whatever id the new instance was given, so ids keep their
            // meaning across a load.
            current->id = static_cast<InstanceId>(a);
            current->born = false;
        } else {
            return fail("unknown line '" + std::string(head) + "'");
        }
    }
    // Checks that only the end of the text can settle: a save cut off inside an instance, or one
    // lacking its room or next id.
    if (current) return fail("instance without end");
    if (!have_room) return fail("no room");
    if (next_id < 1) return fail("no next id");
    // The last id is the highest, as they rise, so one comparison covers them all: with a last
    // instance 41, next_id must be at least 42, or a new instance could repeat an id.
    if (!w.instances_.empty() && w.instances_.back()->id >= next_id) return fail("next id too small");
    // Set after the instances are made, so that making them cannot shift the saved counter.
    w.next_id_ = static_cast<InstanceId>(next_id);
    return true;
}

// ---- slots on disk -------------------------------------------------------------

bool valid_slot_name(std::string_view slot) {
    // With no dot or slash allowed, a slot cannot name a path outside the directory or clash with
    // the lock and temporary names built from it. The limit of 32 also keeps temporary_name within
    // its buffer.
    if (slot.empty() || slot.size() > 32) return false;
    for (char c : slot)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A variable that is set but empty counts as unset. With neither variable to go by, saves go to a
// folder relative to the working directory.
std::filesystem::path SaveStore::default_directory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "duskblade";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "duskblade";
    return std::filesystem::path("duskblade-saves");
}

// Does not check the slot's name; read does so before it calls this.
std::filesystem::path SaveStore::path_of(std::string_view slot) const {
    return directory_ / (std::string(slot) + ".sav");
}

namespace {

// A descriptor closed when it goes out of scope.
struct Descriptor {
    // Negative means that nothing was opened, and the destructor then closes nothing. Copying is
    // deleted because two owners would close the same number twice, and by then it could belong to
    // another file.
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// write may take only part of the text, so the loop goes on with the rest. An interrupted call is
// tried again; one that takes 0 bytes counts as a failure, as the loop might otherwise never end.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// How long a save waits for another writer of its slot.
constexpr auto kLockWait = std::chrono::seconds(2);

// The slot's lock file, opened without following a link. Whatever stands in
// its place that is not a regular file (a link, dangling or not, a FIFO, a
// directory) is removed and a lock file made anew. -1 with errno on failure.
int open_lock(int dir, const std::string& name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_NOFOLLOW makes a link fail with ELOOP instead of opening its target, and O_NONBLOCK
        // keeps the open from hanging on a FIFO.
        const int fd = ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
        // Something that opened but is not a regular file is given EINVAL, which sends it on to
        // the removal below. Errors outside the listed ones, such as a lack of permission, end the
        // attempt at once.
        const int e = fd >= 0 ? EINVAL : errno;
        if (fd >= 0) ::close(fd);
        if (e != ELOOP && e != EISDIR && e != EINVAL && e != ENXIO) {
            // Set again because the close before it may have changed errno.
            errno = e;
            return -1;
        }
        // The second call is for a directory, which can be removed only when it is empty.
        if (::unlinkat(dir, name.c_str(), 0) != 0 && ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) != 0) return -1;
    }
    errno = EINVAL;
    return -1;
}

// Takes the lock, waiting at most kLockWait for a writer that holds it.
bool take_lock(int fd, int& error_number) {
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_number = errno;
            return false;
        }
        if (std::chrono::steady_clock::now() >= until) {
            error_number = ETIMEDOUT;
            return false;
        }
        ::usleep(5000);
    }
    return true;
}

// The temporary files of the slot's writers: "." + slot + "." ... ".tmp".
bool is_temporary_of(std::string_view file, std::string_view slot) {
    // The fixed parts take 6 characters beside the slot, and at least one more must stand between
    // them. The length comes first so that the indexing after it stays in range. The dot after the
    // slot keeps slot "a" from claiming ".ab.1.0.f.tmp".
    return file.size() > slot.size() + 6 && file[0] == '.' && file.substr(1, slot.size()) == slot &&
           file[slot.size() + 1] == '.' && file.substr(file.size() - 4) == ".tmp";
}

// Under the slot's lock no other writer of the slot is at work: a temporary
// file of the slot that stands there is left by one that was killed.
void remove_stale_temporaries(int dir, const std::filesystem::path& directory, std::string_view slot) {
    // Names are gathered first and removed afterwards, so the directory does not change while it
    // is being walked. Errors are ignored: a leftover that stays does not stop the save.
    std::error_code ec;
    std::vector<std::string> stale;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (const std::string file = it->path().filename().string(); is_temporary_of(file, slot)) stale.push_back(file);
    for (const std::string& file : stale) ::unlinkat(dir, file.c_str(), 0);
}

// A name no other writer uses: the process, a count and the clock.
std::string temporary_name(std::string_view slot) {
    static std::atomic<unsigned> count{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    char buffer[96];
    // At its longest the name takes 86 characters: 32 for the slot, 20 for the process, 10 for the
    // count, 16 for the clock and 8 for the dots and "tmp". The buffer thus holds it with its
    // closing zero.
    std::snprintf(buffer, sizeof buffer, ".%.*s.%ld.%u.%llx.tmp", static_cast<int>(slot.size()), slot.data(),
                  static_cast<long>(::getpid()), count++, static_cast<unsigned long long>(now));
    return buffer;
}

}  // namespace

// The order carries the promise: lock, clean up, write, flush, close, rename, flush the directory.
// Until the rename the old save is untouched, so a failure before it costs only the temporary
// file.
bool SaveStore::write(std::string_view slot, const std::string& text, std::string& error, int* error_number) const {
    int unused = 0;
    // Lets the rest store an errno without asking whether the caller wanted it.
    int& number = error_number ? *error_number : unused;
    number = 0;
    if (!valid_slot_name(slot)) {
        error = "bad slot name";
        number = EINVAL;
        return false;
    }
    const std::string where = escaped(directory_.string());
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        error = "cannot create " + where + ": " + error_reason(ec.value());
        number = ec.value();
        return false;
    }
    // The lock, the temporary file and the rename all go through this descriptor, so they stay in
    // one directory even if its path comes to mean another. The last flush needs it as well.
    const Descriptor dir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) {
        number = errno;
        error = "cannot open " + where + ": " + error_reason(number);
        return false;
    }
    const std::string name = std::string(slot) + ".sav";
    auto fail = [&](const std::string& what, int e) {
        error = "cannot " + what + " " + escaped(name) + " in " + where + ": " + error_reason(e);
        number = e;
        return false;
    };
    // One writer of a slot at a time; the lock file stays, so that every
    // writer locks the same file.
    const Descriptor lock(open_lock(dir.fd, name + ".lock"));
    if (lock.fd < 0) return fail("lock", errno);
    if (int e = 0; !take_lock(lock.fd, e)) return fail("lock", e);
    remove_stale_temporaries(dir.fd, directory_, slot);
    std::string temp;
    int temp_fd = -1;
    // O_EXCL refuses a name that exists, and a new name is then tried, up to 16 times. Any other
    // error would only repeat, so it ends the loop.
    for (int attempt = 0; attempt < 16 && temp_fd < 0; ++attempt) {
        temp = temporary_name(slot);
        temp_fd = ::openat(dir.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (temp_fd < 0 && errno != EEXIST) break;
    }
    if (temp_fd < 0) return fail("write", errno);
    int e = 0;
    // The contents are flushed before the rename; otherwise a crash could leave the slot's name on
    // a file whose data never reached the disk. EIO stands in when a failure set no errno.
    if (!write_all(temp_fd, text) || ::fsync(temp_fd) != 0) e = errno != 0 ? errno : EIO;
    // Checked because some file systems report a failed write only on closing. An earlier error is
    // kept, as it is nearer the cause.
    if (::close(temp_fd) != 0 && e == 0) e = errno;
    // The rename replaces a link in the slot's place rather than following it.
    if (e == 0 && ::renameat(dir.fd, temp.c_str(), dir.fd, name.c_str()) != 0) e = errno;
    if (e != 0) {
        ::unlinkat(dir.fd, temp.c_str(), 0);
        return fail("write", e);
    }
    // Some file systems cannot flush a directory; the save is in place already.
    if (::fsync(dir.fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EBADF) return fail("write", errno);
    return true;
}

// Returns the text as it stands on disk, without decoding it. The size and line limits are those
// decode applies, so a file too long for it is already refused here.
std::optional<std::string> SaveStore::read(std::string_view slot, std::string& error, bool* missing) const {
    if (missing) *missing = false;
    if (!valid_slot_name(slot)) {
        error = "bad slot name";
        return std::nullopt;
    }
    TextRead r = read_text_file(path_of(slot), {kMaxSaveBytes, kMaxSaveLine}, false);
    if (r.missing) {
        if (missing) *missing = true;
        error = "no save in slot " + std::string(slot);
        return std::nullopt;
    }
    if (!r.text) error = r.error;
    // A member is not moved on return by itself, so the move spares a copy of the whole save.
    return std::move(r.text);
}

}  // namespace rt
