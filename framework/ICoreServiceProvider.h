// What the layers above the framework plug into start-up and teardown: the host-link proxy, the
// room-server client and the HTTP service among the core services, and the global manager
// types. The framework cannot include those layers, so they install one provider before the
// first load (see App::SetCoreServiceProvider).
#pragma once

#include "framework/UI/IUIImageWebClient.h"

#include <memory>

namespace QuenFramework {

class BridgeProxy;
class EventBus;
class TesselHttpService;

namespace GrsClient {
class GrsClientManager;
}

namespace Asset {
class AssetBundleRepository;
}

class ICoreServiceProvider {
public:
    virtual ~ICoreServiceProvider() = default;

    // Each may give null while its service is not part of the module.
    virtual std::shared_ptr<BridgeProxy> CreateBridgeProxy(EventBus& eventBus) = 0;
    virtual std::shared_ptr<TesselHttpService> CreateHttpService() = 0;
    virtual std::shared_ptr<GrsClient::GrsClientManager> CreateGrsClient() = 0;
    // The image loader's web client on the HTTP service (its event loop and downloads); null
    // keeps the loader on the engine's own web requests.
    virtual std::unique_ptr<UI::IUIImageWebClient> CreateUIImageWebClient(TesselHttpService& http) {
        (void)http;
        return nullptr;
    }

    // GlobalManagerCenter::Register<T>() for every global manager type, in creation order.
    virtual void RegisterGlobalManagers() = 0;

    // Teardown of the services made above; only called with services this provider made.
    virtual void DisconnectBridge(BridgeProxy& bridgeProxy) = 0;
    virtual void DisconnectGrsClient(GrsClient::GrsClientManager& grsClient) = 0;
    virtual void CancelAllHttp(TesselHttpService& http) = 0;

    // Gives the asset-bundle repository the server's bundle list and downloads over the HTTP
    // service; without it the remote step fails as if offline.
    virtual void WireAssetBundleRepository(Asset::AssetBundleRepository& repository, TesselHttpService& http) {
        (void)repository;
        (void)http;
    }
};

} // namespace QuenFramework
