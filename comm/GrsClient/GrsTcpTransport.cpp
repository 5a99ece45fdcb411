#include "comm/GrsClient/GrsTcpTransport.h"

#include "comm/GrsClient/GrsFrameHeader.h"
#include "comm/GrsClient/GrsPacketType.h"
#include "comm/GrsClient/PacketDef/EmptyPackets.h"
#include "comm/GrsClient/PacketDef/GrsPacket.h"
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/Codec/DefaultPacketSerializer.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::GrsClient {

using API::GRSResponse::PacketDef::GrsAlivePacket;
using API::GRSResponse::PacketDef::GrsPacket;
using API::GRSResponse::PacketDef::GrsPacketBase;
using Log::QuenLogger;

GrsTcpTransport::GrsTcpTransport(Timer::ITimer& timer) : TcpTransport(timer, std::make_unique<Core::EventLoopTaskScheduler>(IOThreadName)) {}

GrsTcpTransport::~GrsTcpTransport() { Shutdown(); }

void GrsTcpTransport::Send(Network::PacketDef::IPacket& packet) {
    if (auto* grsPacket = dynamic_cast<GrsPacketBase*>(&packet)) grsPacket->SetSessionID(SessionID());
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
