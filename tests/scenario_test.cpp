// Runs every scenario script in tests/scenarios as a test: each must run to
// its end with every expect holding (exit code 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "app/session.h"
#include "test_support.h"

namespace {

// This list is built while gtest sets up its tests, before any of them runs. The filter keeps only
// names ending in .txt, and test_name relies on that.
std::vector<std::string> scenario_files() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(DUSKBLADE_SCENARIOS))
        if (entry.path().extension() == ".txt") files.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no set order, so the sort keeps the test order the same
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, RunsToItsEndWithEveryExpectHolding) {
    // Each scenario gets its own save directory, so none can load what another saved. It is
    // declared before the session and therefore outlives it.
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start());
    std::ifstream script(std::filesystem::path(DUSKBLADE_SCENARIOS) / GetParam());
    ASSERT_TRUE(script) << GetParam();
    std::ostringstream out, err;
    app::ScriptRunner runner(session.world(), out, err);
    const int code = runner.run(script);
    EXPECT_EQ(code, app::kScriptOk) << GetParam() << ":\n" << err.str() << "\noutput:\n" << out.str();
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
    // Cuts the four characters of ".txt" and turns the rest into a name gtest accepts: "a-b.txt"
    // becomes "a_b". Names must stay unique, so "a-b.txt" and "a b.txt" cannot stand side by side.
    std::string name = info.param.substr(0, info.param.size() - 4);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(scenario_files()), test_name);
// Without this, gtest would report a failure when the directory holds no .txt file and the suite
// has no parameters.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
