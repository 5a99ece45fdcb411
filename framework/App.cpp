/*
 * Builds the application object and its services, and shuts them down again. The installed
 * provider supplies the bridge, HTTP, GRS client and image web client; without it InitializeCore
 * makes the rest and leaves those out. SetServer and Stop use services without a null check, so
 * InitializeCore must have run before them. Unload begins the leave, while Stop disconnects the
 * services and keeps their objects.
 */
#include "framework/App.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
#include "framework/AppContext.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/Core/Exceptions.h"
#include "framework/DeviceInfo.h"
#include "framework/EventBus.h"
#include "framework/ICoreServiceProvider.h"
#include "framework/Log/QuenLogger.h"
#include "framework/NetworkInfo.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Server.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenFramework {

using Log::QuenLogger;

std::unique_ptr<App> App::_sInstance;

App& App::Current() {
    if (!_sInstance) _sInstance = std::make_unique<App>(ConstructionKey{});
    return *_sInstance;
}

// Public so that make_unique can call it, while the private key type keeps outside code from
// making an App.
App::App(ConstructionKey) {}

// Defined here, where the service types are complete; the header only declares several of them,
// and unique_ptr can't delete an incomplete type.
App::~App() = default;

namespace {

// A static inside a function is made on first use, so a provider can be installed even during
// static initialisation.
std::unique_ptr<ICoreServiceProvider>& InstalledProvider() {
    static std::unique_ptr<ICoreServiceProvider> provider;
    return provider;
}

} // namespace

void App::SetCoreServiceProvider(std::unique_ptr<ICoreServiceProvider> provider) {
    InstalledProvider() = std::move(provider);
}

ICoreServiceProvider* App::CoreServiceProvider() { return InstalledProvider().get(); }

void App::InitializeCore() {
    // The starting state None throws too, so SetState(Initializing) has to come first; this method
    // doesn't advance the state itself.
    if (_state != AppState::Initializing) throw InvalidOperationException("App has initialized");
    QuenLogger::Info("App.Initialize");
    // The bus comes first because the bridge proxy is made with a reference to it.
    _eventBus = std::make_unique<QuenFramework::EventBus>();
    auto* provider = CoreServiceProvider();
    if (provider != nullptr) _bridgeProxy = provider->CreateBridgeProxy(*_eventBus);
    _deviceInfo = std::make_unique<QuenFramework::DeviceInfo>();
    _networkInfo = std::make_unique<QuenFramework::NetworkInfo>();
    if (provider != nullptr) _http = provider->CreateHttpService();
    _server = std::make_unique<QuenFramework::Server>();
    _assetBundleRepository = std::make_unique<Asset::AssetBundleRepository>();
    // Wiring needs both the repository and the HTTP service, so it follows the making of both.
    if (provider != nullptr && _http) provider->WireAssetBundleRepository(*_assetBundleRepository, *_http);
    if (provider != nullptr) _grsClient = provider->CreateGrsClient();
    UI::UIImageDisplayOptions imageOptions;
    imageOptions.FailureSprite = UI::BuiltinSprite::Load(QuenGame::PathUtils::CommonTexture("ui_default_image_placeholder"));
    _uiImageLoader = std::make_unique<UI::UIImageLoader>();
    if (provider != nullptr && _http) {
        if (auto webClient = provider->CreateUIImageWebClient(*_http)) _uiImageLoader->SetWebClient(std::move(webClient));
    }
    _uiImageLoader->Init(TesselEngine::Application::TemporaryCachePath() + "/InternalDownloadCache", std::move(imageOptions));
    QuenLogger::Info("App.Initialize Done");
}

void App::SetServer(int serverEnv) { _server->SetEnv(static_cast<Server::ServerEnv>(serverEnv)); }

void App::Unload() {
    QuenLogger::Info("App.Unload");
    // Set before the steps below, so code they run already sees Unloading.
    _state = AppState::Unloading;
    if (_uiImageLoader) _uiImageLoader->ClearCache();
    if (AppContext* context = GetContext()) context->StopAllCoroutines();
    Scenes::SceneControllerManager::__PreApplicationUnload();
    // Follows the cache clearing and the controllers' hook, so assets they let go of can count as
    // unused.
    TesselEngine::Resources::UnloadUnusedAssets();
    TesselEngine::Application::Unload();
}

App::AppContext* App::GetContext() {
    TesselEngine::GameObject* context = TesselEngine::GameObject::Find("AppContext");
    // An object of that name without the component gives null; no second object is made.
    if (context != nullptr) return context->GetComponent<AppContext>();
    context = TesselEngine::GameObject::Create("AppContext");
    auto* component = context->AddComponent<AppContext>();
    // Without this a scene change would destroy the object and end the routines it hosts.
    TesselEngine::Object::DontDestroyOnLoad(context);
    return component;
}

void App::Stop() {
    QuenLogger::Info("App.Stop");
    auto* provider = CoreServiceProvider();
    if (provider != nullptr && _bridgeProxy) provider->DisconnectBridge(*_bridgeProxy);
    if (provider != nullptr && _grsClient) provider->DisconnectGrsClient(*_grsClient);
    // Requests are cancelled before the handlers are dropped and the bundles unloaded below.
    if (provider != nullptr && _http) provider->CancelAllHttp(*_http);
    _eventBus->UnregisterAll();
    _assetBundleRepository->Unload();
}

} // namespace QuenFramework
