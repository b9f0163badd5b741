/*
 * Runs scenario scripts against a world: each line is split into words and the first word picks
 * the command. step advances the world, print and expect share evaluate to turn an expression into
 * text, and the others act on the world directly. Sounds and effects gather until an expression
 * takes them, so run scans the script beforehand to learn how long to keep them. Each line yields
 * an exit code, and the first that is not kScriptOk ends the run. The step count carries over from
 * line to line, so a limit holds for the script as a whole.
 */
#include "app/script.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "data/names.h"
#include "input/touch_change.h"
#include "runtime/fields.h"
#include "runtime/text_file.h"

namespace app {

namespace {

// Joins the tokens from from up to, but not including, to with single blanks, so the original
// spacing of a line is not restored.
std::string join(const std::vector<std::string>& tokens, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += ' ';
        out += tokens[i];
    }
    return out;
}

bool is_op(const std::string& t) { return t == "=" || t == "!=" || t == "<" || t == "<=" || t == ">" || t == ">="; }

// Compares as numbers only when both sides parse as numbers, otherwise as text in byte order.
// Numbers within 1e-9 of each other count as equal, and the strict operators leave that band out:
// 1 < 1.0000000001 is false while <= holds. The last return of each half stands for >=, so op must
// be one that is_op accepts.
bool compare(const std::string& got, const std::string& op, const std::string& want) {
    double a, b;
    if (rt::parse_number(got, a) && rt::parse_number(want, b)) {
        const bool equal = std::fabs(a - b) <= 1e-9;
        if (op == "=") return equal;
        if (op == "!=") return !equal;
        if (op == "<") return a < b && !equal;
        if (op == "<=") return a < b || equal;
        if (op == ">") return a > b && !equal;
        return a > b || equal;
    }
    if (op == "=") return got == want;
    if (op == "!=") return got != want;
    if (op == "<") return got < want;
    if (op == "<=") return got <= want;
    if (op == ">") return got > want;
    return got >= want;
}

}  // namespace

std::optional<std::string> read_script(const std::string& path, std::ostream& err) {
    // Read whole and bounded first: a script that is a device or a FIFO, or
    // that never ends, is refused rather than read forever.
    const rt::TextLimits limits{kMaxScriptBytes, kMaxScriptLine};
    rt::TextRead read =
        path == "-" ? rt::read_text_descriptor(0, "standard input", limits) : rt::read_text_file(path, limits);
    if (!read.text) err << "duskblade: script: " << read.error << '\n';
    // Empty after a failed read, whose reason was written just above. Moving avoids a copy of a
    // text that can reach 16 MiB.
    return std::move(read.text);
}

int ScriptRunner::bad(int number, const std::string& message) {
    // Names in messages come from the script: printed with control characters escaped.
    err_ << "script:" << number << ": " << rt::escaped(message) << '\n';
    return kScriptBad;
}

int ScriptRunner::run(std::istream& script) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) {
        // lines holds only the lines accepted so far, so the refused one has the number size + 1.
        // Nothing has been run yet, so a script with an overlong line has no effect on the world.
        if (line.size() > kMaxScriptLine)
            return bad(static_cast<int>(lines.size()) + 1,
                       "line is longer than " + std::to_string(kMaxScriptLine) + " characters");
        lines.push_back(std::move(line));
    }
    // Reaching the end of the stream does not set badbit. It means that reading itself failed, and
    // a script that was only partly read is not run.
    if (script.bad()) return bad(static_cast<int>(lines.size()), "cannot read the script");
    // The sounds and effects made since the last print of them are kept only
    // while a later line can still print them.
    std::vector<char> sounds_later(lines.size() + 1, 0), effects_later(lines.size() + 1, 0);
    // Goes backwards so that entry i tells whether line i or a later one asks for the list. The
    // extra entry at the end stays 0 and spares a bounds check. For the lines "step 5", "print
    // sounds", "step 5" the sound flags are 1, 1, 0, so the last step drops its sounds.
    for (size_t i = lines.size(); i-- > 0;) {
        const auto t = input::words_of(lines[i]);
        const bool asks = t.size() >= 2 && (t[0] == "print" || t[0] == "expect");
        sounds_later[i] = sounds_later[i + 1] || (asks && t[1] == "sounds");
        effects_later[i] = effects_later[i + 1] || (asks && t[1] == "effects");
    }
    // The limit is tested before every line, so once it is reached a remaining expect is not
    // checked and the run still ends with kScriptOk.
    for (size_t i = 0; i < lines.size() && !reached_step_limit(); ++i) {
        keep_sounds_ = sounds_later[i], keep_effects_ = effects_later[i];
        const int code = run_line(lines[i], static_cast<int>(i) + 1);
        if (code != kScriptOk) return code;
    }
    keep_sounds_ = keep_effects_ = false;  // no line is left to print them
    return kScriptOk;
}

