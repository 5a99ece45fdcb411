// Frames and payloads as the room server writes them: the 16-byte header, the server's
// payload records and the fixed-point walk coordinates.
#pragma once

#include "tools/room_peer/Wire.h"

#include <cstdint>
#include <vector>

namespace QuenTools::Room {

inline constexpr std::size_t MaxListEntries = 255;  // list counts travel in one byte

// One member's pose in a walk broadcast (19 bytes): coordinates in 0.0001 m, yaw in 0.0001 degree.
struct WalkEntry {
    std::uint8_t SeatID = 0;
    bool IsWalking = false;
    std::uint8_t InHandsState = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    std::int32_t Yaw = 0;

    // From metres and degrees, each quantized by Quantize.
    [[nodiscard]] static WalkEntry FromPose(std::uint8_t seatID, bool isWalking, std::uint8_t inHandsState,
                                            float x, float y, float z, float yawDegrees);
};

// One member's seat change in a seat broadcast (6 bytes).
struct SeatEntry {
    std::uint8_t SeatID = 0;
    std::uint8_t ActionType = 0;  // Stand 0, Sit 1
    std::uint32_t ObjectID = 0;
};

// One member's role action (4 bytes).
struct MemberAction {
    std::uint8_t SeatID = 0;
    std::uint8_t PeerSeatID = 0;
    std::uint16_t ActionID = 0;
};

// A value times 10000 in single precision, truncated toward zero; NaN gives 0 and values out
// of range saturate, so no input reaches an undefined conversion.
[[nodiscard]] std::int32_t Quantize(float value);

// Header (length, reserved 0, packet type, code, session id, empty text) and payload.
// Throws std::length_error when the frame would pass the largest length a reader accepts.
[[nodiscard]] Bytes ServerFrame(std::uint16_t code, const Bytes& payload, std::uint64_t sessionId = 0,
                                std::uint8_t packetType = static_cast<std::uint8_t>(PacketType::Data));

// Payloads; the list forms throw std::invalid_argument above 255 entries.
[[nodiscard]] Bytes ResultPayload(std::int32_t result);  // 17501, 17509, 17512
[[nodiscard]] Bytes WalkBroadcastPayload(const std::vector<WalkEntry>& entries);
[[nodiscard]] Bytes SeatBroadcastPayload(const std::vector<SeatEntry>& entries);
[[nodiscard]] Bytes ActionBroadcastPayload(const MemberAction& action);

} // namespace QuenTools::Room
