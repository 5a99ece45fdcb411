// The crash-report stand-in keeps what it was told.
#include "engine/CrashReport/CrashReporter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using TesselEngine::CrashReporter;
using TesselEngine::CrashReportLevel;

// Drives the reporter through its static calls and reads back a snapshot of the state they share;
// a second test lets an exception end a process and matches the reported text.
TEST(CrashReporter, RecordsStartSceneAndUser) {
    CrashReporter::Start("app-1", CrashReportLevel::Exception);
    CrashReporter::SetCurrentScene(2);
    CrashReporter::SetUserId("10086");
    CrashReporter::SetCurrentScene(4);
    // The scene was set to 2 and then to 4, and the later value must win.
    const auto state = CrashReporter::Current();
    EXPECT_TRUE(state.started);
    EXPECT_EQ(state.appId, "app-1");
    EXPECT_EQ(state.reportLevel, CrashReportLevel::Exception);
    EXPECT_EQ(state.currentScene, 4);
    EXPECT_EQ(state.userId, "10086");
}

TEST(CrashReporter, ReportsAnUncaughtExceptionBeforeTheProcessEnds) {
    // The statement runs in a child process, so neither the installed handler nor scene 5 reaches
    // the tests that follow.
    EXPECT_DEATH(
        {
            CrashReporter::EnableUncaughtExceptionHandler();
            CrashReporter::SetCurrentScene(5);
            // An exception that leaves a thread's body is never caught.
            std::thread([] { throw std::runtime_error("boom"); }).join();
        },
        "uncaught exception in scene 5: boom");
}
