// Damaged input never crashes: saves with bytes flipped, cut or spliced are
// refused or read whole, and scripts of scrambled lines end with a clear code.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/session.h"
#include "runtime/save.h"
#include "test_support.h"

namespace {

// A small deterministic generator, so a failure repeats.
struct Scrambler {
    // The state must never be zero, since shifts and xors would then give zero forever. Each of
    // the three steps in next() can be undone, so a nonzero start never gets there. Each test
    // makes its own generator, so its sequence does not depend on which tests ran before.
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Gives 0 to n - 1. For n of 0 it returns 0 without drawing, which avoids a division by zero.
    size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
};

// Recomputes the checksum line so that damage reaches the parser behind it.
std::string with_valid_checksum(const std::string& text) {
    const size_t first = text.find('\n');
    const size_t second = text.find('\n', first + 1);
    // With no newline at all, first + 1 wraps round to 0 and the second search fails as well, so
    // text too short to have a body goes to the decoder as it is.
    if (first == std::string::npos || second == std::string::npos) return text;
    const std::string body = text.substr(second + 1);
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Must give the same sum as the codec, or every damaged save would be refused at the checksum.
    // The unsigned char keeps bytes above 127 from being sign-extended.
    for (unsigned char c : body) h = (h ^ c) * 0x100000001b3ull;
    char sum[20];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
    // The second line is replaced whatever it holds. If an edit put a newline inside the first
    // line, the tail of that line is replaced and the old checksum line becomes part of the body.
    return text.substr(0, first + 1) + "checksum " + sum + "\n" + body;
}

TEST(Fuzz, DamagedSavesAreRefusedOrReadWhole) {
    Arena arena;
    app::Session& session = arena.session;
    for (int i = 0; i < 5; ++i) session.world().step();
    const std::string good = rt::SaveCodec::encode(session.world());
    Scrambler r;
    const char alphabet[] = "0123456789 -.e\nabcxyz_#,";
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(r.below(6));
        // A cut at 0 empties the text, and the later edits need at least one byte to work on.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = r.below(text.size());
            switch (r.below(4)) {
                case 0:
                    // The - 1 leaves out the terminating zero of the array. The newline among the
                    // choices can split a line in two.
                    text[at] = alphabet[r.below(sizeof alphabet - 1)];
                    break;
                case 1:
                    text.erase(at, r.below(40));
                    break;
                case 2:
                    // substr makes a copy first, so inserting into the same string is sound. Both
                    // it and erase stop at the end of the text when the count runs past it.
                    text.insert(at, text.substr(r.below(text.size()), r.below(60)));
                    break;
                default:
                    text.resize(at);
                    break;
            }
        }
        rt::World probe(session.registry());
        std::string error;
        // Either answer passes, because an edit may change nothing, such as an erase of 0 bytes. A
        // refusal has to give a reason.
        if (!rt::SaveCodec::decode(with_valid_checksum(text), probe, error)) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(Fuzz, ScrambledScriptsEndWithAClearCode) {
    const std::vector<std::string> words = {"room",
                                            "arena",
                                            "spawn",
                                            "maro",
                                            "place",
                                            "set",
                                            "hp",
                                            "saia1o.x",
                                            "touch",
                                            "lift",
                                            "step",
                                            "print",
                                            "expect",
                                            "=",
                                            "<",
                                            "save",
                                            "load",
                                            "@morabas",
                                            "count",
                                            "-3",
                                            "1e308",
                                            "99999999999",
                                            "0",
                                            "4",
                                            "#",
                                            "saia1o#9.jema",
                                            "view",
                                            "sounds",
                                            "effects",
                                            "playing",
                                            "bad",
                                            "x",
                                            "saia1o.frame",
                                            "saia1o.depth",
                                            "saia1o.alarm0",
                                            "saia1o.vx",
                                            "-1e308",
                                            "maro.jema",
                                            "saia1o.timeline",
                                            "m1t"};
    Scrambler r;
    // A new directory and session each round keep a slot saved by one script from being loaded by
    // a later one.
    for (int round = 0; round < 150; ++round) {
        TempDir dir;
        app::Session session(dir.path().string());
        session.start();
        std::string script = "room arena\n";
        for (int line = 0; line < 12; ++line) {
            const size_t n = 1 + r.below(4);
            // Any word can land in any position, so commands meet missing, surplus and wrong
            // arguments.
            for (size_t w = 0; w < n; ++w) script += words[r.below(words.size())] + (w + 1 < n ? " " : "");
            script += '\n';
        }
        std::istringstream in(script);
        std::ostringstream out, err;
        app::ScriptRunner runner(session.world(), out, err);
        const int code = runner.run(in);
        EXPECT_TRUE(code == app::kScriptOk || code == app::kScriptExpectFailed || code == app::kScriptBad) << script;
        if (code != app::kScriptOk) {
            EXPECT_NE(err.str().find("script:"), std::string::npos) << script;
        }
    }
}

}  // namespace
