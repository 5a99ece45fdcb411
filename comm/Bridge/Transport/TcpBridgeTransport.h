// The host bridge's TCP link: its frames (the length counts only the packet bytes after it on
// the way out, the whole frame on the way in), the 60 s heartbeat, and the answers to the
// host's Alive and Echo packets. Received BridgeData texts are raised as BridgeDataReceived.
//
//   TcpBridgeTransport transport(GlobalWheelTimer::Current());
//   transport.BridgeDataReceived.Subscribe([](int type, std::string& text) { ... });
//   transport.Connect("127.0.0.1", port);
#pragma once

#include "comm/Bridge/Transport/TcpTransport.h"

#include <chrono>
#include <string>

namespace QuenFramework::Bridge::Transport {

class TcpBridgeTransport final : public TcpTransport {
public:
    static constexpr const char* IOThreadName = "TcpBridgeTransportIOThread";
    // How long a close waits for a host that reads nothing to take the module's last sends.
    static constexpr std::chrono::milliseconds CloseFlushBound{5000};

    explicit TcpBridgeTransport(Timer::ITimer& timer);
    ~TcpBridgeTransport() override;

    // Builds the frame on the calling thread. A packet too long for the 16-bit length is not
    // sent: it is logged at Error, since a wrapped length would corrupt the stream.
    void Send(Network::PacketDef::IPacket& packet) override;
    void SendAlivePacket() override;
    [[nodiscard]] int AliveTime() const override { return 60; }
    void OnByteBuffersReceived(Network::Tcp::TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) override;

    // The received text; a subscriber may take it (move from it), so one text is never copied
    // on its way to the codec thread.
    TesselEngine::Event<int, std::string&> BridgeDataReceived;
};

} // namespace QuenFramework::Bridge::Transport
