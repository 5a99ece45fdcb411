// The Android bridge: reads the host's port from the host activity's launch intent and talks to
// the host over loopback TCP through its TcpBridgeTransport.
#pragma once

#include "comm/Bridge/BasePlatformBridge.h"
#include "comm/Bridge/Transport/TcpBridgeTransport.h"
#include "engine/Android/HostActivity.h"
#include "framework/Timer/ITimer.h"

#include <memory>
#include <string>

namespace QuenFramework::Bridge::Impl {

class AndroidBridgeImpl final : public BasePlatformBridge {
public:
    static constexpr const char* BridgeActivityClassName = "cn.quenlabs.tessel.TesselBridgeActivity";
    static constexpr const char* ServerPortExtra = "ServerPort";
    static constexpr const char* HostAddress = "127.0.0.1";

    explicit AndroidBridgeImpl(Timer::ITimer& timer);
    ~AndroidBridgeImpl() override;

    // Main thread. Raises when the engine has no Android runtime (no host activity).
    void Connect() override;
    void Disconnect() override;
    void SendBridgeData(int type, const std::string& data) override;
    void PauseReceiving() override { _tcpTransport->PauseReceiving(); }
    void ResumeReceiving() override { _tcpTransport->ResumeReceiving(); }
    void Drain() override { _tcpTransport->Drain(); }

private:
    void OnHostConnectFailure(const Network::IPEndPoint& remoteEndPoint);
    void OnHostConnectTimeout(const Network::IPEndPoint& remoteEndPoint);
    void OnHostConnected();
    void OnHostDisconnected();
    void OnHostBridgeDataReceived(int type, std::string& data);

    std::unique_ptr<Transport::TcpBridgeTransport> _tcpTransport;
    std::string _bridgeActivityClass;
    TesselEngine::Android::HostActivity* _bridgeActivityInstance = nullptr;
};

} // namespace QuenFramework::Bridge::Impl
