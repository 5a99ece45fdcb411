// The demo's command line: each option as the README gives it, the flag without a value, and a
// run without --out keeping its files in the build folder.
#include "tools/demo/DemoOptions.h"
#include "DemoPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<QuenDemo::DemoOptions> Parse(std::vector<std::string> words, std::string& error) {
    words.insert(words.begin(), "demo");
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    return QuenDemo::ParseOptions(static_cast<int>(argv.size()), argv.data(), "host.json", QUEN_DEMO_OUT_DIR, error);
}

TEST(DemoOptions, ReadsEachOptionAndRefusesWhatItDoesNotKnow) {
    std::string error;
    const auto plain = Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->outFolder, QUEN_DEMO_OUT_DIR) << "the build folder's, not the working folder";
    EXPECT_FALSE(plain->verbose) << "the walk alone unless asked";
    EXPECT_FALSE(plain->shotsDir);

    const auto all = Parse({"--verbose", "--scene", "ball", "--shots", "pictures", "--out", "device", "--seconds", "1.5"}, error);
    ASSERT_TRUE(all) << error;
    EXPECT_TRUE(all->verbose);
    EXPECT_EQ(all->sceneType, 2);
    EXPECT_EQ(all->shotsDir, "pictures");
    EXPECT_EQ(all->outFolder, "device");
    EXPECT_EQ(all->seconds, 1.5);
    const auto last = Parse({"--shots", "pictures", "--verbose"}, error);
    ASSERT_TRUE(last) << error;
    EXPECT_TRUE(last->verbose) << "the flag also closes the line";

    struct Case { const char* name; std::vector<std::string> words; const char* error; };
    const Case refused[] = {
        {"a value missing", {"--shots"}, "--shots needs a value"},
        {"an empty picture folder", {"--shots", ""}, "--shots must name a folder"},
        {"an empty storage folder", {"--out", ""}, "--out must name a folder"},
        {"an unknown option", {"--quiet"}, "unknown option --quiet"},
        {"a value to the flag", {"--verbose", "yes"}, "unknown option yes"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        error.clear();
        EXPECT_FALSE(Parse(c.words, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
