// Byte-level vocabulary of the room-server link: message codes and their names, packet types,
// little-endian integers and hex text for logs and tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuenTools::Room {

using Bytes = std::vector<std::uint8_t>;

// The message codes of the link; the names are the ones the module logs.
namespace Code {
inline constexpr std::uint16_t RegisterV1 = 17500;         // DEF_CLIENT_GRS_REG_RQ_V1, never sent
inline constexpr std::uint16_t RegisterResult = 17501;     // DEF_CLIENT_GRS_REG_RS
inline constexpr std::uint16_t Alive = 17502;              // DEF_CLIENT_GRS_ALIVE
inline constexpr std::uint16_t AliveAck = 17503;           // DEF_CLIENT_GRS_ALIVE_ACK
inline constexpr std::uint16_t SyncStart = 17504;          // DEF_GRS_CLIENT_GAME_SYNC_START
inline constexpr std::uint16_t SyncEnd = 17505;            // DEF_GRS_CLIENT_GAME_SYNC_END
inline constexpr std::uint16_t WalkV1 = 17506;             // DEF_CLIENT_GRS_WALK_V1, never sent
inline constexpr std::uint16_t WalkBroadcast = 17507;      // DEF_GRS_CLIENT_WALK_BROADCAST
inline constexpr std::uint16_t SeatRequest = 17508;        // DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ
inline constexpr std::uint16_t SeatResult = 17509;         // DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS
inline constexpr std::uint16_t SeatBroadcast = 17510;      // DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST
inline constexpr std::uint16_t ActionRequest = 17511;      // DEF_CLIENT_GRS_ROLE_ACTION_RQ
inline constexpr std::uint16_t ActionResult = 17512;       // DEF_CLIENT_GRS_ROLE_ACTION_RS
inline constexpr std::uint16_t ActionBroadcast = 17513;    // DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST
inline constexpr std::uint16_t Register = 17514;           // DEF_CLIENT_GRS_REG_RQ_V2
inline constexpr std::uint16_t Walk = 17515;               // DEF_CLIENT_GRS_WALK_V2
} // namespace Code

// Packet types of the header's second byte; only Data travels in a sound frame.
enum class PacketType : std::uint8_t { Data = 0, Alive = 32, AliveAck = 64 };

// Result codes of the register, seat and action results.
namespace Result {
inline constexpr std::int32_t Success = 0;                  // RET_SUCCESS
inline constexpr std::int32_t InvalidUser = 5010001;        // GRS_REG_FAILED_INVALID_USER
inline constexpr std::int32_t SeatActionInvalid = 5010002;  // GRS_SEAT_INTERACT_ACTION_INVALID
inline constexpr std::int32_t RepeatRequest = 5010003;      // GRS_REG_FAILED_REPEAT_REQ
} // namespace Result

inline constexpr std::size_t HeaderSize = 16;       // length field included
inline constexpr std::size_t MaxFrameLength = 65533;

// The code's name ("DEF_CLIENT_GRS_REG_RS"), or empty when the code has none.
[[nodiscard]] std::string_view CodeName(std::uint16_t code);
// The code's name or, when it has none, its decimal value.
[[nodiscard]] std::string CodeText(std::uint16_t code);
[[nodiscard]] std::string_view PacketTypeName(std::uint8_t type);
// True for the codes the module answers itself or hands to one of its handlers.
[[nodiscard]] bool ModuleHandles(std::uint16_t code);

void AppendU8(Bytes& out, std::uint8_t value);
void AppendU16(Bytes& out, std::uint16_t value);
void AppendI32(Bytes& out, std::int32_t value);
void AppendU32(Bytes& out, std::uint32_t value);
void AppendU64(Bytes& out, std::uint64_t value);

// Reads at `offset`; empty when fewer bytes remain than the value needs.
[[nodiscard]] std::optional<std::uint8_t> ReadU8(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::uint16_t> ReadU16(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::int32_t> ReadI32(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::uint32_t> ReadU32(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::uint64_t> ReadU64(const Bytes& in, std::size_t offset);

// "01 00 AB": upper-case pairs separated by single spaces.
[[nodiscard]] std::string ToHex(const Bytes& bytes);
// Accepts pairs with or without spaces; throws std::invalid_argument on anything else.
[[nodiscard]] Bytes FromHex(std::string_view hex);

} // namespace QuenTools::Room
