// The demo's command line: each option as the README gives it, the flag without a value, and a
// run without --out keeping its files in the build folder.
#include "tools/demo/DemoOptions.h"
#include "DemoPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the parser as main would, with a program name in front of the words. The argv pointers
// point into the strings of `words`, which is taken by value so that they stay writable and alive
// for the whole call. The name has to go in before the pointers are taken, since inserting moves
// the strings. No null closes the array, so argc is its only bound.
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
    // The scene is given by name and kept as a number: "ball" becomes 2.
    EXPECT_EQ(all->sceneType, 2);
    EXPECT_EQ(all->shotsDir, "pictures");
    EXPECT_EQ(all->outFolder, "device");
    // 1.5 has an exact binary form, so comparing for equality is sound here; a value such as 0.1
    // would depend on how it was parsed.
    EXPECT_EQ(all->seconds, 1.5);
    const auto last = Parse({"--shots", "pictures", "--verbose"}, error);
    ASSERT_TRUE(last) << error;
    EXPECT_TRUE(last->verbose) << "the flag also closes the line";

    struct Case { const char* name; std::vector<std::string> words; const char* error; };
    // A missing value and an empty one are told apart: `--shots` at the end of the line needs a
    // value, while `--shots ""` has one that names no folder. `--verbose` takes no value, so the
    // "yes" after it is read as the next option and refused under its own name.
    const Case refused[] = {
        {"a value missing", {"--shots"}, "--shots needs a value"},
        {"an empty picture folder", {"--shots", ""}, "--shots must name a folder"},
        {"an empty storage folder", {"--out", ""}, "--out must name a folder"},
        {"an unknown option", {"--quiet"}, "unknown option --quiet"},
        {"a value to the flag", {"--verbose", "yes"}, "unknown option yes"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // `error` is shared by the cases; without clearing it, a message left by the case before
        // could pass for this one's.
        error.clear();
        EXPECT_FALSE(Parse(c.words, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(DemoOptions, ReadsTheRoomServerAsAnAddressAndAPort) {
    std::string error;
    const auto plain = Parse({"--scene", "ball"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->roomServer) << "our own room peer unless one is named";

    const auto named = Parse({"--scene", "ball", "--room-server", "10.0.0.7:4100"}, error);
    ASSERT_TRUE(named) << error;
    ASSERT_TRUE(named->roomServer);
    EXPECT_EQ(named->roomServer->ip, "10.0.0.7");
    EXPECT_EQ(named->roomServer->port, 4100);

    struct Case { const char* name; const char* value; };
    // These all get the same message, whichever half is wrong. The port's bounds are tried just
    // outside the range, at 0 and 65536, and the "4100x" case needs the whole text after the colon
    // to be a number, not only its start.
    const Case refused[] = {
        {"no port", "127.0.0.1"},
        {"an empty port", "127.0.0.1:"},
        {"no host", ":4100"},
        {"a host name, which the room link cannot reach", "localhost:4100"},
        {"a short address", "127.0.1:4100"},
        {"an address part over 255", "127.0.0.256:4100"},
        {"port 0", "127.0.0.1:0"},
        {"a port over 65535", "127.0.0.1:65536"},
        {"a port with trailing text", "127.0.0.1:4100x"},
        {"a negative port", "127.0.0.1:-1"},
        {"an IPv6 address", "::1:4100"},
        {"two ports", "127.0.0.1:4100:4101"},
        {"empty", ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        error.clear();
        EXPECT_FALSE(Parse({"--room-server", c.value}, error));
        EXPECT_EQ(error, "--room-server must be an IPv4 address and a port, e.g. 127.0.0.1:4000");
    }
    error.clear();
    // With no word after the option the general message comes back, not the one about the format,
    // which even an empty value gets above.
    EXPECT_FALSE(Parse({"--room-server"}, error));
    EXPECT_EQ(error, "--room-server needs a value");
}

} // namespace
