// Byte-level vocabulary of the room-server link: message codes and their names, packet types,
// little-endian integers and hex text for logs and tests.
#pragma once

#include "tools/peer_common/Bytes.h"
#include "tools/peer_common/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuenTools::Room {

using Peer::Bytes;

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

using Peer::AppendI32;
using Peer::AppendU16;
using Peer::AppendU32;
using Peer::AppendU64;
using Peer::AppendU8;

// Reads at `offset`; empty when fewer bytes remain than the value needs.
using Peer::ReadI32;
using Peer::ReadU16;
using Peer::ReadU32;
using Peer::ReadU64;
using Peer::ReadU8;

// "01 00 AB": upper-case pairs separated by single spaces; FromHex accepts pairs with or
// without spaces and throws std::invalid_argument on anything else.
using Peer::FromHex;
using Peer::ToHex;

} // namespace QuenTools::Room
