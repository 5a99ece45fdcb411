#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"

#include "comm/API/GRSResponse/PacketDef/WalkQuantization.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/Format.h"

#include <bit>
#include <cstring>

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

static_assert(std::endian::native == std::endian::little, "the wire order is the host's order");

std::string SyncWalkPacket::ToString() const {
    return Utils::Format("Position={0} Rotation={1} SeatID={2} IsWalking={3} isInSofaArea={4} Hands={5}", VectorText(Position),
                         VectorText(Rotation), SeatID, BoolText(IsWalking), BoolText(IsInSofaArea), InHandsState);
}

// The broadcast is the link's hot path (up to 255 members per frame): its length is checked once
// and the entries are read straight from the bytes, not field by field through the reader.
void WalkPacketList::Deserialize(Network::Codec::IPacketDeserializer& deserializer) {
    const int count = deserializer.ReadByte();
    auto& buffer = deserializer.Buffer();
    const int bytes = count * SyncWalkPacket::EntryBytes;
    if (buffer.Length() < bytes) throw EndOfStreamException();
    List.clear();
    List.reserve(static_cast<size_t>(count));
    const uint8_t* at = buffer.Array().data() + buffer.ReadIndex();
    for (int i = 0; i < count; ++i, at += SyncWalkPacket::EntryBytes) {
        int32_t pose[4];  // x, y, z, yaw: little-endian, as the host order
        std::memcpy(pose, at + 3, sizeof pose);
        auto& entry = List.emplace_back();
        entry.SeatID = at[0];
        entry.IsWalking = at[1] != 0;
        entry.InHandsState = at[2];
        entry.Position = {DequantizeWalk(pose[0]), DequantizeWalk(pose[1]), DequantizeWalk(pose[2])};
        entry.Rotation = {0, DequantizeWalk(pose[3]), 0};
        entry.IsInSofaArea = false;  // the broadcast does not carry it
    }
    buffer.Skip(bytes);
}

} // namespace QuenFramework::API::GRSResponse::PacketDef
