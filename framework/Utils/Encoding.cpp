#include "framework/Utils/Encoding.h"

#include "framework/Utils/Utf16.h"

namespace QuenFramework::Utils {

std::vector<uint8_t> GetBytes(Encoding encoding, std::string_view text) {
    if (encoding == Encoding::UTF8) {
        const std::string clean = Utf16::ToUtf8(Utf16::FromUtf8(text));
        return {clean.begin(), clean.end()};
    }
    std::vector<uint8_t> out;
    const std::u16string units = Utf16::FromUtf8(text);
    out.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return out;
}

std::string GetString(Encoding encoding, std::span<const uint8_t> bytes) {
    if (encoding == Encoding::UTF8) {
        const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return Utf16::ToUtf8(Utf16::FromUtf8(raw));
    }
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    if (bytes.size() % 2 != 0) units += u'\uFFFD';
    return Utf16::ToUtf8(units);
}

} // namespace QuenFramework::Utils
