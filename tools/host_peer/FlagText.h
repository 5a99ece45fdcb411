// Texts in the flag form: a flag byte (0 plain UTF-8, 1 gzip), a 16-bit little-endian byte
// count, then the bytes. Long texts are gzipped by a worst-case size rule, as the module does.
#pragma once

#include "tools/host_peer/Wire.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace QuenTools::Host {

inline constexpr std::uint8_t TextFlagPlain = 0;
inline constexpr std::uint8_t TextFlagGzip = 1;
// A text is gzipped when its largest possible UTF-8 size, (UTF-16 code units + 1) x 3, is
// above this: 2730 code units or more.
inline constexpr std::size_t TextGzipThreshold = 8192;

enum class TextCompression {
    Auto,   // by the worst-case size rule
    Gzip,   // always flag 1
    Plain,  // always flag 0
};

// UTF-16 code units of a UTF-8 text: one per character, two for characters beyond U+FFFF.
[[nodiscard]] std::size_t Utf16Length(std::string_view utf8);
[[nodiscard]] bool ShouldGzip(std::string_view utf8);

// Throws std::length_error when the bytes do not fit the 16-bit count.
void AppendFlagText(Bytes& out, std::string_view utf8, TextCompression compression);

struct DecodedFlagText {
    std::uint8_t Flag = 0;
    std::string Text;          // gunzipped when Flag is 1
    std::size_t Consumed = 0;  // flag, count and bytes
};

// Reads a flag-form text at `offset`. Throws std::runtime_error when the bytes run out before
// the count says or a gzip body does not unpack.
[[nodiscard]] DecodedFlagText ReadFlagText(const Bytes& in, std::size_t offset);

} // namespace QuenTools::Host
