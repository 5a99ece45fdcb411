// Gzip streams (RFC 1952) of the texts that travel compressed on the bridge link.
#pragma once

#include "tools/host_peer/Wire.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace QuenTools::Host {

// The largest text a received gzip stream may unpack to; a frame can hold at most 64 KiB of
// stream, and nothing the module sends comes near this.
inline constexpr std::size_t MaxGunzippedSize = 16u * 1024u * 1024u;

[[nodiscard]] Bytes Gzip(std::string_view text);
// Throws std::runtime_error with zlib's message when the stream is not a whole, valid gzip
// stream or unpacks to more than MaxGunzippedSize bytes.
[[nodiscard]] std::string Gunzip(const std::uint8_t* data, std::size_t size);

} // namespace QuenTools::Host
