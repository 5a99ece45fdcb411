// The Android host activity: present only on Android, reporting the launch's files folder.
#include "engine/Android/HostActivity.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace TesselEngine;

TEST(HostActivity, ReportsInternalFilesFolderOfTheLaunch) {
    LaunchSettings settings;
    settings.rootFolder = (std::filesystem::temp_directory_path() / ("host-activity-test-" + std::to_string(::getpid()))).string();
    settings.androidFilesDir = settings.rootFolder + "/files";
    Engine engine(settings);
    auto& activity = Android::HostActivity::Instance();
    EXPECT_EQ(activity.InternalDir(), settings.androidFilesDir);
    EXPECT_EQ(&Android::HostActivity::Instance(), &activity);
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
    EXPECT_EQ(intent.GetIntExtra("Missing", -7), -7);
    intent.PutExtra("ServerPort", 40124);
    EXPECT_EQ(Android::HostActivity::Instance().GetIntent().GetIntExtra("ServerPort", 0), 40124);
}
