// Little-endian integers in byte buffers, the byte order of both peers' links.
#pragma once

#include "tools/peer_common/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace QuenTools::Peer {

void AppendU8(Bytes& out, std::uint8_t value);
void AppendU16(Bytes& out, std::uint16_t value);
void AppendI32(Bytes& out, std::int32_t value);
void AppendU32(Bytes& out, std::uint32_t value);
void AppendI64(Bytes& out, std::int64_t value);
void AppendU64(Bytes& out, std::uint64_t value);
void AppendText(Bytes& out, std::string_view bytes);

// Reads at `offset`; empty when fewer bytes remain than the value needs.
[[nodiscard]] std::optional<std::uint8_t> ReadU8(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::uint16_t> ReadU16(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::int32_t> ReadI32(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::uint32_t> ReadU32(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::int64_t> ReadI64(const Bytes& in, std::size_t offset);
[[nodiscard]] std::optional<std::uint64_t> ReadU64(const Bytes& in, std::size_t offset);

} // namespace QuenTools::Peer
