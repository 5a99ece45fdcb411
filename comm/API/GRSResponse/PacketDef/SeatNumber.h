// Seat numbers travel in one byte; a number outside 0..255 is written as its low 8 bits and
// logged, so a wrong seat on the server side can be traced.
#pragma once

#include "comm/Network/Codec/IPacketSerializer.h"
#include "framework/Log/QuenLogger.h"

#include <cstdint>

namespace QuenFramework::API::GRSResponse::PacketDef {

inline void WriteSeatNumber(Network::Codec::IPacketSerializer& serializer, int32_t seatID) {
    if (seatID < 0 || seatID > 255) Log::QuenLogger::Error("GrsClient seat number out of range, seatID={0}", seatID);
    serializer.Write(static_cast<uint8_t>(seatID & 0xFF));
}

} // namespace QuenFramework::API::GRSResponse::PacketDef
