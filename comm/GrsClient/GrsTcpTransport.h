// The room server's TCP link: its frames (a 16-byte header whose length counts the whole frame),
// the 10 s heartbeat 17502, the answer 17503 to the server's heartbeat, and every other Data
// message handed to OnDataReceived with a reader at the first payload byte. All on the IO loop
// "TcpSyncTransportIOThread" except Send, which writes on the calling thread.
//
//   GrsTcpTransport transport(GlobalWheelTimer::Current());
//   transport.OnDataReceived = [](GrsMsgType code, IPacketDeserializer& payload) { ... };
//   transport.SetSessionIDText(master.SessionID());   // main thread, whenever it may have changed
//   transport.Connect("10.0.0.8", 9100);
#pragma once

#include "comm/Bridge/Transport/TcpTransport.h"
#include "comm/GrsClient/GrsMsgType.h"
#include "comm/Network/Codec/IPacketDeserializer.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace QuenFramework::GrsClient {

class GrsTcpTransport final : public Bridge::Transport::TcpTransport {
public:
    static constexpr const char* IOThreadName = "TcpSyncTransportIOThread";
    static constexpr int MaxFrameLength = 65533;  // the largest frame the far end's decoder accepts

    explicit GrsTcpTransport(Timer::ITimer& timer);
    ~GrsTcpTransport() override;

    // Writes one frame; a GrsPacket gets the session id parsed from the current text first. A
    // text that is not a decimal integer, or a frame longer than the largest a reader accepts, is
    // not sent but logged at Error on the writing loop; the link stays up.
    void Send(Network::PacketDef::IPacket& packet) override;
    void SendAlivePacket() override;
    [[nodiscard]] int AliveTime() const override { return 10; }
    void OnByteBuffersReceived(Network::Tcp::TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) override;

    // The signed-in user's session id text, as every header written from now on parses it. Any
    // thread: the main thread keeps it current, the codec and IO loops read it as they write.
    void SetSessionIDText(std::optional<std::string> text);
    [[nodiscard]] std::optional<std::string> SessionIDText() const;

    // Set before connecting; called on the IO loop.
    std::function<void(GrsMsgType, Network::Codec::IPacketDeserializer&)> OnDataReceived;

private:
    void SendEmpty(GrsMsgType msgType);

    mutable std::mutex _sessionMutex;
    std::optional<std::string> _sessionIDText;  // absent until the host's master data
};

// The session id text as a header writes it: absent is 0; otherwise optional sign and decimal
// digits within the signed 64-bit range, as two's-complement bits. Empty when it is not that.
[[nodiscard]] std::optional<uint64_t> ParseSessionID(const std::optional<std::string>& text);

} // namespace QuenFramework::GrsClient
