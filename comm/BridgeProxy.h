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
#include <cstddef>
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
    // Finishes the sends already queued and drops the host's texts still waiting to be decoded;
    // the bridge goes with the proxy.
    ~BridgeProxy();
    BridgeProxy(const BridgeProxy&) = delete;
    BridgeProxy& operator=(const BridgeProxy&) = delete;

    [[nodiscard]] Bridge::BridgeStatus Status() const { return _bridge->Status(); }
    // Main thread; run on the main thread after a failed or timed-out connection attempt.
    void SetConnectFailedAction(std::function<void()> action) { _connectFailedAction = std::move(action); }

    // Main thread. While the link of an earlier load is still closing, connects once it has closed.
    void Connect();
    // Main thread. Everything sent before the call still reaches the host: the codec thread
    // first writes out the sends queued before it, then the link closes once they have been
    // written. Received texts still waiting are dropped unread (the module is leaving, so no
    // handler would run for them).
    void Disconnect();
    // Teardown, after Disconnect: returns once the link's IO thread has run what was queued and
    // the close has ended (the last sends written, or the host given up on after
    // TcpBridgeTransport::CloseFlushBound), and the codec thread has finished what it was
    // decoding; received texts still waiting are dropped, so once the module's unload is done
    // neither thread has work left.
    void AwaitLinkThreads();
    // Any thread; dropped unless Connected. The parameters are written out later, on the codec
    // thread.
    void SendCppRequest(std::string funcName, ParamDict reqParams = nullptr);
    void SendToNativeOp(std::string opName, ParamDict opData = nullptr);

    // Received text waiting for (or in) the codec thread is bounded by this: past it the link
    // stops reading until the codec thread has caught up, so TCP holds the host back instead of
    // the module's memory taking whatever the host sends. One text is at most 16 MiB (the
    // inflation cap), so the wait holds about one such text beside the one being decoded.
    static constexpr int64_t MaxQueuedBytes = 4 * 1024 * 1024;
    // Any thread: the bytes of received texts not yet decoded, and whether the link was told to
    // stop reading for them.
    [[nodiscard]] int64_t QueuedBytes() const { return _queuedBytes.load(); }
    [[nodiscard]] bool HoldsBackHost() const { return _receivePaused.load(); }

private:
    [[nodiscard]] static std::unique_ptr<Bridge::BasePlatformBridge> CreateBridge();
    void SendBridgeData(int type, const std::string& data);
    void OnBridgeFailure(const Network::IPEndPoint& remoteEndPoint);
    void OnBridgeConnected();
    void OnBridgeDisconnected();
    void OnBridgeDataReceived(int type, std::string& data);
    // Returns once the codec thread has run what was queued before the call.
    void AwaitCodecQueue();
    // IO thread: stops the link's reading while the codec thread is behind.
    void HoldBackHost();
    // Codec thread: a decoded text no longer waits; reading goes on once the backlog is small.
    void ReleaseQueued(size_t bytes);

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
    // Bytes of received texts handed to the codec thread and not yet decoded.
    std::atomic<int64_t> _queuedBytes{0};
    std::atomic<bool> _receivePaused{false};  // the link was told to stop reading
    // Bumped when a link is torn down: received texts queued under an older value are dropped.
    std::atomic<uint64_t> _receiveEpoch{0};
};

} // namespace QuenFramework
