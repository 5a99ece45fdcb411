#include "comm/GrsClient/GrsTcpTransport.h"

#include "comm/GrsClient/GrsFrameHeader.h"
#include "comm/GrsClient/GrsPacketType.h"
#include "comm/GrsClient/PacketDef/EmptyPackets.h"
#include "comm/GrsClient/PacketDef/GrsPacket.h"
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/Codec/DefaultPacketSerializer.h"
#include "framework/Log/QuenLogger.h"

#include <charconv>

namespace QuenFramework::GrsClient {

using API::GRSResponse::PacketDef::GrsAlivePacket;
using API::GRSResponse::PacketDef::GrsPacket;
using API::GRSResponse::PacketDef::GrsPacketBase;
using Log::QuenLogger;

std::optional<uint64_t> ParseSessionID(const std::optional<std::string>& text) {
    if (!text.has_value()) return uint64_t{0};
    std::string_view digits = *text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<uint64_t>(value);
}

GrsTcpTransport::GrsTcpTransport(Timer::ITimer& timer) : TcpTransport(timer, std::make_unique<Core::EventLoopTaskScheduler>(IOThreadName)) {}

GrsTcpTransport::~GrsTcpTransport() { Shutdown(); }

void GrsTcpTransport::SetSessionIDText(std::optional<std::string> text) {
    std::lock_guard lock(_sessionMutex);
    _sessionIDText = std::move(text);
}

std::optional<std::string> GrsTcpTransport::SessionIDText() const {
    std::lock_guard lock(_sessionMutex);
    return _sessionIDText;
}

// The text is parsed at every write, so a login that replaces it reaches the very next frame.
// The text itself never goes into a log line: it is the user's credential.
void GrsTcpTransport::Send(Network::PacketDef::IPacket& packet) {
    if (auto* grsPacket = dynamic_cast<GrsPacketBase*>(&packet)) {
        const auto sessionID = ParseSessionID(SessionIDText());
        if (!sessionID.has_value()) {
            QuenLogger::Error("GrsClient Send failure, the session id is not a decimal integer, msgType={0}", GrsMsgTypeName(grsPacket->MsgType()));
            return;
        }
        grsPacket->SetSessionID(*sessionID);
    }
    Core::ByteBuffer frame(DefaultByteBuffer);
    frame.SetWriteIndex(2);
    Network::Codec::DefaultPacketSerializer serializer(frame);
    packet.Serializer(serializer);

    const int count = frame.WriteIndex();
    if (count > MaxFrameLength) {
        QuenLogger::Error("GrsClient Send failure, frame too long, length={0}", count);
        return;
    }
    frame.SetWriteIndex(0);
    serializer.Write(static_cast<uint16_t>(count));
    frame.SetWriteIndex(count);
    SendFrame(frame.Array().first(static_cast<size_t>(count)));
}

void GrsTcpTransport::SendEmpty(GrsMsgType msgType) {
    GrsPacket<GrsAlivePacket> packet(msgType, GrsAlivePacket{});
    Send(packet);
}

void GrsTcpTransport::SendAlivePacket() {
    QuenLogger::Info("GrsClient Send Alive Packet");
    SendEmpty(GrsMsgType::DEF_CLIENT_GRS_ALIVE);
    StartHeartbeat();
}

// A header cut short throws out of here: the rest of the batch is given up and the TCP client
// closes the link.
void GrsTcpTransport::OnByteBuffersReceived(Network::Tcp::TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) {
    for (auto& frame : packets) {
        Network::Codec::DefaultPacketDeserializer reader(frame);
        const auto header = ReadGrsFrameHeader(reader);
        if (header.PacketType != static_cast<uint8_t>(GrsPacketType::Data)) {
            QuenLogger::Error("GrsClient Recv unknown packet, packetType=" + GrsPacketTypeName(header.PacketType) +
                              ", payloadLength=" + std::to_string(frame.Length()));
            continue;
        }
        const auto msgType = header.MsgType;

        if (msgType != GrsMsgType::DEF_GRS_CLIENT_WALK_BROADCAST) {
            QuenLogger::Info("GrsClient Recv {0} packet, remote={1}", GrsMsgTypeName(msgType), connection.RemoteEndPoint().ToString());
        }
        if (msgType == GrsMsgType::DEF_CLIENT_GRS_ALIVE) {
            SendEmpty(GrsMsgType::DEF_CLIENT_GRS_ALIVE_ACK);
            continue;
        }
        if (msgType == GrsMsgType::DEF_CLIENT_GRS_ALIVE_ACK) {
            QuenLogger::Info("GrsClient Recv AliveAck Packet, remote={0}", connection.RemoteEndPoint().ToString());
            continue;
        }
        if (OnDataReceived) OnDataReceived(msgType, reader);
    }
}

} // namespace QuenFramework::GrsClient
