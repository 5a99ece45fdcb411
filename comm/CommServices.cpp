#include "comm/CommServices.h"

#include "comm/BridgeProxy.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Scenes/Splash/SplashSceneController.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/ICoreServiceProvider.h"

#include <memory>

namespace QuenFramework {

namespace {

class CommServiceProvider final : public ICoreServiceProvider {
public:
    std::shared_ptr<BridgeProxy> CreateBridgeProxy(EventBus& eventBus) override {
        return std::make_shared<BridgeProxy>(eventBus);
    }
    std::shared_ptr<TesselHttpService> CreateHttpService() override { return nullptr; }
    std::shared_ptr<GrsClientManager> CreateGrsClient() override { return nullptr; }

    void RegisterGlobalManagers() override { Modules::Foundation::RegisterCommGlobalManagers(); }

    void DisconnectBridge(BridgeProxy& bridgeProxy) override { bridgeProxy.Disconnect(); }
    void DisconnectGrsClient(GrsClientManager&) override {}
    void CancelAllHttp(TesselHttpService&) override {}
};

} // namespace

void InstallCommServices() {
    App::SetCoreServiceProvider(std::make_unique<CommServiceProvider>());
    Scenes::SceneControllerManager::SetSplashSceneController<Scenes::Splash::SplashSceneController>();
}

} // namespace QuenFramework
