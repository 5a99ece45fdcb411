// Type names of the bridge link.
#include "tools/host_peer/Wire.h"

namespace QuenTools::Host {

std::string_view PacketTypeName(std::uint8_t type) {
    switch (type) {
    case 1: return "Alive";
    case 2: return "AliveAck";
    case 3: return "BridgeData";
    case 4: return "Echo";
    case 5: return "EchoReply";
    default: return {};
    }
}

std::string_view BridgeTypeName(std::int32_t type) {
    switch (type) {
    case 1: return "CppRequest";
    case 2: return "CppResponse";
    case 3: return "FromNativeOp";
    case 4: return "ToNativeOp";
    default: return {};
    }
}

} // namespace QuenTools::Host
