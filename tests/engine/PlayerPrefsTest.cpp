// The preference store: typed values, defaults, the file it keeps in the persistent data
// folder, damaged files and atomic saves.
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <unistd.h>

using namespace TesselEngine;
namespace fs = std::filesystem;

namespace {

// A launch root of our own, so that a second engine finds the first one's files.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        // The process id separates test runs going on at the same time, and the counter separates
        // the tests within one process, so no two tests share a folder.
        static int counter = 0;
        _root = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // The console is static and outlives each test, so it is emptied here; lines left by an
        // earlier test would otherwise add to Warnings().
        Console::SetEcho(false);
        Console::Clear();
    }
    ~PrefsTest() override {
        // The engine must end before the folder is removed, because its shutdown writes unsaved
        // preferences into that folder.
        _engine.reset();
        Console::SetEcho(true);
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    void Launch() {
        // The old engine ends first, so what it still had to save is in the file before the next
        // engine can read it.
        _engine.reset();
        LaunchSettings settings;
        settings.rootFolder = _root.string();
        _engine.emplace(settings);
    }
    void Shutdown() { _engine.reset(); }

    // Built from the launch root and not asked of PlayerPrefs, so it also works while no engine
    // runs; the first test checks that both paths agree.
    [[nodiscard]] fs::path File() const { return _root / "persistent" / PlayerPrefs::FileName; }

    // Can run before the first launch, so it creates the folder itself. The stream is a temporary
    // that closes at the end of its statement, which puts the text on disk before an engine
    // starts.
    void WriteFile(const std::string& text) const {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }
    [[nodiscard]] std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Counts the warnings held since the console was last cleared; errors and plain messages do
    // not count.
    [[nodiscard]] static int Warnings() {
        int count = 0;
        for (const auto& line : Console::Lines()) count += line.level == ConsoleLevel::Warning ? 1 : 0;
        return count;
    }

    fs::path _root;
    std::optional<Engine> _engine;
};

} // namespace

TEST_F(PrefsTest, FileLivesInPersistentDataFolder) {
    Launch();
    EXPECT_EQ(fs::path(PlayerPrefs::FilePath()), fs::path(Application::PersistentDataPath()) / PlayerPrefs::FileName);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PrefsTest, ValuesSurviveSaveAndFreshLoad) {
    // JSON has no number for NaN or infinity, and nlohmann writes them as null, so the store needs
    // another form to bring them back.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Launch();
    PlayerPrefs::SetString("text", "héllo \"world\"\n");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("nan", nan);
    PlayerPrefs::SetFloat("inf", inf);
    PlayerPrefs::SetFloat("-inf", -inf);
    PlayerPrefs::Save();
    Shutdown();

    Launch();
    EXPECT_EQ(PlayerPrefs::GetString("text"), "héllo \"world\"\n");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default "x" tells a stored empty string from an absent key, which would answer "x".
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    // Exact equality on purpose: the float must come back bit for bit, not merely close.
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    // NaN differs from itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), inf);
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -inf);
    // Neither an empty string nor a special float counts as damage when the file is read back.
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(PrefsTest, AbsentKeyOrOtherKindReadsDefault) {
    Launch();
    PlayerPrefs::SetFloat("f", 2.5f);
    // A string that looks like a number is still a string: GetInt below answers its default -1,
    // not 7.
    PlayerPrefs::SetString("s", "7");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    // The stored 2.5 is neither rounded nor cut to an int; a value of another kind reads as if the
    // key were absent.
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 4.0f), 4.0f);

    PlayerPrefs::SetInt("f", 3);  // a key holds one value: the newest kind wins
    EXPECT_EQ(PlayerPrefs::GetInt("f"), 3);
    // The earlier 2.5 is gone and the int 3 is not converted, so the default comes back.
    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), -1.0f);
}

