#include "comm/Network/Json/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace QuenFramework::Network::Json {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at text[i], or 0 with `consumed` set to the
// maximal ill-formed prefix (at least one byte) that must be replaced.
size_t WellFormedLength(std::string_view text, size_t i, size_t& consumed) {
    const auto lead = static_cast<uint8_t>(text[i]);
    consumed = 1;
    if (lead < 0x80) return 1;

    size_t length = 0;
    uint8_t secondLow = 0x80;
    uint8_t secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // overlong
        if (lead == 0xED) secondHigh = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // overlong
        if (lead == 0xF4) secondHigh = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }

    for (size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) return 0;
        const auto byte = static_cast<uint8_t>(text[i + k]);
        const bool fits = k == 1 ? (byte >= secondLow && byte <= secondHigh) : IsContinuation(byte);
        if (!fits) return 0;
        consumed = k + 1;
    }
    return length;
}

} // namespace

std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t consumed = 0;
        const size_t length = WellFormedLength(text, i, consumed);
        if (length == 0) {
            out += kReplacement;
            i += consumed;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace QuenFramework::Network::Json
