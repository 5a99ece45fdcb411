// The platform's side of the host link that BridgeProxy drives: a status, four events, and
// connect / disconnect / send. Android talks to the host over loopback TCP; the iOS and editor
// variants connect to nothing.
#pragma once

#include "comm/Network/IPEndPoint.h"
#include "engine/Core/Event.h"

#include <atomic>
#include <string>

namespace QuenFramework::Bridge {

enum class BridgeStatus : int32_t { Connecting = 0, Connected = 1, Disconnected = 2 };

class BasePlatformBridge {
public:
    BasePlatformBridge() = default;
    virtual ~BasePlatformBridge();
    BasePlatformBridge(const BasePlatformBridge&) = delete;
    BasePlatformBridge& operator=(const BasePlatformBridge&) = delete;

    // Read on every thread that sends; written by the proxy and the link's IO loop.
    [[nodiscard]] BridgeStatus Status() const { return _status.load(); }
    void SetStatus(BridgeStatus status) { _status.store(status); }

    TesselEngine::Event<const Network::IPEndPoint&> BridgeFailure;
    TesselEngine::Event<> BridgeConnected;
    TesselEngine::Event<> BridgeDisconnected;
    // The received text; a subscriber may take it (move from it).
    TesselEngine::Event<int, std::string&> BridgeDataReceived;

    virtual void Connect() = 0;
    // A link closes once the sends made before the call are written (bounded for a host that
    // reads none of them).
    virtual void Disconnect() = 0;
    virtual void SendBridgeData(int type, const std::string& data) = 0;
    // Any thread. While paused the link reads nothing more from the host, whose sends then wait
    // in TCP's flow control; the link stays up. Bridges without a link ignore both.
    virtual void PauseReceiving() {}
    virtual void ResumeReceiving() {}
    // Returns once the link's IO thread has run what was queued before the call, and the close
    // that Disconnect started, when one is under way, has ended.
    virtual void Drain() {}

private:
    std::atomic<BridgeStatus> _status{BridgeStatus::Disconnected};
};

} // namespace QuenFramework::Bridge
