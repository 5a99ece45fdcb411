// Text-to-number conversions that fail loudly, for configuration files and server packets.
//
//   StringExtension::ToInt32(" -12 ")      // -12
//   StringExtension::ToInt32(std::nullopt) // 0: an absent text
//   StringExtension::ToInt32("1.5")        // FormatException
//   StringExtension::ToByte("256")         // OverflowException
//
// Each accepts a decimal number of its type with white space around it and a leading sign;
// the floating-point ones also take a fraction ('.' only, whatever the locale) and an exponent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace QuenFramework::Extension {

class StringExtension final {
public:
    StringExtension() = delete;

    // nullopt is the absent text.
    using Text = std::optional<std::string_view>;

    [[nodiscard]] static uint8_t ToByte(Text text);
    [[nodiscard]] static int16_t ToInt16(Text text);
    [[nodiscard]] static uint16_t ToUInt16(Text text);
    [[nodiscard]] static int32_t ToInt32(Text text);
    [[nodiscard]] static uint32_t ToUInt32(Text text);
    [[nodiscard]] static int64_t ToInt64(Text text);
    [[nodiscard]] static uint64_t ToUInt64(Text text);
    [[nodiscard]] static float ToSingle(Text text);
    [[nodiscard]] static double ToDouble(Text text);
};

} // namespace QuenFramework::Extension
