// duskblade_bot: plays the game from touches only and writes the recording.
//
//   duskblade_bot --out FILE [--level level2o] [--die-in ROOM] [--end ROOM] [--after SCRIPT]
//
// Without options it plays the whole game from the splash to the exit
// screen; with --die-in the hero seeks his death in that room once, and the
// bot goes back through the menu and loads the save to play on. With --after
// the bot plays on from where a scenario script ends (with every finger up),
// and the recording holds only the bot's own part. --room starts in that room
// (a trial room, say) instead of the splash; the recording then replays from
// `--room` too.
//
//   duskblade_bot --human [--room ROOM] [--seeds N]
//   duskblade_bot --human --rooms room2,room3 --out FILE [--seed N]
//
// --human plays with a person's limits (bot/human.h). Alone, it plays each
// playing room from its entrance, with the hero's health and magic as the
// whole-game recording brings them there, once for every seed, and prints a
// line a room: wins, the median health left (0 for a loss) and the median
// time. With --rooms and --out it plays those rooms in a row from the first
// one's entrance and writes the recording, which replays from that room.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "bot/human.h"

namespace {

std::string temp_saves(const std::string& tag) {
    return (std::filesystem::temp_directory_path() / ("duskblade-bot-" + std::to_string(::getpid()) + tag)).string();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

constexpr long kHumanLimit = 9000;  // five minutes in one room

// The table: every playing room from its entrance, once for every seed.
int human_table(const std::string& only_room, int seeds) {
    const std::vector<std::string> whole = read_lines("tests/recordings/whole_game.txt");
    if (whole.empty()) {
        std::cerr << "duskblade_bot: cannot read tests/recordings/whole_game.txt (run from the source tree)\n";
        return 2;
    }
    const std::string saves = temp_saves("-h");
    bool any = false;
    for (const bot::Entrance& e : bot::entrances(whole, saves)) {
        if (!only_room.empty() && e.room != only_room) continue;
        any = true;
        int wins = 0;
        std::vector<double> health, times;
        for (int seed = 1; seed <= seeds; ++seed) {
            bot::Game game(saves, {"set hp " + rt::format_number(e.hp), "set jado " + rt::format_number(e.jado)},
                           e.room);
            game.set_forkable(false);
            const bot::HumanRun run = bot::play_human(game, static_cast<std::uint64_t>(seed), {e.room}, kHumanLimit);
            wins += run.won ? 1 : 0;
            health.push_back(run.won ? run.hp : 0);
            times.push_back(static_cast<double>(run.steps) / 30.0);
        }
        std::cout << e.room << "  from hp " << e.hp << "  wins " << wins << '/' << seeds << "  median hp left "
                  << median(health) << "  median time " << std::round(median(times) * 10) / 10 << " s" << std::endl;
    }
    std::filesystem::remove_all(saves);
    if (!any) {
        std::cerr << "duskblade_bot: no playing room '" << only_room << "' in the whole-game recording\n";
        return 2;
    }
    return 0;
}

// One run through rooms in a row, written as a recording.
int human_recording(const std::vector<std::string>& rooms, const std::string& out_path, int seed) {
    const std::string saves = temp_saves("-r");
    bot::Game game(saves, {}, rooms.front());
    game.set_forkable(false);
    const bot::HumanRun run =
        bot::play_human(game, static_cast<std::uint64_t>(seed), rooms, kHumanLimit * static_cast<long>(rooms.size()));
    std::filesystem::remove_all(saves);
    if (!run.won) {
        std::cerr << "duskblade_bot: the human run ended in " << run.ended_in << " with hp " << run.hp << '\n';
        return 1;
    }
    std::ofstream out(out_path, std::ios::trunc);
    game.write(out);
    out.close();
    if (!out) {
        std::cerr << "duskblade_bot: cannot write '" << out_path << "'\n";
        return 1;
    }
    std::cerr << "duskblade_bot: " << run.steps << " steps, on into " << run.ended_in << " with hp " << run.hp
              << ", written to " << out_path << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto human_flag = std::find(args.begin(), args.end(), "--human");
    const bool human = human_flag != args.end();
    if (human) args.erase(human_flag);
    std::vector<std::string> human_rooms;
    int seeds = 10, seed = 1;
    bot::Plan plan;
    std::string out_path;
    std::vector<std::string> prefix;
    std::string room;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            std::cerr << "duskblade_bot: option " << a << " needs a value\n";
            return 2;
        }
        const std::string& v = args[++i];
        if (a == "--out") {
            out_path = v;
        } else if (a == "--level") {
            plan.level_button = v;
        } else if (a == "--die-in") {
            plan.die_in = v;
        } else if (a == "--end") {
            plan.end_room = v;
        } else if (a == "--room") {
            room = v;
        } else if (a == "--rooms" && human) {
            std::istringstream list(v);
            for (std::string r; std::getline(list, r, ',');)
                if (!r.empty()) human_rooms.push_back(r);
        } else if ((a == "--seeds" || a == "--seed") && human) {
            int& n = a == "--seeds" ? seeds : seed;
            try {
                n = std::stoi(v);
            } catch (...) {
                n = 0;
            }
            if (n < 1 || n > 1000) {
                std::cerr << "duskblade_bot: " << a << " takes a whole number from 1 to 1000, not '" << v << "'\n";
                return 2;
            }
        } else if (a == "--after") {
            std::ifstream file(v);
            if (!file) {
                std::cerr << "duskblade_bot: cannot read '" << v << "'\n";
                return 2;
            }
            for (std::string line; std::getline(file, line);) prefix.push_back(line);
        } else {
            std::cerr << "duskblade_bot: unknown option '" << a << "'\n";
            return 2;
        }
    }
    if (human && human_rooms.empty()) return human_table(room, seeds);
    if (human) {
        if (out_path.empty()) {
            std::cerr << "duskblade_bot: --human --rooms needs --out FILE\n";
            return 2;
        }
        return human_recording(human_rooms, out_path, seed);
    }
    if (out_path.empty()) {
        std::cerr << "usage: duskblade_bot --out FILE [--level OBJECT] [--die-in ROOM] [--end ROOM] [--after SCRIPT] "
                     "[--room ROOM]\n";
        return 2;
    }
    const auto saves = std::filesystem::temp_directory_path() / ("duskblade-bot-" + std::to_string(::getpid()));
    bot::Game game(saves, prefix, room);
    const bot::Outcome outcome = bot::play(game, plan);
    std::filesystem::remove_all(saves);
    if (!outcome.ok) {
        std::cerr << "duskblade_bot: " << outcome.message << '\n';
        return 1;
    }
    std::ostringstream text;
    game.write(text);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The recording replayed from the start must end where the bot's game did.
    const std::vector<bot::RoomVisit> seen = bot::visits(room, prefix, lines, saves);
    if (seen.back().room != game.world().room().name) {
        std::cerr << "duskblade_bot: the recording replays to " << seen.back().room << ", not to "
                  << game.world().room().name << '\n';
        return 1;
    }
    std::ofstream out(out_path, std::ios::trunc);
    out << text.str();
    out.close();
    // Beside it, the rooms it passes through: ROOM ENTERED BUSIEST (steps).
    std::ofstream rooms(out_path + ".rooms", std::ios::trunc);
    for (const bot::RoomVisit& v : seen) rooms << v.room << ' ' << v.entered << ' ' << v.busiest << '\n';
    rooms.close();
    if (!out || !rooms) {
        std::cerr << "duskblade_bot: cannot write '" << out_path << "'\n";
        return 1;
    }
    std::cerr << "duskblade_bot: " << game.steps() << " steps, " << outcome.failures << " replays, written to "
              << out_path << '\n';
    return 0;
}
