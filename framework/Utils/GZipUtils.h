// gzip (RFC 1952) at the default level: the bridge codec thread packs and unpacks long strings
// with it, so it keeps no state and runs on any thread.
//
// Decompression reads outside data, so its output is capped: a stream that would inflate past
// the cap fails like a corrupt one instead of exhausting memory.
#pragma once

#include "framework/Utils/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuenFramework::Utils {

class GZipUtils final {
public:
    // Far above any text a 65533-byte bridge frame can carry, even at deflate's best ratio.
    static constexpr size_t DefaultMaxDecompressedBytes = 16 * 1024 * 1024;

    // One complete gzip member: header, deflate data, CRC-32 and length trailer.
    [[nodiscard]] static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
    [[nodiscard]] static std::vector<uint8_t> Compress(std::string_view text, Encoding encoding);

    // The whole content of the gzip stream (concatenated members included). Corrupt or
    // truncated input, or output beyond maxOutputBytes, raises InvalidDataException.
    [[nodiscard]] static std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes,
                                                         size_t maxOutputBytes = DefaultMaxDecompressedBytes);
    [[nodiscard]] static std::string Decompress(std::span<const uint8_t> bytes, Encoding encoding,
                                                size_t maxOutputBytes = DefaultMaxDecompressedBytes);
};

} // namespace QuenFramework::Utils
