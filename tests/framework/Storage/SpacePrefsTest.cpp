// Preference spaces: stored key names, booleans as ints, defaults, users kept apart, and values
// that outlive the engine through the store's file.
#include "engine/Engine.h"
#include "engine/Platform/PlayerPrefs.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/SpacePrefs.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

using namespace QuenFramework::Storage;
using QuenFramework::Core::SpacePrefs;
using TesselEngine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder, a running engine and a signed-in user that the test switches by
// assigning _userID.
class SpacePrefsTest : public ::testing::Test {
protected:
    SpacePrefsTest() {
        static int counter = 0;
        // The counter is static and grows with each fixture, so tests in one process get suffixes
        // 0, 1, 2 and so on, and no test reads values stored by an earlier one.
        _root = fs::temp_directory_path() / ("space-prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // The lambda reads _userID at each call, so a later assignment takes effect at once. It
        // also holds a pointer to this fixture, which is why the destructor has to clear the
        // source.
        UserSpacePrefs::SetUserIDSource([this] { return _userID; });
        Launch();
    }
    ~SpacePrefsTest() override {
        // The engine ends before its folder is deleted, so the folder isn't removed from under a
        // running store.
        _engine.reset();
        UserSpacePrefs::SetUserIDSource(nullptr);
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // Ends the running engine before starting the next one on the same root, so two never overlap.
    // Calling it in the middle of a test acts as a restart of the program.
    void Launch() {
        _engine.reset();
        TesselEngine::LaunchSettings settings;
        settings.rootFolder = _root.string();
        _engine.emplace(settings);
    }

    fs::path _root;
    std::optional<TesselEngine::Engine> _engine;
    int32_t _userID = 1;
};

} // namespace

TEST_F(SpacePrefsTest, KeysAreStoredUnderSpaceAndThreeUnderscores) {
    // Space and key each contain a single underscore, which must pass through unchanged: "A_b",
    // three underscores and "c_d" give "A_b___c_d".
    SpacePrefs prefs("A_b");
    prefs.SetString("c_d", "v");
    // Reads through PlayerPrefs rather than the space, to see the raw name under which the value
    // was stored.
    EXPECT_EQ(PlayerPrefs::GetString("A_b___c_d"), "v");
    EXPECT_TRUE(prefs.HasKey("c_d"));
    prefs.DeleteKey("c_d");
    EXPECT_FALSE(PlayerPrefs::HasKey("A_b___c_d"));

    // A feature's key made of a member name and an index, with no separator before the digit.
    GlobalSpacePrefs::Default().SetInt(ToString(GlobalSpacePrefKey::TargetFps) + std::to_string(3), 45);
    EXPECT_EQ(PlayerPrefs::GetInt("Global___TargetFps3"), 45);
}

TEST_F(SpacePrefsTest, BoolsAreStoredAsInts) {
    SpacePrefs prefs("S");
    prefs.SetBool("t", true);
    prefs.SetBool("f", false);
    EXPECT_EQ(prefs.GetInt("t"), 1);
    // The default of 9 tells a stored 0 apart from a missing key, which would read as 9.
    EXPECT_EQ(prefs.GetInt("f", 9), 0);
    prefs.SetInt("seven", 7);
    prefs.SetInt("negative", -1);
    // Any nonzero int reads as true, here 7 and -1. The default passed is the opposite of the
    // expected result, so a key that wasn't found would fail the check.
    EXPECT_TRUE(prefs.GetBool("seven", false));
    EXPECT_TRUE(prefs.GetBool("negative", false));
    EXPECT_FALSE(prefs.GetBool("f", true));
}

TEST_F(SpacePrefsTest, AbsentKeysReadTheirDefaults) {
    auto& prefs = UserSpacePrefs::Current();
    const auto volume = ToString(UserSpacePrefKey::MaskedBallVolume);
    const auto toggle = ToString(UserSpacePrefKey::MaskedBallVolumeToggle);
    EXPECT_EQ(prefs.GetString("none"), "");
    EXPECT_EQ(prefs.GetString("none", "d"), "d");
    EXPECT_EQ(prefs.GetInt("none"), 0);
    EXPECT_EQ(prefs.GetInt("none", -4), -4);
    EXPECT_EQ(prefs.GetFloat("none"), 0.0f);
    EXPECT_EQ(prefs.GetFloat(volume, 1.0f), 1.0f);
    EXPECT_TRUE(prefs.GetBool(toggle, true));
    EXPECT_FALSE(prefs.GetBool(toggle, false));
    // The reads above passed defaults for this key; they must not have written it.
    EXPECT_FALSE(prefs.HasKey(volume));
}

TEST_F(SpacePrefsTest, UsersAreKeptApartAndGlobalIsShared) {
    const auto feedPet = ToString(UserSpacePrefKey::FeedPet);
    const auto targetFps = ToString(GlobalSpacePrefKey::TargetFps);

    _userID = 1;
    auto& first = UserSpacePrefs::Current();
    first.SetBool(feedPet, true);
    GlobalSpacePrefs::Default().SetInt(targetFps, 30);

    _userID = 2;
    auto& second = UserSpacePrefs::Get();
    // Compares addresses: each user has a separate object, not one object that is renamed when the
    // user changes.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.SpaceName(), "User_2");
    EXPECT_FALSE(second.GetBool(feedPet, false));
    // Stores an explicit false for user 2. The raw read further down uses -1 as its default, so a
    // 0 there proves the value was written and not merely absent.
    second.SetBool(feedPet, false);
    EXPECT_EQ(GlobalSpacePrefs::Default().GetInt(targetFps), 30);

    EXPECT_EQ(PlayerPrefs::GetInt("User_1___FeedPet"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("User_2___FeedPet", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Global___TargetFps"), 30);

    _userID = 1;
    // Switching back returns the very object handed out earlier, so a reference kept across a
    // change of user still points to its own space.
    EXPECT_EQ(&UserSpacePrefs::Current(), &first);
    EXPECT_EQ(first.SpaceName(), "User_1");
}

TEST_F(SpacePrefsTest, ValuesSurviveSaveAndFreshLoad) {
    _userID = 42;
    // 0.25 has an exact binary form, so the checks after the restart can compare floats for
    // equality.
    UserSpacePrefs::Current().SetFloat(ToString(UserSpacePrefKey::MaskedBallVolume), 0.25f);
    UserSpacePrefs::Current().SetInt(ToString(UserSpacePrefKey::VegetableOrderID), 12);
    GlobalSpacePrefs::Default().SetBool(ToString(GlobalSpacePrefKey::AudioPermissionState), true);
    // Save is called on the global space only, yet the user's values are expected back too.
    GlobalSpacePrefs::Default().Save();

    Launch();  // a new engine on the same folders reads the store's file
    EXPECT_EQ(PlayerPrefs::GetFloat("User_42___MaskedBallVolume"), 0.25f);
    // Had the file not been read, this would return the default 1.0 instead of 0.25.
    EXPECT_EQ(UserSpacePrefs::Current().GetFloat(ToString(UserSpacePrefKey::MaskedBallVolume), 1.0f), 0.25f);
    EXPECT_EQ(UserSpacePrefs::Current().GetInt(ToString(UserSpacePrefKey::VegetableOrderID)), 12);
    EXPECT_TRUE(GlobalSpacePrefs::Default().GetBool(ToString(GlobalSpacePrefKey::AudioPermissionState), false));
}

TEST_F(SpacePrefsTest, UserSpaceNeedsTheSignedInUser) {
    // Without a source there is no ID to build a space name from, so Get must throw rather than
    // fall back to some shared space.
    UserSpacePrefs::SetUserIDSource(nullptr);
    EXPECT_THROW((void)UserSpacePrefs::Get(), QuenFramework::InvalidOperationException);
}

TEST(SpacePrefKeys, MemberNamesAreTheKeys) {
    EXPECT_EQ(ToString(GlobalSpacePrefKey::TargetFps), "TargetFps");
    EXPECT_EQ(ToString(GlobalSpacePrefKey::AudioPermissionState), "AudioPermissionState");
    EXPECT_EQ(ToString(UserSpacePrefKey::MaskedBallCanlikeTip), "MaskedBallCanlikeTip");
    EXPECT_EQ(ToString(UserSpacePrefKey::OtherVegetableOrderID), "OtherVegetableOrderID");
    // Pins the number as well as the name, so adding a member ahead of this one makes the test
    // fail.
    EXPECT_EQ(static_cast<int>(UserSpacePrefKey::OtherVegetableOrderID), 8);
}
