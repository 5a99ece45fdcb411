// The one application object of the process: its state and the core services every part of the
// module reaches through App::Current(). It and its services survive an unload of the module, so
// a later load in the same process finds them in place.
#pragma once

#include "framework/Asset/AssetBundleRepository.h"
#include "framework/Scenes/SceneAssetBundles.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <any>
#include <cstdint>
#include <memory>

namespace QuenFramework {

namespace GrsClient {
class GrsClientManager;
}

class BridgeProxy;
class DeviceInfo;
class EventBus;
class ICoreServiceProvider;
class NetworkInfo;
class Server;
class TesselHttpService;
namespace UI {
class UIImageLoader;
}

class App final {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    enum class AppState : int32_t {
        None = 0,
        Initializing = 1,
        BridgeInitialized = 2,
        AllInitialized = 3,
        Unloading = 4,
        Unloaded = 5,
    };

    // The component of the "AppContext" object (framework/AppContext.h).
    class AppContext;

    // Made on first use (the first use is on the main thread during start-up).
    [[nodiscard]] static App& Current();

    explicit App(ConstructionKey);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Makes the core services; once, while the state is Initializing.
    void InitializeCore();
    // The host's server environment, stored as given.
    void SetServer(int serverEnv);
    // Starts leaving the module; teardown finishes when the engine reports the scene unloaded.
    void Unload();
    // Shuts the core services down at teardown.
    void Stop();

    // The "AppContext" object's component; the object is made (surviving scene changes) when
    // there is none.
    [[nodiscard]] AppContext* GetContext();
    [[nodiscard]] AppContext* Context() { return GetContext(); }

    // The current scene controller if it is a T, else null.
    template <typename T>
    [[nodiscard]] T* Get() {
        return Scenes::SceneControllerManager::Get<T>();
    }
    // Switches to the scene of controller type T; main thread only.
    template <typename T>
    void Load(std::any param = {}) {
        Scenes::SceneControllerManager::Load<T>(std::move(param));
    }

    // The layers above the framework install their services before the first load.
    static void SetCoreServiceProvider(std::unique_ptr<ICoreServiceProvider> provider);
    [[nodiscard]] static ICoreServiceProvider* CoreServiceProvider();

    // Null until InitializeCore; never replaced afterwards.
    [[nodiscard]] QuenFramework::EventBus* EventBus() const { return _eventBus.get(); }
    [[nodiscard]] QuenFramework::BridgeProxy* BridgeProxy() const { return _bridgeProxy.get(); }
    [[nodiscard]] QuenFramework::GrsClient::GrsClientManager* GrsClient() const { return _grsClient.get(); }
    [[nodiscard]] QuenFramework::TesselHttpService* Http() const { return _http.get(); }
    [[nodiscard]] QuenFramework::UI::UIImageLoader* UIImageLoader() const { return _uiImageLoader.get(); }
    [[nodiscard]] QuenFramework::Server* Server() const { return _server.get(); }
    [[nodiscard]] QuenFramework::DeviceInfo* DeviceInfo() const { return _deviceInfo.get(); }
    [[nodiscard]] QuenFramework::NetworkInfo* NetworkInfo() const { return _networkInfo.get(); }
    [[nodiscard]] Asset::AssetBundleRepository* AssetBundleRepository() const { return _assetBundleRepository.get(); }

    [[nodiscard]] AppState State() const { return _state; }
    void SetState(AppState state) { _state = state; }
    // Counts the loads of the module in this process (Main::Load begins one); a notice that
    // belongs to an earlier load is told apart by it. Main thread.
    [[nodiscard]] uint64_t LoadGeneration() const { return _loadGeneration; }
    void BeginLoadGeneration() { ++_loadGeneration; }

private:
    static std::unique_ptr<App> _sInstance;

    std::unique_ptr<QuenFramework::EventBus> _eventBus;
    // Made by the provider of the layer that owns them (shared_ptr: their types are not
    // complete here).
    std::shared_ptr<QuenFramework::BridgeProxy> _bridgeProxy;
    std::shared_ptr<QuenFramework::GrsClient::GrsClientManager> _grsClient;
    std::shared_ptr<QuenFramework::TesselHttpService> _http;
    std::unique_ptr<QuenFramework::UI::UIImageLoader> _uiImageLoader;
    std::unique_ptr<QuenFramework::Server> _server;
    std::unique_ptr<QuenFramework::DeviceInfo> _deviceInfo;
    std::unique_ptr<QuenFramework::NetworkInfo> _networkInfo;
    std::unique_ptr<Asset::AssetBundleRepository> _assetBundleRepository;
    AppState _state = AppState::None;
    uint64_t _loadGeneration = 0;
};

} // namespace QuenFramework
