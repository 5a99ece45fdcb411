/*
 * Turns a colour into RRGGBB text and '#' text back into a colour. Both directions pass through
 * whole bytes 0 to 255, so a channel in 0..1 may shift by up to half a byte step on a round trip.
 * The text ColorToHex returns has no '#', so one must be put in front before HexToColor will read
 * it.
 */
#include "framework/Utils/ColorMutualToHex.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace QuenFramework::Utils {

namespace {

// Rounds, then clamps: 0.5 gives 127.5 and so 128 ("80"), while 1.2 gives 306 and so 255. The
// clamp keeps each channel at two digits.
int ToByte(float component) { return std::clamp(static_cast<int>(std::lround(component * 255.0f)), 0, 255); }

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::string ColorMutualToHex::ColorToHex(const TesselEngine::Color& color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float component : {color.r, color.g, color.b}) {
        const int value = ToByte(component);
        hex += Digits[value >> 4];
        hex += Digits[value & 0xF];
    }
    return hex;
}

TesselEngine::Color ColorMutualToHex::HexToColor(std::string_view text) {
    const TesselEngine::Color magenta{1, 0, 1, 1};
    if (text.empty() || text.front() != '#') return magenta;
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return magenta;
    const size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 1 and keeps that value when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (size_t k = 0; k < width; ++k) {
            const auto digit = HexDigit(digits[i * width + k]);
            if (!digit) return magenta;
            value = value * 16 + *digit;
        }
        if (width == 1) value *= 17;  // #RGB: each digit doubled
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace QuenFramework::Utils
