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
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bot/bot.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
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
