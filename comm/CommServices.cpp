#include "comm/CommServices.h"

#include "comm/API/Http/UserHttpAPI.h"
#include "comm/BridgeProxy.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Network/Http/TesselHttpService.h"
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
    std::shared_ptr<GrsClientManager> CreateGrsClient() override { return nullptr; }

    void RegisterGlobalManagers() override { Modules::Foundation::RegisterCommGlobalManagers(); }

    void DisconnectBridge(BridgeProxy& bridgeProxy) override { bridgeProxy.Disconnect(); }
    void DisconnectGrsClient(GrsClientManager&) override {}
    void CancelAllHttp(TesselHttpService& http) override { http.CancelAll(); }
};

} // namespace

void InstallCommServices() { App::SetCoreServiceProvider(std::make_unique<CommServiceProvider>()); }

} // namespace QuenFramework
