// Colours to and from HTML hexadecimal texts.
//
//   ColorMutualToHex::ColorToHex({1, 0.5f, 0, 1})   // "FF8000"
//   ColorMutualToHex::HexToColor("#339FFF")         // (0.2, 0.62, 1, 1)
#pragma once

#include "engine/UI/Color.h"

#include <string>
#include <string_view>

namespace QuenFramework::Utils {

class ColorMutualToHex final {
public:
    // Red, green and blue as six upper-case hexadecimal digits RRGGBB; alpha is left out.
    [[nodiscard]] static std::string ColorToHex(const TesselEngine::Color& color);
    // '#' followed by RGB, RGBA, RRGGBB or RRGGBBAA hexadecimal digits; magenta (1, 0, 1, 1)
    // for any other text.
    [[nodiscard]] static TesselEngine::Color HexToColor(std::string_view text);
};

} // namespace QuenFramework::Utils
