// Byte-level vocabulary of the bridge link as the host sees it: packet and bridge types,
// little-endian integers and hex text for logs and tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuenTools::Host {

using Bytes = std::vector<std::uint8_t>;

enum class PacketType : std::uint8_t { Alive = 1, AliveAck = 2, BridgeData = 3, Echo = 4, EchoReply = 5 };

enum class BridgeType : std::int32_t { CppRequest = 1, CppResponse = 2, FromNativeOp = 3, ToNativeOp = 4 };

// The name of a packet or bridge type, or empty when the value has none.
[[nodiscard]] std::string_view PacketTypeName(std::uint8_t type);
[[nodiscard]] std::string_view BridgeTypeName(std::int32_t type);

void AppendU16(Bytes& out, std::uint16_t value);
void AppendI32(Bytes& out, std::int32_t value);
void AppendI64(Bytes& out, std::int64_t value);
void AppendText(Bytes& out, std::string_view bytes);

// Reads at `offset`; empty when fewer bytes remain than the value needs.
[[nodiscard]] std::optional<std::uint16_t> ReadU16(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::int32_t> ReadI32(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::int64_t> ReadI64(const Bytes& in, std::size_t offset);

// "01 00 AB": upper-case pairs separated by single spaces.
[[nodiscard]] std::string ToHex(const Bytes& bytes);
// Accepts pairs with or without spaces; throws std::invalid_argument on anything else.
[[nodiscard]] Bytes FromHex(std::string_view hex);

} // namespace QuenTools::Host
