// The module's single owner of the link to the host app: connects and disconnects the platform
// bridge, sends host requests and module-to-host operations as JSON envelopes, and hands what
// the host sends to the dispatcher. JSON work runs on its own codec thread.
//
//   BridgeProxy proxy(*App::Current().EventBus());
//   proxy.SetConnectFailedAction([] { ShowBootFailure(); });
//   proxy.Connect();
//   proxy.SendCppRequest("harvestVegetables", {{"_farmID", 1}, {"_landID", 2}});
#pragma once

#include "comm/Bridge/BasePlatformBridge.h"
#include "comm/Bridge/BridgeDataHandler.h"
#include "comm/Bridge/BridgeDispatcher.h"
#include "framework/Core/EventLoopTaskScheduler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework {

class EventBus;

class BridgeProxy final {
public:
    // Named values in the order the sender added them; null when there are none.
    using ParamDict = Bridge::Json;

    // The platform's bridge and the module's handler table.
    explicit BridgeProxy(EventBus& eventBus);
    // The given bridge (any platform) and handler table.
    BridgeProxy(EventBus& eventBus, std::unique_ptr<Bridge::BasePlatformBridge> bridge,
                const std::vector<Bridge::BridgeDataClass>& handlerClasses);
    // Finishes the codec work already queued; the bridge goes with the proxy.
    ~BridgeProxy();
    BridgeProxy(const BridgeProxy&) = delete;
    BridgeProxy& operator=(const BridgeProxy&) = delete;

    [[nodiscard]] Bridge::BridgeStatus Status() const { return _bridge->Status(); }
    // Main thread; run on the main thread after a failed or timed-out connection attempt.
    void SetConnectFailedAction(std::function<void()> action) { _connectFailedAction = std::move(action); }

    // Main thread. While the link of an earlier load is still closing, connects once it has closed.
    void Connect();
    void Disconnect();
    // Any thread; dropped unless Connected. The parameters are written out later, on the codec
    // thread.
    void SendCppRequest(std::string funcName, ParamDict reqParams = nullptr);
    void SendToNativeOp(std::string opName, ParamDict opData = nullptr);

private:
    [[nodiscard]] static std::unique_ptr<Bridge::BasePlatformBridge> CreateBridge();
    void SendBridgeData(int type, const std::string& data);
    void OnBridgeFailure(const Network::IPEndPoint& remoteEndPoint);
    void OnBridgeConnected();
    void OnBridgeDisconnected();
    void OnBridgeDataReceived(int type, const std::string& data);

    std::unique_ptr<Core::EventLoopTaskScheduler> _codecScheduler;
    EventBus& _eventBus;
    std::unique_ptr<Bridge::BasePlatformBridge> _bridge;
    std::unique_ptr<Bridge::BridgeDispatcher> _dispatcher;  // both handler registries and the payload type set
    std::function<void()> _connectFailedAction;
    // Main-thread work queued from the IO thread checks it, so none runs after the proxy is gone.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
    std::vector<TesselEngine::EventToken> _bridgeTokens;
    // The load (App::LoadGeneration) that asked for the connection under way, and the one whose
    // link is open: a close is judged by the load its link belongs to.
    std::atomic<uint64_t> _connectingLoadGeneration{0};
    std::atomic<uint64_t> _linkLoadGeneration{0};
    // Main thread: the load whose Connect came while an earlier load's link was still closing
    // and runs once that close is in; 0 for none.
    uint64_t _connectAfterCloseLoad = 0;
};

} // namespace QuenFramework
