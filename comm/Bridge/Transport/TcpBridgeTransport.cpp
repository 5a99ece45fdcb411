/*
 * Builds length-prefixed frames for outgoing packets and acts on the packets found in received
 * frames. The heartbeat's Alive and the replies to Alive and Echo leave through the same Send as
 * other packets, so the length check covers them too. Received frames come from the base class in
 * batches already split; BridgeData goes on to the event's subscribers, and the other types are
 * answered or logged here.
 */
#include "comm/Bridge/Transport/TcpBridgeTransport.h"

#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/Codec/DefaultPacketSerializer.h"
#include "comm/Network/PacketDef/Packet.h"
#include "framework/Log/QuenLogger.h"

#include <limits>

namespace QuenFramework::Bridge::Transport {

using Log::QuenLogger;
using Network::PacketDef::EchoPacket;
using Network::PacketDef::Packet;
using Network::PacketDef::PacketType;

TcpBridgeTransport::TcpBridgeTransport(Timer::ITimer& timer)
    : TcpTransport(timer, std::make_unique<Core::EventLoopTaskScheduler>(IOThreadName)) {}

// BridgeDataReceived and the overrides still exist while this drains the loop. The base destructor
// calls Shutdown again, which then finds the scheduler gone and returns.
TcpBridgeTransport::~TcpBridgeTransport() { Shutdown(); }

void TcpBridgeTransport::Send(Network::PacketDef::IPacket& packet) {
    Core::ByteBuffer frame(DefaultByteBuffer);
    // Leaves room for the length, which is known only once the packet has been serialized behind
    // it.
    frame.SetWriteIndex(2);
    try {
        Network::Codec::DefaultPacketSerializer serializer(frame);
        packet.Serializer(serializer);
    } catch (const std::exception& error) {
        // Nothing has reached the link yet, so a packet that fails halfway leaves no partial frame
        // in the stream.
        QuenLogger::Error("TcpBridgeTransport.Send failure, exception={0}", std::string(error.what()));
        return;
    }
    const int count = frame.WriteIndex();
    const int packetBytes = count - 2;
    if (packetBytes > std::numeric_limits<uint16_t>::max()) {
        QuenLogger::Error("TcpBridgeTransport.Send failure, packet too long for a frame, packetLength={0}", packetBytes);
        return;
    }
    auto bytes = frame.Array();
    // Low byte first: 300 packet bytes (0x012C) give 0x2C, 0x01, and 302 bytes are sent.
    bytes[0] = static_cast<uint8_t>(packetBytes & 0xFF);
    bytes[1] = static_cast<uint8_t>(packetBytes >> 8);
    SendFrame(bytes.first(static_cast<size_t>(count)));
}

void TcpBridgeTransport::SendAlivePacket() {
    // The next beat is armed before this one leaves, so whoever sees the Alive also sees the
    // period of the next one already running.
    StartHeartbeat();
    Packet alive(PacketType::Alive);
    Send(alive);
    QuenLogger::Info("TcpBridgeTransport Send Alive Packet");
}

void TcpBridgeTransport::OnByteBuffersReceived(Network::Tcp::TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) {
    const auto& remote = connection.RemoteEndPoint();
    for (auto& frame : packets) {
        Network::Codec::DefaultPacketDeserializer reader(frame);
        // The type byte comes first; each case then reads its fields in wire order from the same
        // reader.
        const uint8_t type = reader.ReadByte();
        switch (static_cast<PacketType>(type)) {
        case PacketType::Alive: {
            Packet ack(PacketType::AliveAck);
            Send(ack);
            break;
        }
        case PacketType::AliveAck:
            QuenLogger::Info("Recv AliveAck Packet, remote={0}", remote.ToString());
            break;
        case PacketType::BridgeData: {
            const int32_t bridgeType = reader.ReadInt32();
            std::string text = reader.ReadString(false);
            BridgeDataReceived.Raise(bridgeType, text);
            break;
        }
        case PacketType::Echo: {
            const int64_t value = reader.ReadInt64();
            QuenLogger::Info("Recv Echo Packet, remote={0}, data={1}", remote.ToString(), value);
            // The reply carries the value just read, so an Echo of 42 is answered by an EchoReply
            // of 42.
            EchoPacket reply(PacketType::EchoReply, value);
            Send(reply);
            break;
        }
        case PacketType::EchoReply:
            QuenLogger::Info("Recv EchoReply Packet, remote={0}, data={1}", remote.ToString(), reader.ReadInt64());
            break;
        // An unknown type costs only its own frame; the loop goes on with the next one in the
        // batch.
        default:
            QuenLogger::Error("Recv unknown packet, packetType=" + Network::PacketDef::PacketTypeName(type) +
                              ", payloadLength=" + std::to_string(frame.Length()));
            break;
        }
    }
}

} // namespace QuenFramework::Bridge::Transport
