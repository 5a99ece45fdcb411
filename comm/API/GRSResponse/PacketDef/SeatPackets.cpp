/*
 * Writes the seat request and reads back its result and the members' broadcast, where the order
 * and width of the Write and Read calls are the wire layout and must match the server's.
 */
#include "comm/API/GRSResponse/PacketDef/SeatPackets.h"

#include "framework/Utils/Format.h"

namespace QuenFramework::API::GRSResponse::PacketDef {

void SeatActionPacket::Serialize(Network::Codec::IPacketSerializer& serializer) {
    // The field types, uint8_t then uint32_t, decide what is written, so widening either one
    // changes the message.
    serializer.Write(_actionType);
    serializer.Write(_objectID);
}

void SeatActionPacket::Deserialize(Network::Codec::IPacketDeserializer& deserializer) { Result = deserializer.ReadInt32(); }

std::string SeatActionPacket::ToString() const { return Utils::Format("_actionType={0} _objectID={1}", _actionType, _objectID); }

std::string SeatAction::ToString() const { return Utils::Format("SeatID={0} ActionType={1} ObjectID={2}", SeatID, ActionType, ObjectID); }

void MemberSeatActionPacket::Deserialize(Network::Codec::IPacketDeserializer& deserializer) {
    const int count = deserializer.ReadByte();
    // Clearing first keeps a reused packet from mixing in entries of an earlier broadcast; a count
    // of 0 leaves the list empty.
    List.clear();
    List.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SeatAction entry;
        entry.SeatID = deserializer.ReadByte();
        entry.ActionType = deserializer.ReadByte();
        entry.ObjectID = deserializer.ReadUInt32();
        List.push_back(entry);
    }
}

std::string MemberSeatActionPacket::ToString() const {
    std::string text;
    // Entries run together without a separator.
    for (const auto& entry : List) text += entry.ToString();
    return text;
}

} // namespace QuenFramework::API::GRSResponse::PacketDef
