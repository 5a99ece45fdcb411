/*
 * Converts between UTF-8 and UTF-16 and counts UTF-16 units without building a string. Length and
 * FromUtf8 both step through the text with DecodeOne, so a length always equals the size of the
 * matching conversion, malformed input included. ToUtf8 goes the other way, joining surrogate
 * pairs before AppendUtf8 writes the bytes. Bad input becomes U+FFFD instead of an error, so
 * converting there and back restores only well-formed text.
 */
#include "framework/Utils/Utf16.h"

#include <cstdint>

namespace QuenFramework::Utils {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at text[i]; returns how many bytes it used (at least 1). A bad
// sequence yields Replacement and consumes its longest valid-looking prefix.
size_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
    // The cast matters where char is signed: 0xC2 would otherwise compare as a negative number.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    int length = 0;
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    char32_t value = 0;
    // 0xC0 and 0xC1 are left out because they could only spell values below 0x80 in two bytes.
    // They end in the last branch, as do stray continuation bytes and 0xF5 upwards.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        value = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        value = b0 & 0x0F;
        // A smaller second byte would be an overlong form of a value below 0x800; the 0x90 bound
        // for 0xF0 does the same below 0x10000.
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        value = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        out = Replacement;
        return 1;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= text.size()) {
            out = Replacement;
            return k;
        }
        const uint8_t b = byte(i + k);
        const uint8_t lo = k == 1 ? low : 0x80;
        const uint8_t hi = k == 1 ? high : 0xBF;
        if (b < lo || b > hi) {
            out = Replacement;
            // The offending byte is not consumed, so it can start the next character: E2 82 41
            // gives one U+FFFD for two bytes, then 'A'.
            return k;
        }
        // Each continuation byte adds six bits: F0 9F 98 80 goes 0, 0x1F, 0x7D8, 0x1F600.
        value = (value << 6) | (b & 0x3F);
    }
    out = value;
    return static_cast<size_t>(length);
}

// Does no checking of its own: callers pass only non-surrogate values up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

size_t Utf16::Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += DecodeOne(utf8, i, cp);
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence yields more units than the bytes it used.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += DecodeOne(utf8, i, cp);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
            continue;
        }
        // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600, then D83D and DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (cp >> 10));
        out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit < 0xD800 || unit > 0xDFFF) {
            AppendUtf8(out, unit);
            continue;
        }
        const bool isHigh = unit <= 0xDBFF;
        if (isHigh && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // Steps over the low half, which would otherwise be written again as U+FFFD.
            ++i;
            continue;
        }
        // Only the lone surrogate is replaced; the unit after it is still read on its own.
        AppendUtf8(out, Replacement);
    }
    return out;
}

} // namespace QuenFramework::Utils
