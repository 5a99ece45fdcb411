#include "comm/GrsClient/GrsFrameHeader.h"

#include "comm/GrsClient/GrsPacketType.h"
#include "framework/Core/Exceptions.h"

namespace QuenFramework::GrsClient {

GrsFrameHeader ReadGrsFrameHeader(Network::Codec::IPacketDeserializer& reader) {
    GrsFrameHeader header;
    (void)reader.ReadByte();  // reserved
    header.PacketType = reader.ReadByte();
    if (header.PacketType != static_cast<uint8_t>(GrsPacketType::Data)) return header;
    header.MsgType = static_cast<GrsMsgType>(reader.ReadUInt16());
    (void)reader.ReadUInt64();  // session id
    const int textLength = reader.ReadUInt16();
    auto& buffer = reader.Buffer();
    if (buffer.Length() < textLength) throw EndOfStreamException();
    buffer.SetReadIndex(buffer.ReadIndex() + textLength);
    return header;
}

} // namespace QuenFramework::GrsClient
