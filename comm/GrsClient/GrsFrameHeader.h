// Reading the header of one received room-server frame (its length already cut off): reserved
// byte, packet type, and for Data frames the message code, session id and text, which are
// skipped. A frame cut short inside the header throws EndOfStreamException.
#pragma once

#include "comm/GrsClient/GrsMsgType.h"
#include "comm/Network/Codec/IPacketDeserializer.h"

#include <cstdint>

namespace QuenFramework::GrsClient {

struct GrsFrameHeader final {
    uint8_t PacketType = 0;
    GrsMsgType MsgType = GrsMsgType::DEF_PACK_TYPE_UNKNOWN;  // read only for Data frames
};

// Leaves the reader at the first payload byte (after the packet type for other types).
[[nodiscard]] GrsFrameHeader ReadGrsFrameHeader(Network::Codec::IPacketDeserializer& reader);

} // namespace QuenFramework::GrsClient
