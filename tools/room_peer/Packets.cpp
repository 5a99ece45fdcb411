// Building the server's frames and payloads.
#include "tools/room_peer/Packets.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace QuenTools::Room {

namespace {

void RequireListSize(std::size_t size, const char* what) {
    if (size > MaxListEntries) throw std::invalid_argument(std::string(what) + " holds " + std::to_string(size) + " entries, at most 255 fit");
}

} // namespace

WalkEntry WalkEntry::FromPose(std::uint8_t seatID, bool isWalking, std::uint8_t inHandsState, float x, float y, float z, float yawDegrees) {
    return {seatID, isWalking, inHandsState, Quantize(x), Quantize(y), Quantize(z), Quantize(yawDegrees)};
}

std::int32_t Quantize(float value) {
    const float scaled = value * 10000.0f;
    if (std::isnan(scaled)) return 0;
    // 2^31 is exact in float; every float below it converts without overflow.
    if (scaled >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (scaled <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

Bytes ServerFrame(std::uint16_t code, const Bytes& payload, std::uint64_t sessionId, std::uint8_t packetType) {
    const std::size_t length = HeaderSize + payload.size();
    if (length > MaxFrameLength) throw std::length_error("frame of " + std::to_string(length) + " bytes passes 65533");
    Bytes frame;
    frame.reserve(length);
    AppendU16(frame, static_cast<std::uint16_t>(length));
    AppendU8(frame, 0);
    AppendU8(frame, packetType);
    AppendU16(frame, code);
    AppendU64(frame, sessionId);
    AppendU16(frame, 0);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes ResultPayload(std::int32_t result) {
    Bytes payload;
    AppendI32(payload, result);
    return payload;
}

Bytes WalkBroadcastPayload(const std::vector<WalkEntry>& entries) {
    RequireListSize(entries.size(), "walk broadcast");
    Bytes payload;
    payload.reserve(1 + entries.size() * 19);
    AppendU8(payload, static_cast<std::uint8_t>(entries.size()));
    for (const auto& entry : entries) {
        AppendU8(payload, entry.SeatID);
        AppendU8(payload, entry.IsWalking ? 1 : 0);
        AppendU8(payload, entry.InHandsState);
        AppendI32(payload, entry.X);
        AppendI32(payload, entry.Y);
        AppendI32(payload, entry.Z);
        AppendI32(payload, entry.Yaw);
    }
    return payload;
}

Bytes SeatBroadcastPayload(const std::vector<SeatEntry>& entries) {
    RequireListSize(entries.size(), "seat broadcast");
    Bytes payload;
    AppendU8(payload, static_cast<std::uint8_t>(entries.size()));
    for (const auto& entry : entries) {
        AppendU8(payload, entry.SeatID);
        AppendU8(payload, entry.ActionType);
        AppendU32(payload, entry.ObjectID);
    }
    return payload;
}

Bytes ActionBroadcastPayload(const MemberAction& action) {
    Bytes payload;
    AppendU8(payload, action.SeatID);
    AppendU8(payload, action.PeerSeatID);
    AppendU16(payload, action.ActionID);
    return payload;
}

} // namespace QuenTools::Room
