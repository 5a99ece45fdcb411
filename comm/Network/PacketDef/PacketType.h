// The first byte of every bridge packet.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::Network::PacketDef {

enum class PacketType : uint8_t { Alive = 1, AliveAck = 2, BridgeData = 3, Echo = 4, EchoReply = 5 };

// The type's name, or its number when it has none.
[[nodiscard]] std::string PacketTypeName(uint8_t type);

} // namespace QuenFramework::Network::PacketDef
