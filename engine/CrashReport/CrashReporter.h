// The crash-report service as the platform offers it: started once with an application id and a
// reporting level, optionally catching uncaught exceptions, and told the current scene and user.
// It keeps what it was told so that the demo and tests can read it back; it prints no user data.
#pragma once

#include <string>

namespace TesselEngine {

// The least severe kind of event that is reported automatically.
enum class CrashReportLevel { Off, Exception, Error, Warning, Log };

class CrashReporter final {
public:
    struct State {
        bool started = false;
        std::string appId;
        CrashReportLevel reportLevel = CrashReportLevel::Off;
        bool uncaughtExceptionHandlerEnabled = false;
        int currentScene = -1;   // build index of the scene last reported, -1 before any
        std::string userId;
        int uncaughtExceptionCount = 0;
    };

    static void Start(std::string appId, CrashReportLevel reportLevel);
    // Reports exceptions that would end the process before the process ends.
    static void EnableUncaughtExceptionHandler();
    static void SetCurrentScene(int buildIndex);
    static void SetUserId(std::string userId);

    [[nodiscard]] static State Current();
};

} // namespace TesselEngine
