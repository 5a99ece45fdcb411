#include "framework/Main.h"

#include "engine/CrashReport/CrashReporter.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SystemInfo.h"
#include "engine/Resources/Resources.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/ICoreServiceProvider.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Scenes/SceneComponents.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Storage/FileStorage.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework {

using Log::QuenLogger;
using TesselEngine::CrashReporter;

void Main::Load(const CrashReportSettings& crashReport) {
    auto& app = App::Current();
    app.BeginLoadGeneration();
    if (app.State() == App::AppState::Unloaded) {
        QuenLogger::Info("Main.Load, app unloaded.");
        app.SetState(App::AppState::Initializing);
        GlobalWheelTimer::Current().Start();
        Scenes::SceneControllerManager::Start();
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
    Scenes::SceneControllerManager::Init("LoadingScene");
    TesselEngine::SceneManager::sceneLoaded().Subscribe(&Main::OnSceneLoaded);
    TesselEngine::SceneManager::sceneUnloaded().Subscribe(&Main::OnSceneUnloaded);
    Scenes::SceneComponents::Register(TesselEngine::ComponentRegistry::Current());
    RegisterGlobalManagers();
    app.InitializeCore();
    Scenes::SceneControllerManager::Start();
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

void Main::OnSceneLoaded(TesselEngine::Scene scene, TesselEngine::LoadSceneMode) { CrashReporter::SetCurrentScene(scene.buildIndex()); }

void Main::OnSceneUnloaded(TesselEngine::Scene) {
    if (App::Current().State() != App::AppState::Unloading) return;
    Unloaded();
}

void Main::OnLowMemory() {
    QuenLogger::Info("Main.OnLowMemory");
    if (auto* imageLoader = App::Current().UIImageLoader()) imageLoader->ClearCache();
    TesselEngine::Resources::UnloadUnusedAssets();
}

} // namespace QuenFramework
