// Bridge packets and frames. The two directions count the length field differently: a frame
// the host sends counts its whole self, the 2 length bytes included (at most 65533); a frame
// the module sends counts only the packet bytes after the length.
#pragma once

#include "tools/host_peer/FlagText.h"
#include "tools/host_peer/Wire.h"

#include <cstddef>
#include <string_view>

namespace QuenTools::Host {

inline constexpr std::size_t MaxHostFrameLength = 65533;

// Alive, AliveAck, or any single type byte.
[[nodiscard]] Bytes TypePacket(std::uint8_t type);
// Echo and EchoReply: the type byte and the value as int64.
[[nodiscard]] Bytes EchoPacket(PacketType type, std::int64_t value);
// BridgeData: type 3, the bridge type as int32, then the text in the flag form.
[[nodiscard]] Bytes BridgeDataPacket(std::int32_t bridgeType, std::string_view text, TextCompression compression);

// A frame as the host writes it. Throws std::length_error above MaxHostFrameLength.
[[nodiscard]] Bytes HostFrame(const Bytes& packet);
// A length field of any value in front of any bytes, for frames that are wrong on purpose.
[[nodiscard]] Bytes FrameWithLength(std::uint16_t length, const Bytes& body);
// A frame as the module writes it. Throws std::length_error when the packet exceeds 65535 bytes.
[[nodiscard]] Bytes ModuleFrame(const Bytes& packet);

} // namespace QuenTools::Host
