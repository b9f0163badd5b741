// The installed files against the program: the man page lists exactly the
// options of --help, and every file that names the version names the one of
// project(VERSION) in CMakeLists.txt.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/options.h"

namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every option name (--word or -x) that a line of --help starts with, before
// its explanation.
std::set<std::string> help_options() {
    std::set<std::string> names;
    std::istringstream lines(app::usage());
    const std::regex option(R"(--?[a-z][a-z-]*)");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) != 0) continue;
        const std::string head = line.substr(0, line.find("  ", 2));
        for (std::sregex_iterator m(head.begin(), head.end(), option), end; m != end; ++m) names.insert(m->str());
    }
    return names;
}

// Every option that the man page sets in bold (.B, .BI, .BR) at the head of
// an entry of its OPTIONS section, with the roff escapes undone.
std::set<std::string> man_options(const std::string& page) {
    std::set<std::string> names;
    const size_t from = page.find(".SH OPTIONS");
    const size_t to = page.find(".SH", from + 1);
    std::istringstream lines(page.substr(from, to - from));
    const std::regex option(R"((\\-\\-[a-z\\-]+|\\-[a-z]\b))");
    bool entry_head = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == ".TP") {
            entry_head = true;
            continue;
        }
        if (entry_head && line.rfind(".B", 0) == 0) {
            for (std::sregex_iterator m(line.begin(), line.end(), option), end; m != end; ++m)
                names.insert(std::regex_replace(m->str(), std::regex(R"(\\-)"), "-"));
        }
        entry_head = false;
    }
    return names;
}

std::string project_version() {
    const std::string lists = read_text(DUSKBLADE_SOURCE "/CMakeLists.txt");
    std::smatch m;
    if (!std::regex_search(lists, m, std::regex(R"(project\(duskblade VERSION ([0-9.]+))"))) return "";
    return m[1];
}

TEST(Package, ManPageListsTheOptionsOfHelp) {
    const std::string page = read_text(DUSKBLADE_PACKAGING "/duskblade.6");
    ASSERT_FALSE(page.empty());
    const std::set<std::string> help = help_options();
    EXPECT_GE(help.size(), 10u);
    EXPECT_EQ(man_options(page), help);
}

TEST(Package, EveryFileShowsTheProjectVersion) {
    const std::string version = project_version();
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(version, DUSKBLADE_VERSION);
    EXPECT_EQ(std::string(app::version()), "duskblade " + version);

    std::FILE* out = popen((std::string("'") + DUSKBLADE_BINARY + "' --version").c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, out) != nullptr;
    EXPECT_EQ(pclose(out), 0);
    EXPECT_TRUE(read);
    EXPECT_EQ(std::string(line), "duskblade " + version + "\n");

    EXPECT_NE(read_text(DUSKBLADE_PACKAGING "/duskblade.6").find("\"duskblade " + version + "\""), std::string::npos);
    // The changelog's newest entry, at its top, is a hand-written history entry.
    const std::string changelog = read_text(DUSKBLADE_SOURCE "/packaging/changelog");
    EXPECT_EQ(changelog.rfind("duskblade (" + version + ")", 0), 0u)
        << "packaging/changelog needs an entry for " << version;
#ifdef DUSKBLADE_METAINFO
    const std::string metainfo = read_text(DUSKBLADE_METAINFO);
    EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos);
#endif
}

}  // namespace
