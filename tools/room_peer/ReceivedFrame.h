// One frame the module sent, as the peer recorded it: the raw bytes, the decoded header and
// the payload decoded by its message code.
#pragma once

#include "tools/room_peer/Wire.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace QuenTools::Room {

// 17514 (17 bytes).
struct RegisterRequest {
    std::int32_t UserID = 0;
    std::uint8_t SeatID = 0;  // the low 8 bits of the module's seat number
    std::uint64_t ChannelID = 0;
    std::uint32_t Version = 0;
};

// 17515 (19 bytes): coordinates in 0.0001 m, yaw in 0.0001 degree.
struct WalkUpdate {
    bool IsWalking = false;
    std::uint8_t InHandsState = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    std::int32_t Yaw = 0;
    bool IsInSofaArea = false;
};

// 17508 (5 bytes).
struct SeatRequest {
    std::uint8_t ActionType = 0;  // Stand 0, Sit 1
    std::uint32_t ObjectID = 0;
};

// 17511 (3 bytes).
struct ActionRequest {
    std::uint16_t ActionID = 0;
    std::uint8_t PeerSeatID = 0;
};

// Empty for the heartbeats (17502, 17503) and for frames whose payload did not decode.
using DecodedPayload = std::variant<std::monostate, RegisterRequest, WalkUpdate, SeatRequest, ActionRequest>;

struct ReceivedFrame {
    std::size_t Index = 0;       // position among every frame received since Start, from 0
    std::size_t Connection = 0;  // which accepted connection it came on, from 1
    Bytes Raw;                   // the whole frame, its length field included

    // The header; a field is empty when the frame ends before it.
    std::uint16_t Length = 0;
    std::optional<std::uint8_t> Reserved;
    std::optional<std::uint8_t> PacketType;
    std::optional<std::uint16_t> Code;
    std::optional<std::uint64_t> SessionId;
    std::optional<std::uint16_t> TextLength;
    std::string Text;  // the header's text bytes (empty in every frame the module writes)

    Bytes Payload;           // the bytes after the header
    DecodedPayload Decoded;  // Payload read by Code
    std::string Error;       // the first thing wrong with the frame; empty when it decoded cleanly

    [[nodiscard]] bool Is(std::uint16_t code) const { return Code == code; }
    [[nodiscard]] bool IsClean() const { return Error.empty(); }
    template <typename T>
    [[nodiscard]] const T* As() const { return std::get_if<T>(&Decoded); }
};

// Decodes one whole frame (length field included). Never throws: whatever is wrong is in Error.
[[nodiscard]] ReceivedFrame DecodeModuleFrame(Bytes raw);

} // namespace QuenTools::Room
