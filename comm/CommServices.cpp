#include "comm/CommServices.h"

#include "comm/API/HostLink.h"
#include "comm/BridgeProxy.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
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
    std::shared_ptr<GrsClient::GrsClientManager> CreateGrsClient() override {
        auto client = std::make_shared<GrsClient::GrsClientManager>();
        // The host link keeps the signed-in user's id and version; the session id joins once the
        // master manager holds it, and reads as absent (0) until then.
        client->SetSignedInUserSource([] {
            const auto master = API::HostLink::Master();
            return GrsClient::GrsSignedInUser{std::nullopt, master.UserID, static_cast<uint32_t>(master.Version)};
        });
        return client;
    }

    void RegisterGlobalManagers() override {
        GlobalManagerCenter::Register<Modules::Foundation::ConfigTableManager>();
    }

    void DisconnectBridge(BridgeProxy& bridgeProxy) override { bridgeProxy.Disconnect(); }
    // The final teardown also aborts a connect still in progress.
    void DisconnectGrsClient(GrsClient::GrsClientManager& grsClient) override { grsClient.Stop(); }
    void CancelAllHttp(TesselHttpService&) override {}
};

} // namespace

void InstallCommServices() { App::SetCoreServiceProvider(std::make_unique<CommServiceProvider>()); }

} // namespace QuenFramework
