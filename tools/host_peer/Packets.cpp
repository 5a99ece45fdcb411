// Bridge packet and frame builders.
#include "tools/host_peer/Packets.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace QuenTools::Host {

// Builds a packet as a type byte followed by its fields, then puts a length field in front.
// HostFrame and ModuleFrame differ in what they count, but both check the size before narrowing it
// to 16 bits and then go through FrameWithLength, which checks nothing.
Bytes TypePacket(std::uint8_t type) { return Bytes{type}; }

Bytes EchoPacket(PacketType type, std::int64_t value) {
    Bytes packet{static_cast<std::uint8_t>(type)};
    AppendI64(packet, value);
    return packet;
}

Bytes BridgeDataPacket(std::int32_t bridgeType, std::string_view text, TextCompression compression) {
    Bytes packet{static_cast<std::uint8_t>(PacketType::BridgeData)};
    AppendI32(packet, bridgeType);
    AppendFlagText(packet, text, compression);
    return packet;
}

Bytes HostFrame(const Bytes& packet) {
    // A packet of one byte gets length 3 here, against 1 in ModuleFrame; the largest packet
    // accepted is 65531 bytes.
    const std::size_t length = packet.size() + 2;
    if (length > MaxHostFrameLength) {
        throw std::length_error("host frame of " + std::to_string(length) + " bytes exceeds " + std::to_string(MaxHostFrameLength));
    }
    return FrameWithLength(static_cast<std::uint16_t>(length), packet);
}

Bytes FrameWithLength(std::uint16_t length, const Bytes& body) {
    Bytes frame;
    frame.reserve(body.size() + 2);
    AppendU16(frame, length);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes ModuleFrame(const Bytes& packet) {
    // Without this check the cast would wrap, giving a 65536-byte packet the length 0.
    if (packet.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("module packet of " + std::to_string(packet.size()) + " bytes does not fit a 16-bit length");
    }
    return FrameWithLength(static_cast<std::uint16_t>(packet.size()), packet);
}

} // namespace QuenTools::Host
