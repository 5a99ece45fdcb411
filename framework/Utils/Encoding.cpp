/*
 * Converts between the module's UTF-8 text and byte payloads, passing through UTF-16 units in both
 * directions and for both encodings. For UTF-8 that detour replaces malformed sequences instead of
 * letting them through. The well-formedness check walks the bytes directly, so a caller can learn
 * whether the detour would change anything without paying for it.
 */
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
        // Low byte first, whatever the host's byte order: U+20AC becomes AC 20.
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
    // Testing i + 1 keeps an odd last byte out of the loop, where its partner would be read past
    // the end.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    // The unpaired byte becomes one replacement character; the extra unit reserved above is for
    // it.
    if (bytes.size() % 2 != 0) units += u'\uFFFD';
    return Utf16::ToUtf8(units);
}

bool IsWellFormedUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const uint8_t*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const uint8_t lead = at[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // Bounds for the second byte only. Some lead bytes narrow them; later bytes always have
        // the full 80 to BF range.
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        // C0 and C1 are left out because they could only encode values below 0x80, which is
        // overlong.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // Must precede the reads below, which would otherwise run past a truncated sequence.
        if (size - i < length) return false;
        if (at[i + 1] < low || at[i + 1] > high) return false;
        for (size_t k = 2; k < length; ++k) {
            if ((at[i + k] & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

} // namespace QuenFramework::Utils
