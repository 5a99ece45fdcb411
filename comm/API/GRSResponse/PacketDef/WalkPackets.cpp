#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"

#include "comm/API/GRSResponse/PacketDef/WalkQuantization.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::GRSResponse::PacketDef {

namespace {

std::string VectorText(TesselEngine::Vector3 v) { return Utils::Format("({0:F6}, {1:F6}, {2:F6})", v.x, v.y, v.z); }

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

void SyncWalkPacket::Serialize(Network::Codec::IPacketSerializer& serializer) {
    serializer.Write(IsWalking);
    serializer.Write(InHandsState);
    serializer.Write(QuantizeWalk(Position.x));
    serializer.Write(QuantizeWalk(Position.y));
    serializer.Write(QuantizeWalk(Position.z));
    serializer.Write(QuantizeWalk(Rotation.y));
    serializer.Write(IsInSofaArea);
}

void SyncWalkPacket::DeserializeBroadcastEntry(Network::Codec::IPacketDeserializer& deserializer) {
    SeatID = deserializer.ReadByte();
    IsWalking = deserializer.ReadBoolean();
    InHandsState = deserializer.ReadByte();
    Position.x = DequantizeWalk(deserializer.ReadInt32());
    Position.y = DequantizeWalk(deserializer.ReadInt32());
    Position.z = DequantizeWalk(deserializer.ReadInt32());
    Rotation = {0, DequantizeWalk(deserializer.ReadInt32()), 0};
    IsInSofaArea = false;  // the broadcast does not carry it
}

std::string SyncWalkPacket::ToString() const {
    return Utils::Format("Position={0} Rotation={1} SeatID={2} IsWalking={3} isInSofaArea={4} Hands={5}", VectorText(Position),
                         VectorText(Rotation), SeatID, BoolText(IsWalking), BoolText(IsInSofaArea), InHandsState);
}

void WalkPacketList::Deserialize(Network::Codec::IPacketDeserializer& deserializer) {
    const int count = deserializer.ReadByte();
    List.clear();
    List.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) List.emplace_back().DeserializeBroadcastEntry(deserializer);
}

} // namespace QuenFramework::API::GRSResponse::PacketDef
