// Text encodings of byte payloads: the module's UTF-8 text to and from bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuenFramework::Utils {

enum class Encoding {
    UTF8,
    Unicode,  // UTF-16, little-endian, no byte-order mark
};

[[nodiscard]] std::vector<uint8_t> GetBytes(Encoding encoding, std::string_view text);
// Malformed input decodes to U+FFFD, never fails.
[[nodiscard]] std::string GetString(Encoding encoding, std::span<const uint8_t> bytes);
// Whether text is well-formed UTF-8 (no overlong form, surrogate or value above U+10FFFF), that
// is whether GetString(UTF8, ...) would give it back unchanged. Nothing is copied.
[[nodiscard]] bool IsWellFormedUtf8(std::string_view text);

} // namespace QuenFramework::Utils
