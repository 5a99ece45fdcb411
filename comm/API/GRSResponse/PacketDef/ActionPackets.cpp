/*
 * Encodes and decodes the role-action packets; the request and the broadcast lay out their fields
 * differently, so each must keep its own order.
 */
#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"

#include "comm/API/GRSResponse/PacketDef/SeatNumber.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::GRSResponse::PacketDef {

void ActionPacket::Serialize(Network::Codec::IPacketSerializer& serializer) {
    serializer.Write(_actionID);
    WriteSeatNumber(serializer, _peerSeatID);
}

// Only the result is read, so the action id and peer seat keep the values the object was built
// with.
void ActionPacket::Deserialize(Network::Codec::IPacketDeserializer& deserializer) { Result = deserializer.ReadInt32(); }

std::string ActionPacket::ToString() const { return Utils::Format("_actionID={0} _peerSeatID={1}", _actionID, _peerSeatID); }

void MemberActionPacket::Deserialize(Network::Codec::IPacketDeserializer& deserializer) {
    // The seats come first here, one byte each, then the 16-bit action id; the request writes its
    // action id first.
    SeatID = deserializer.ReadByte();
    PeerSeatID = deserializer.ReadByte();
    ActionID = deserializer.ReadUInt16();
}

std::string MemberActionPacket::ToString() const {
    return Utils::Format("SeatID={0} PeerSeatID={1} ActionID={2}", SeatID, PeerSeatID, ActionID);
}

} // namespace QuenFramework::API::GRSResponse::PacketDef