// The serial, not the text, tells whether a notice is new, so one already printed is not repeated
// after each step. One notice is read per call: if the serial moved several times in between, a
// single line is printed.
void ScriptRunner::report_notices(int number) {
    const rt::Outbox& box = world_.outbox();
    if (box.notice_serial() == notices_seen_) return;
    notices_seen_ = box.notice_serial();
    err_ << "script:" << number << ": " << rt::escaped(box.notice().text) << '\n';
}

// Tries the fixed words first, then the two-word queries, then OBJECT.FIELD, and reports the rest
// as unknown. A failure sets error and leaves value alone. Reading can use things up: effects are
// taken out of their list when printed, so a second "print effects" straight after the first gives
// "-".
bool ScriptRunner::evaluate(const std::vector<std::string>& expr, std::string& value, std::string& error) {
    const rt::Registry& registry = world_.registry();
    if (expr.empty()) {
        error = "missing expression";
        return false;
    }
    const std::string& head = expr[0];
    if (expr.size() == 1 && (head == data::kHp || head == data::kJado)) {
        value = rt::format_number(world_.global(head));
        return true;
    }
    if (expr.size() == 1 && head == "room") {
        value = world_.room().name;
        return true;
    }
    if (expr.size() == 1 && head == "steps") {
        value = std::to_string(steps_);
        return true;
    }
    if (expr.size() == 1 && head == "view") {
        const rt::View& v = world_.view();
        value = rt::format_number(v.x) + ' ' + rt::format_number(v.y) + ' ' + rt::format_number(v.width) + ' ' +
                rt::format_number(v.height);
        return true;
    }
    if (expr.size() == 1 && head == "sounds") {
        std::string list;
        for (rt::SoundId id : world_.sounds().take_started()) {
            if (!list.empty()) list += ' ';
            list += rt::sound_def(id).name;
        }
        value = list.empty() ? "-" : list;
        return true;
    }
    if (expr.size() == 1 && (head == "effects" || head == "placed_effects")) {
        // kind:size:layer:R,G,B, and for placed effects @X,Y where it was made.
        collect_effects();
        const bool placed = head == "placed_effects";
        std::string list;
        // The exchange empties the member and hands its contents to the loop, which keeps them
        // alive until it ends. Only the list asked for is emptied, so printing effects does not
        // use up placed_effects.
        for (const rt::Effect& e : std::exchange(placed ? unprinted_placed_ : unprinted_effects_, {})) {
            if (!list.empty()) list += ' ';
            list += std::string(rt::effect_kind_name(e.kind)) + ':' + rt::effect_size_name(e.size) + ':' +
                    rt::effect_layer_name(e.layer) + ':' + std::to_string(e.colour.r) + ',' +
                    std::to_string(e.colour.g) + ',' + std::to_string(e.colour.b);
            if (placed) list += '@' + rt::format_number(e.x) + ',' + rt::format_number(e.y);
        }
        value = list.empty() ? "-" : list;
        return true;
    }
    if (expr.size() == 2 && head == "count") {
        if (!registry.find_object(expr[1])) {
            error = "unknown object '" + expr[1] + "'";
            return false;
        }
        value = std::to_string(world_.count(expr[1]));
        return true;
    }
    if (expr.size() == 2 && head == "playing") {
        if (rt::find_sound(expr[1]) == rt::kNoSound) {
            error = "unknown sound '" + expr[1] + "'";
            return false;
        }
        value = world_.playing(expr[1]) ? "1" : "0";
        return true;
    }
    if (expr.size() == 1) {
        // The form is OBJECT.FIELD or OBJECT#K.FIELD, with K taken as 0 when left out. The first
        // dot splits the word before the # is looked for: "door#2.x" gives the object door, index
        // 2 and the field x.
        const size_t dot = head.find('.');
        if (dot != std::string::npos) {
            std::string object = head.substr(0, dot);
            const std::string field = head.substr(dot + 1);
            int index = 0;
            if (const size_t hash = object.find('#'); hash != std::string::npos) {
                double k;
                // The upper bound keeps the cast to int in range, and the floor test refuses
                // fractions instead of cutting them off.
                if (!rt::parse_number(object.substr(hash + 1), k) || k < 0 || k > 1e9 || k != std::floor(k)) {
                    error = "bad instance number in '" + head + "'";
                    return false;
                }
                index = static_cast<int>(k);
                object.erase(hash);
            }
            if (!registry.find_object(object)) {
                error = "unknown object '" + object + "'";
                return false;
            }
            rt::Instance* inst = world_.nth(object, index);
            // A known object without such an instance gives the text "none", not an error, so a
            // script can expect that something is gone. The field name is not looked up in that
            // case, as there is no instance to read it from; only an empty one is refused.
            if (!inst) {
                if (field.empty()) {
                    error = "missing field in '" + head + "'";
                    return false;
                }
                value = "none";
                return true;
            }
            auto got = rt::get_field(registry, *inst, field);
            if (!got) {
                error = "unknown field '" + field + "' of " + object;
                return false;
            }
            value = *got;
            return true;
        }
    }
    error = "unknown expression '" + join(expr, 0, expr.size()) + "'";
    return false;
}

