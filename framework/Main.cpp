#include "framework/Main.h"

#include "engine/CrashReport/CrashReporter.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SystemInfo.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/ICoreServiceProvider.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework {

using Log::QuenLogger;
using TesselEngine::CrashReporter;

void Main::Load(const CrashReportSettings& crashReport) {
    auto& app = App::Current();
    if (app.State() == App::AppState::Unloaded) {
        QuenLogger::Info("Main.Load, app unloaded.");
        app.SetState(App::AppState::Initializing);
        GlobalWheelTimer::Current().Start();
        // Waits for the SceneControllerManager: start it (it opens the splash).
        return;
    }

    app.SetState(App::AppState::Initializing);
    TesselEngine::Application::LowMemory().Subscribe([] { OnLowMemory(); });
    Utils::EnvUtils::IsDebugBuild.store(TesselEngine::Application::IsDebugBuild());
    CrashReporter::Start(crashReport.appId, TesselEngine::CrashReportLevel::Exception);
    CrashReporter::EnableUncaughtExceptionHandler();
    PlayerLoopHooker::Init();
    Storage::FileStorage::Init();
    QuenLogger::Init(Log::LogLevel::Info, Storage::FileStorage::GetDirectory()->Log());
    QuenLogger::Info("Main.Load");
    QuenLogger::Info("Main.Load SupportsTextureFormat ASTC_6x6 ={0}",
                     TesselEngine::SystemInfo::SupportsTextureFormat(TesselEngine::TextureFormat::ASTC_6x6));
    GlobalWheelTimer::Current().Start();
    LocalizedString::Init();
    // Waits for the SceneControllerManager: the loading scene is "LoadingScene".
    // Waits for engine scenes: subscribe OnSceneLoaded and OnSceneUnloaded to their notifications.
    RegisterGlobalManagers();
    app.InitializeCore();
    // Waits for the SceneControllerManager: start it.
    QuenLogger::Info("Main.Load done");
}

void Main::RegisterGlobalManagers() {
    QuenLogger::Info("Main.RegisterBusinessManagers");
    auto* provider = App::CoreServiceProvider();
    if (provider != nullptr) provider->RegisterGlobalManagers();
}

void Main::Unloaded() {
    QuenLogger::Info("Main.Unloaded");
    GlobalManagerCenter::DestroyManagers();
    (void)GlobalWheelTimer::Current().StopAsync();  // not waited for
    App::Current().Stop();
    PlayerLoopHooker::Unload();
    App::Current().SetState(App::AppState::Unloaded);
    QuenLogger::Info("Main.Unloaded done");
}

void Main::OnSceneLoaded(int sceneBuildIndex) { CrashReporter::SetCurrentScene(sceneBuildIndex); }

void Main::OnSceneUnloaded() {
    if (App::Current().State() != App::AppState::Unloading) return;
    Unloaded();
}

void Main::OnLowMemory() {
    QuenLogger::Info("Main.OnLowMemory");
    // Waits for the UIImageLoader: clear its cache.
    // Waits for engine assets: release unreferenced assets.
}

} // namespace QuenFramework