TEST_F(PrefsTest, DeletedKeyStaysDeletedAfterReload) {
    Launch();
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    // Saving first puts "drop" into the file, so the deletion has to reach the disk and not just
    // the values in memory.
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("drop");
    // Deleting an absent key does nothing and needs no check by the caller.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));
    PlayerPrefs::Save();
    Shutdown();

    Launch();
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));
}

TEST_F(PrefsTest, UnsavedChangesAreWrittenWhenEngineShutsDown) {
    Launch();
    PlayerPrefs::SetInt("pending", 5);
    // There is no Save call before this, so the 5 can reach the file only through the shutdown.
    Shutdown();
    Launch();
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 5);
}

TEST_F(PrefsTest, SaveBeforeAnyReadKeepsWhatTheFileHolds) {
    Launch();
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::Save();
    Shutdown();

    Launch();
    // This engine has neither read nor set a value yet. A Save that wrote an unloaded, empty store
    // would wipe "old".
    PlayerPrefs::Save();
    Shutdown();
    Launch();
    EXPECT_EQ(PlayerPrefs::GetInt("old"), 1);
}

TEST_F(PrefsTest, DamagedFileReadsAsEmptyWithWarning) {
    struct Case { const char* name; std::string text; };
    const Case cases[] = {
        {"empty file", ""},
        {"not json", "\x01\x02garbage"},
        {"truncated", R"({"a": {"int": 1}, "b": {"int")"},
        {"array root", R"([1, 2, 3])"},
        {"number root", "42"},
    };
    // The cases share one folder, so WriteFile overwrites the sound file that the previous case
    // left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.text);
        // Cleared for each case, so that each damaged file must give its own warning, and just one
        // although two reads follow.
        Console::Clear();
        Launch();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
        EXPECT_EQ(Warnings(), 1);

        // The next save replaces the damaged file with a sound one.
        PlayerPrefs::SetInt("a", 4);
        PlayerPrefs::Save();
        Shutdown();
        // A new engine has to take the 4 from the file, which shows that the save made it readable
        // again.
        Launch();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
        Shutdown();
    }
}

TEST_F(PrefsTest, DamagedEntriesAreSkippedAndTheRestKept) {
    // An int entry must fit 32 bits: 99999999999 is above 2147483647. 18446744073709551615 is 2^64
    // - 1, which turns into -1 when converted to a signed 64-bit number, so a range check made
    // after the conversion would let it pass.
    WriteFile(R"({"good": {"int": 1}, "text": {"string": "t"},
                  "wrongKind": {"int": "x"}, "tooWide": {"int": 99999999999}, "unknown": {"bool": true},
                  "wrapsToMinusOne": {"int": 18446744073709551615},
                  "twoValues": {"int": 1, "float": 2}, "notObject": 5, "badFloat": {"float": "many"}})");
    Launch();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "t");
    for (const char* key : {"wrongKind", "tooWide", "wrapsToMinusOne", "unknown", "twoValues", "notObject", "badFloat"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
    }
    // Seven bad entries give one warning for the file, not one each.
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(PrefsTest, SaveReplacesFileWholeAndLeavesNoTemporaryFile) {
    Launch();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // Compared as parsed JSON, so spacing and line breaks in the file do not matter.
    const auto json = nlohmann::json::parse(ReadFile());
    EXPECT_EQ(json, nlohmann::json::parse(R"({"a": {"int": 1}})"));
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(PrefsTest, FailedSaveLeavesOldFileAndKeepsChangesPending) {
    Launch();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    const std::string before = ReadFile();

    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(File().string() + ".tmp/blocker");
    // Cleared so that the error looked for below must come from this failed save.
    Console::Clear();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(ReadFile(), before);
    bool reported = false;
    for (const auto& line : Console::Lines()) reported = reported || line.level == ConsoleLevel::Error;
    EXPECT_TRUE(reported);

    // Removes the folder with its child, so that the write at shutdown can go through.
    fs::remove_all(File().string() + ".tmp");
    Shutdown();  // still pending: written now
    Launch();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}
