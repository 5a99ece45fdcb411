#include "framework/App.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "framework/AppContext.h"
#include "framework/Core/Exceptions.h"
#include "framework/DeviceInfo.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/NetworkInfo.h"
#include "framework/Server.h"

namespace QuenFramework {

using Log::QuenLogger;

std::unique_ptr<App> App::_sInstance;

App& App::Current() {
    if (!_sInstance) _sInstance = std::make_unique<App>(ConstructionKey{});
    return *_sInstance;
}

App::App(ConstructionKey) {}

App::~App() = default;

void App::InitializeCore() {
    if (_state != AppState::Initializing) throw InvalidOperationException("App has initialized");
    QuenLogger::Info("App.Initialize");
    _eventBus = std::make_unique<QuenFramework::EventBus>();
    // BridgeProxy: made here with the event bus once the bridge proxy exists.
    _deviceInfo = std::make_unique<QuenFramework::DeviceInfo>();
    _networkInfo = std::make_unique<QuenFramework::NetworkInfo>();
    // TesselHttpService: made here once the HTTP service exists.
    _server = std::make_unique<QuenFramework::Server>();
    // AssetBundleRepository: made here once the repository exists.
    // GrsClientManager: made here once the room-server client exists.
    // UIImageLoader: made and initialised here (disk cache in the temporary cache folder's
    // "InternalDownloadCache", placeholder sprite "ui_default_image_placeholder") once it exists.
    QuenLogger::Info("App.Initialize Done");
}

void App::SetServer(int serverEnv) { _server->SetEnv(static_cast<Server::ServerEnv>(serverEnv)); }

void App::Unload() {
    QuenLogger::Info("App.Unload");
    _state = AppState::Unloading;
    // Waits for the UIImageLoader: clear its cache.
    if (AppContext* context = GetContext()) context->StopAllCoroutines();
    Scenes::SceneControllerManager::__PreApplicationUnload();
    // Waits for engine assets: release unreferenced assets.
    TesselEngine::Application::Unload();
}

App::AppContext* App::GetContext() {
    TesselEngine::GameObject* context = TesselEngine::GameObject::Find("AppContext");
    if (context != nullptr) return context->GetComponent<AppContext>();
    context = TesselEngine::GameObject::Create("AppContext");
    auto* component = context->AddComponent<AppContext>();
    TesselEngine::Object::DontDestroyOnLoad(context);
    return component;
}

void App::Stop() {
    QuenLogger::Info("App.Stop");
    // Waits for the BridgeProxy: disconnect the bridge.
    // Waits for the GrsClientManager: disconnect the room-server client.
    // Waits for the TesselHttpService: cancel all requests and downloads.
    _eventBus->UnregisterAll();
    // Waits for the AssetBundleRepository: unload its bundles.
}

} // namespace QuenFramework
