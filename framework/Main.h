// Start-up and teardown of the module. The engine calls Load before the first scene each time it
// starts inside the host process: the first load builds everything, a later load only restarts
// what teardown stopped.
#pragma once

#include "framework/CrashReportSettings.h"

namespace QuenFramework {

class Main final {
public:
    Main() = delete;

    static void Load(const CrashReportSettings& crashReport = {});
    static void RegisterGlobalManagers();
    static void Unloaded();
    // The engine's scene notifications; they read the scene's build index only.
    static void OnSceneLoaded(int sceneBuildIndex);
    static void OnSceneUnloaded();
    static void OnLowMemory();
};

} // namespace QuenFramework
