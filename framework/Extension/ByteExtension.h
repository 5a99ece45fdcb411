// Byte arrays as text: hexadecimal for digests and logs, and decoded UTF-8.
//
//   ByteExtension::ToHex(digest)          // "0AFF..." (upper case)
//   ByteExtension::ToHex(digest, "x2")    // "0aff..." (each byte under a number format)
//   ByteExtension::ToUTF8String(bytes)    // invalid sequences become U+FFFD
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace QuenFramework::Extension {

class ByteExtension final {
public:
    ByteExtension() = delete;

    [[nodiscard]] static std::string ToHex(uint8_t b);
    [[nodiscard]] static std::string ToHex(std::span<const uint8_t> bytes);
    // Each byte written with the number format ("x2", "X2", "D3"...), joined without separator.
    [[nodiscard]] static std::string ToHex(std::span<const uint8_t> bytes, std::string_view format);

    // The text as UTF-8 (std::string); each ill-formed piece becomes one U+FFFD.
    [[nodiscard]] static std::string ToUTF8String(std::span<const uint8_t> bytes);
    [[nodiscard]] static std::string ToUTF8String(std::span<const uint8_t> bytes, int index, int count);
    // The platform's default text encoding is UTF-8 on every platform the module runs on.
    [[nodiscard]] static std::string ToDefaultString(std::span<const uint8_t> bytes);
    [[nodiscard]] static std::string ToDefaultString(std::span<const uint8_t> bytes, int index, int count);
};

} // namespace QuenFramework::Extension
