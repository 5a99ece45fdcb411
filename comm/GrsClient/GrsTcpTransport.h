// The room server's TCP link: its frames (a 16-byte header whose length counts the whole frame),
// the 10 s heartbeat 17502, the answer 17503 to the server's heartbeat, and every other Data
// message handed to OnDataReceived with a reader at the first payload byte. All on the IO loop
// "TcpSyncTransportIOThread" except Send, which writes on the calling thread.
//
//   GrsTcpTransport transport(GlobalWheelTimer::Current());
//   transport.OnDataReceived = [](GrsMsgType code, IPacketDeserializer& payload) { ... };
//   transport.SetSessionID(sessionID);
//   transport.Connect("10.0.0.8", 9100);
#pragma once

#include "comm/Bridge/Transport/TcpTransport.h"
#include "comm/GrsClient/GrsMsgType.h"
#include "comm/Network/Codec/IPacketDeserializer.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace QuenFramework::GrsClient {

class GrsTcpTransport final : public Bridge::Transport::TcpTransport {
public:
    static constexpr const char* IOThreadName = "TcpSyncTransportIOThread";
    static constexpr int MaxFrameLength = 65533;  // the largest frame the far end's decoder accepts

    explicit GrsTcpTransport(Timer::ITimer& timer);
    ~GrsTcpTransport() override;

    // Writes one frame; a GrsPacket gets the link's session id first. A frame longer than the
    // largest a reader accepts is not sent but logged at Error: its length field would lie.
    void Send(Network::PacketDef::IPacket& packet) override;
    void SendAlivePacket() override;
    [[nodiscard]] int AliveTime() const override { return 10; }
    void OnByteBuffersReceived(Network::Tcp::TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) override;

    // The session id written in every header from now on.
    void SetSessionID(uint64_t sessionID) { _sessionID.store(sessionID); }
    [[nodiscard]] uint64_t SessionID() const { return _sessionID.load(); }

    // Set before connecting; called on the IO loop.
    std::function<void(GrsMsgType, Network::Codec::IPacketDeserializer&)> OnDataReceived;

private:
    void SendEmpty(GrsMsgType msgType);

    std::atomic<uint64_t> _sessionID{0};
};

} // namespace QuenFramework::GrsClient
