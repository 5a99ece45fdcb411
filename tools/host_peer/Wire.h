// Byte-level vocabulary of the bridge link as the host sees it: packet and bridge types,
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

namespace QuenTools::Host {

using Peer::Bytes;

enum class PacketType : std::uint8_t { Alive = 1, AliveAck = 2, BridgeData = 3, Echo = 4, EchoReply = 5 };

enum class BridgeType : std::int32_t { CppRequest = 1, CppResponse = 2, FromNativeOp = 3, ToNativeOp = 4 };

// The name of a packet or bridge type, or empty when the value has none.
[[nodiscard]] std::string_view PacketTypeName(std::uint8_t type);
[[nodiscard]] std::string_view BridgeTypeName(std::int32_t type);

using Peer::AppendI32;
using Peer::AppendI64;
using Peer::AppendText;
using Peer::AppendU16;

// Reads at `offset`; empty when fewer bytes remain than the value needs.
using Peer::ReadI32;
using Peer::ReadI64;
using Peer::ReadU16;

// "01 00 AB": upper-case pairs separated by single spaces; FromHex accepts pairs with or
// without spaces and throws std::invalid_argument on anything else.
using Peer::FromHex;
using Peer::ToHex;

} // namespace QuenTools::Host
