/*
 * Writes the registration request and reads back its result, the one field that Deserialize fills.
 */
#include "comm/API/GRSResponse/PacketDef/RegisterPacket.h"

#include "comm/API/GRSResponse/PacketDef/SeatNumber.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "framework/App.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::GRSResponse::PacketDef {

namespace {

uint32_t CurrentVersion() {
    const auto* client = App::Current().GrsClient();
    // A missing client reads as version 0.
    return client == nullptr ? 0 : client->SignedInUser().Version;
}

} // namespace

void RegisterPacket::Serialize(Network::Codec::IPacketSerializer& serializer) {
    serializer.Write(_userID);
    // The seat goes before the channel, the reverse of the constructor's order; seat 260 would be
    // sent as 260 & 0xFF = 4.
    WriteSeatNumber(serializer, _seatID);
    serializer.Write(_channelID);
    serializer.Write(_version);
}

void RegisterPacket::Deserialize(Network::Codec::IPacketDeserializer& deserializer) { Result = deserializer.ReadInt32(); }

std::string RegisterPacket::ToString() const {
    // The version printed can differ from _version, which was fixed at construction and is what
    // Serialize sends.
    return Utils::Format("UserID={0} SeatID={1} ChannelID={2} Version={3}", _userID, _seatID, _channelID, CurrentVersion());
}

} // namespace QuenFramework::API::GRSResponse::PacketDef
