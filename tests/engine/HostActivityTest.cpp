// The Android host activity: present only on Android, reporting the launch's files folder.
#include "engine/Android/HostActivity.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace TesselEngine;

// Each test builds an engine from launch settings and then asks Instance() for the activity, which
// throws on the three other platforms tried. Settings go in through the engine's constructor and
// come back out of the activity and its intent. Window changes take a longer path: they are posted
// with RunOnUiThread and run inside a later Step(), so a test has to step the engine before it
// reads them.
TEST(HostActivity, ReportsInternalFilesFolderOfTheLaunch) {
    LaunchSettings settings;
    settings.rootFolder = (std::filesystem::temp_directory_path() / ("host-activity-test-" + std::to_string(::getpid()))).string();
    settings.androidFilesDir = settings.rootFolder + "/files";
    Engine engine(settings);
    auto& activity = Android::HostActivity::Instance();
    EXPECT_EQ(activity.InternalDir(), settings.androidFilesDir);
    EXPECT_EQ(&Android::HostActivity::Instance(), &activity);
    // The checks above are EXPECT, which carry on after a failure, so a failed check still reaches
    // this clean-up.
    std::filesystem::remove_all(settings.rootFolder);
}

TEST(HostActivity, AbsentOffAndroid) {
    for (auto platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Editor, RuntimePlatform::LinuxPlayer}) {
        SCOPED_TRACE(static_cast<int>(platform));
        LaunchSettings settings;
        settings.platform = platform;
        Engine engine(settings);
        EXPECT_THROW((void)Android::HostActivity::Instance(), std::logic_error);
    }
}

TEST(HostActivity, LaunchIntentCarriesTheIntegerExtras) {
    LaunchSettings settings;
    settings.androidIntentIntExtras = {{"ServerPort", 40123}};
    Engine engine(settings);
    auto& intent = Android::HostActivity::Instance().GetIntent();
    EXPECT_EQ(intent.GetIntExtra("ServerPort", 0), 40123);
    // An absent key gives back the caller's default; -7 cannot be mistaken for the 0 used with the
    // other key.
    EXPECT_EQ(intent.GetIntExtra("Missing", -7), -7);
    intent.PutExtra("ServerPort", 40124);
    EXPECT_EQ(Android::HostActivity::Instance().GetIntent().GetIntExtra("ServerPort", 0), 40124);
}

TEST(HostActivity, WindowChangesRunOnTheUiThreadAfterTheFrame) {
    Engine engine;
    auto& activity = Android::HostActivity::Instance();
    auto& window = activity.GetWindow();
    // The test body is not on the UI thread, so direct calls throw. They leave no record either:
    // Calls() holds only the four posted ones later.
    EXPECT_THROW(window.SetFlags(1, -1), std::logic_error) << "views belong to the UI thread";
    EXPECT_THROW(window.GetDecorView().SetSystemUiVisibility(1), std::logic_error);

    std::vector<std::string> order;
    activity.RunOnUiThread([&] {
        order.push_back("flags");
        window.SetFlags(0x0F00, -1);
        // The first call's mask of -1 selects every bit, giving 0x0F00. Here (0x0F00 & ~0x0F0F) |
        // 0x0300 leaves 0x0300.
        window.SetFlags(0x0300, 0x0F0F);  // only the masked bits change
        // Work posted from inside a running callback waits for the next Step(), so it is absent
        // from the order checked after the first.
        activity.RunOnUiThread([&] { order.push_back("posted by UI"); });
    });
    activity.RunOnUiThread([&] {
        order.push_back("colour");
        window.SetStatusBarColor(7);
        window.GetDecorView().SetSystemUiVisibility(1024);
    });
    EXPECT_TRUE(order.empty());
    engine.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"flags", "colour"}));
    EXPECT_EQ(window.Flags(), 0x0300);
    EXPECT_EQ(window.StatusBarColor(), 7);
    EXPECT_EQ(window.GetDecorView().GetSystemUiVisibility(), 1024);
    ASSERT_EQ(window.Calls().size(), 4u);
    EXPECT_EQ(window.Calls()[1], (Android::WindowCall{"setFlags", 0x0300, 0x0F0F}));
    engine.Step();
    EXPECT_EQ(order.back(), "posted by UI");
}
