// The signed-in user's preference space in the running module: it exists once the host's master
// data made the master manager, is named after that user, reaches the engine's store and its
// file, and is out of reach again once teardown destroyed the managers.
#include "tests/e2e/support/E2eSupport.h"

#include "engine/Platform/PlayerPrefs.h"
#include "framework/Core/Exceptions.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"

#include <fstream>
#include <iterator>

using namespace QuenE2e;
using QuenFramework::Storage::UserSpacePrefKey;
using QuenFramework::Storage::UserSpacePrefs;

TEST_F(ModuleBoot, APerUserPreferenceBelongsToTheUserTheHostSignedIn) {
    LoadModule();
    EXPECT_THROW((void)UserSpacePrefs::Get(), QuenFramework::KeyNotFoundException) << "no signed-in user before the master data";
    ASSERT_TRUE(BootToTarget()) << "the target scene never opened";

    const std::string key = QuenFramework::Storage::ToString(UserSpacePrefKey::VegetableOrderID);
    auto& prefs = UserSpacePrefs::Get();
    prefs.SetInt(key, 7);
    prefs.Save();
    EXPECT_EQ(&UserSpacePrefs::Current(), &prefs);
    EXPECT_EQ(UserSpacePrefs::Current().GetInt(key), 7);
    // The farm scenario's master data signs in user 10001.
    EXPECT_EQ(TesselEngine::PlayerPrefs::GetInt("User_10001___VegetableOrderID"), 7);
    std::ifstream file(TesselEngine::PlayerPrefs::FilePath());
    const std::string saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(saved.find("User_10001___VegetableOrderID"), std::string::npos) << saved;

    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_THROW((void)UserSpacePrefs::Get(), QuenFramework::KeyNotFoundException) << "the managers went with the teardown";
    EXPECT_EQ(TesselEngine::PlayerPrefs::GetInt("User_10001___VegetableOrderID"), 7) << "the preference itself stays";
    TesselEngine::PlayerPrefs::DeleteKey("User_10001___VegetableOrderID");
}
