#include "comm/CommServices.h"

#include "comm/API/GRSResponse/MaskedBallGrsResponse.h"
#include "comm/API/Http/AssetBundleRemoteServices.h"
#include "comm/API/Http/UserHttpAPI.h"
#include "comm/BridgeProxy.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Network/Http/HttpUIImageWebClient.h"
#include "comm/Network/Http/TesselHttpService.h"
#include "comm/Scenes/Splash/SplashSceneController.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/ICoreServiceProvider.h"
#include "framework/Storage/UserSpacePrefs.h"

#include <memory>

namespace QuenFramework {

namespace {

class CommServiceProvider final : public ICoreServiceProvider {
public:
    std::shared_ptr<BridgeProxy> CreateBridgeProxy(EventBus& eventBus) override {
        return std::make_shared<BridgeProxy>(eventBus);
    }
    std::shared_ptr<TesselHttpService> CreateHttpService() override {
        auto http = std::make_shared<TesselHttpService>();
        // The configuration tables fetch their newer copy through this service's downloads.
        std::weak_ptr<TesselHttpService> weak = http;
        ::Modules::Foundation::ConfigTableManager::SetDownloader(
            [weak](const std::string& filePath, ::Modules::Foundation::ConfigTableManager::DownloadCallback callback) {
                auto service = weak.lock();
                if (!service) {
                    callback(false);
                    return;
                }
                auto request = std::make_shared<HttpRequest>(API::Http::UserHttpAPI::BuildConfigTableUrl(), std::nullopt);
                service->Download(
                    request, filePath, [callback = std::move(callback)](const DownloadResponse& response) { callback(response.Successful); },
                    CallbackSchedule::MainThread);
            });
        return http;
    }
    std::shared_ptr<GrsClient::GrsClientManager> CreateGrsClient() override {
        auto client = std::make_shared<GrsClient::GrsClientManager>(API::GRSResponse::MaskedBallGrsResponse::HandlerClasses());
        // The signed-in user lives in the master manager; before the host's master data made it,
        // everything reads as empty (session id 0).
        client->SetSignedInUserSource([] {
            const auto* master = Modules::Foundation::MasterManager::TryGet();
            if (master == nullptr) return GrsClient::GrsSignedInUser{};
            return GrsClient::GrsSignedInUser{master->SessionID(), master->UserID(), static_cast<uint32_t>(master->Version())};
        });
        return client;
    }

    std::unique_ptr<UI::IUIImageWebClient> CreateUIImageWebClient(TesselHttpService& http) override {
        return std::make_unique<HttpUIImageWebClient>(http.weak_from_this());
    }

    void RegisterGlobalManagers() override { Modules::Foundation::RegisterCommGlobalManagers(); }

    void DisconnectBridge(BridgeProxy& bridgeProxy) override {
        bridgeProxy.Disconnect();
        bridgeProxy.AwaitLinkThreads();
    }
    // The final teardown also aborts a connect still in progress.
    void DisconnectGrsClient(GrsClient::GrsClientManager& grsClient) override { grsClient.Stop(); }
    void CancelAllHttp(TesselHttpService& http) override { http.CancelAll(); }

    void WireAssetBundleRepository(Asset::AssetBundleRepository& repository, TesselHttpService& http) override {
        repository.SetRemoteServices(API::Http::MakeAssetBundleRemoteServices(http.weak_from_this()));
    }
};

} // namespace

void InstallCommServices() {
    App::SetCoreServiceProvider(std::make_unique<CommServiceProvider>());
    // The per-user preferences belong to the signed-in user; before the host's master data made
    // the master manager, asking for them is the manager lookup's key-not-found error.
    Storage::UserSpacePrefs::SetUserIDSource([] { return GlobalManagerCenter::Get<Modules::Foundation::MasterManager>().UserID(); });
    Scenes::SceneControllerManager::SetSplashSceneController<Scenes::Splash::SplashSceneController>();
}

} // namespace QuenFramework
