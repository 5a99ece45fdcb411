// The packet type of a room-server frame's header. The client writes only Data: heartbeats
// travel as Data messages with their own codes.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::GrsClient {

enum class GrsPacketType : uint8_t { Data = 0, Alive = 32, AliveAck = 64 };

// "Data", "Alive", "AliveAck", or the number of a type without a name.
[[nodiscard]] inline std::string GrsPacketTypeName(uint8_t type) {
    switch (static_cast<GrsPacketType>(type)) {
    case GrsPacketType::Data: return "Data";
    case GrsPacketType::Alive: return "Alive";
    case GrsPacketType::AliveAck: return "AliveAck";
    }
    return std::to_string(type);
}

} // namespace QuenFramework::GrsClient