// Taking the effects removes them from the world, so each is copied into both lists at once.
// Otherwise whichever of the two expressions came first would leave nothing for the other.
void ScriptRunner::collect_effects() {
    const std::vector<rt::Effect> made = world_.take_new_effects();
    unprinted_effects_.insert(unprinted_effects_.end(), made.begin(), made.end());
    unprinted_placed_.insert(unprinted_placed_.end(), made.begin(), made.end());
}

// A line without words succeeds and does nothing. save or load with extra words matches no branch
// and ends as an unknown command, like any other word not listed here.
int ScriptRunner::run_line(const std::string& line, int number) {
    const auto t = input::words_of(line);
    if (t.empty()) return kScriptOk;
    const std::string& cmd = t[0];
    const rt::Registry& registry = world_.registry();
    // Numbers that enter the state are bounded, as fields are.
    auto number_at = [&](size_t i, double& out) { return i < t.size() && rt::parse_bounded(t[i], out); };

    if (cmd == "room") {
        if (t.size() != 2) return bad(number, "usage: room NAME");
        if (!registry.find_room(t[1])) return bad(number, "unknown room '" + t[1] + "'");
        // A script that goes straight to its room never played the opening
        // screen: what that screen's creation sounded and showed is not its own.
        if (steps_ == 0 && !left_opening_room_) {
            world_.sounds().take_started();
            world_.take_new_effects();
            unprinted_effects_.clear();
            unprinted_placed_.clear();
        }
        // From here on a room command keeps the sounds and effects made before it, even if no step
        // has run yet.
        left_opening_room_ = true;
        if (!world_.enter_room(t[1])) return bad(number, "unknown room '" + t[1] + "'");
        return kScriptOk;
    }
    if (cmd == "spawn" || cmd == "place") {
        double x, y;
        if (t.size() != 4 || !number_at(2, x) || !number_at(3, y)) return bad(number, "usage: " + cmd + " OBJECT X Y");
        if (!registry.find_object(t[1])) return bad(number, "unknown object '" + t[1] + "'");
        if (cmd == "place") {
            // For place, X and Y are an offset from the hero: with the hero at 100,50, "place
            // OBJECT 20 -10" creates it at 120,40. spawn uses the two numbers as they stand.
            const rt::Instance* hero = world_.first(data::kHero);
            if (!hero) return bad(number, "no hero to place from");
            x += hero->x;
            y += hero->y;
        }
        world_.create(t[1], x, y);
        return kScriptOk;
    }
    if (cmd == "set") {
        if (t.size() != 3) return bad(number, "usage: set hp V, set jado V or set OBJECT.FIELD V");
        if (t[1] == data::kHp || t[1] == data::kJado) {
            double v;
            if (!number_at(2, v)) return bad(number, "not a number: '" + t[2] + "'");
            world_.global(t[1]) = v;
            return kScriptOk;
        }
        const size_t dot = t[1].find('.');
        if (dot == std::string::npos) return bad(number, "unknown global '" + t[1] + "'");
        const std::string object = t[1].substr(0, dot), field = t[1].substr(dot + 1);
        if (!registry.find_object(object)) return bad(number, "unknown object '" + object + "'");
        std::string error;
        bool any = false;
        int code = kScriptOk;
        // Tried on copies first, so that a refused line changes no instance.
        world_.each(object, [&](rt::Instance& inst) {
            any = true;
            // set_field writes to the copy, which is thrown away. After the first failure the
            // remaining instances are passed over, so one message is printed, not one for each
            // instance.
            rt::Instance trial = inst;
            if (code == kScriptOk && !rt::set_field(registry, trial, field, t[2], error))
                code = bad(number, object + "." + field + ": " + error);
        });
        // Without an instance there is nothing to try the field on. A built-in field name is then
        // accepted and the line changes nothing, while another name is refused.
        if (!any && !rt::is_builtin_field(field)) return bad(number, "unknown field '" + field + "' of " + object);
        if (code == kScriptOk)
            world_.each(object, [&](rt::Instance& inst) { rt::set_field(registry, inst, field, t[2], error); });
        return code;
    }
    if (cmd == "touch" || cmd == "lift") {
        std::string error;
        // Hands over the whole line, not the split words, so the input parser's own syntax and
        // messages apply to touch and lift.
        const auto change = input::parse_line(line, error, &registry);
        if (!change) return bad(number, error);
        input::apply(world_, *change);
        return kScriptOk;
    }
    if (cmd == "step") {
        double n = 1;
        // A bare "step" leaves n at 1, and "step 0" is accepted and does nothing. The bound of 1e9
        // fits a long of 32 bits too, so the cast in the loop cannot overflow.
        if (t.size() > 2 || (t.size() == 2 && (!number_at(1, n) || n < 0 || n > 1e9 || n != std::floor(n))))
            return bad(number, "usage: step N (a whole number)");
        for (long i = 0; i < static_cast<long>(n) && !reached_step_limit(); ++i) {
            world_.step();
            ++steps_;
            report_notices(number);  // a save that failed when the hero left the room
            // Dropping the records after every step keeps a long run from gathering more and more
            // of them in memory.
            if (!keep_sounds_) world_.sounds().take_started();
            if (!keep_effects_) world_.take_new_effects();
            if (!mixer_) world_.sounds().take_events();
        }
        return kScriptOk;
    }
    if (cmd == "print") {
        const std::vector<std::string> expr(t.begin() + 1, t.end());
        std::string value, error;
        if (!evaluate(expr, value, error)) return bad(number, error);
        out_ << join(t, 1, t.size()) << " = " << value << '\n';
        return kScriptOk;
    }
    if (cmd == "expect") {
        // The first operator word splits the line, so both sides may have several words. In
        // "expect view = 0 0 320 240" the expression is view and the wanted text is "0 0 320 240",
        // joined with single blanks just as evaluate writes it. Each side needs at least one word.
        size_t op = 1;
        while (op < t.size() && !is_op(t[op])) ++op;
        if (op == 1 || op + 1 >= t.size()) return bad(number, "usage: expect EXPR OP VALUE");
        const std::vector<std::string> expr(t.begin() + 1, t.begin() + static_cast<long>(op));
        std::string value, error;
        if (!evaluate(expr, value, error)) return bad(number, error);
        const std::string want = join(t, op + 1, t.size());
        if (!compare(value, t[op], want)) {
            err_ << "script:" << number << ": "
                 << rt::escaped("expected " + join(expr, 0, expr.size()) + ' ' + t[op] + ' ' + want + ", got " + value)
                 << '\n';
            // An expression that cannot be evaluated returned kScriptBad above, so this code means
            // that the comparison itself came out false.
            return kScriptExpectFailed;
        }
        return kScriptOk;
    }
    if (cmd == "save" && t.size() == 1) {
        // A failed save is reported but does not end the script, and the same goes for load below.
        // Catching up with the notice serial afterwards keeps the next step from reporting the
        // same failure again.
        if (!world_.save_slot(data::kSaveSlot))
            err_ << "script:" << number << ": save failed: " << rt::escaped(world_.last_save_error()) << '\n';
        notices_seen_ = world_.outbox().notice_serial();  // told just now
        return kScriptOk;
    }
    if (cmd == "load" && t.size() == 1) {
        if (!world_.load_slot(data::kSaveSlot))
            err_ << "script:" << number << ": load failed: " << rt::escaped(world_.last_save_error()) << '\n';
        notices_seen_ = world_.outbox().notice_serial();  // told just now
        return kScriptOk;
    }
    return bad(number, "unknown command '" + cmd + "'");
}

}  // namespace app
