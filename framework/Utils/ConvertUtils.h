// Conversions with defaults (they never fail: null, bad text, overflow or an unconvertible
// value give the default), text lists, and count and size texts for the UI.
//
//   ConvertUtils::ToInt32(" -12 ", 0)          // -12
//   ConvertUtils::ToInt32("1.5", 7)            // 7: an integer text has no decimal point
//   ConvertUtils::ToInt32(2.5, 0)              // 2: numbers round half to even
//   ConvertUtils::ToEnum<Color>("Red")         // needs EnumNames(Color) next to Color
#pragma once

#include "engine/Objects/Vector.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/DateTime.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace QuenFramework::Utils {

namespace ConvertDetail {

// Text parsers as the platform reads invariant numbers: surrounding white space and one
// leading sign; integers are plain digits; reals may have a '.' part and an exponent, or be
// "Infinity", "-Infinity" or "NaN". std::nullopt on bad text or overflow.
[[nodiscard]] std::optional<int64_t> ParseSigned(std::string_view text, int64_t min, int64_t max);
[[nodiscard]] std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t max);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
[[nodiscard]] std::optional<float> ParseSingle(std::string_view text);

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

template <typename Target>
std::optional<Target> FromText(std::string_view text) {
    if constexpr (std::is_same_v<Target, float>) return ParseSingle(text);
    else if constexpr (std::is_same_v<Target, double>) return ParseDouble(text);
    else if constexpr (std::is_same_v<Target, DateTime>) return DateTime::TryParse(text);
    else if constexpr (std::is_signed_v<Target>) {
        const auto v = ParseSigned(text, std::numeric_limits<Target>::min(), std::numeric_limits<Target>::max());
        if (!v) return std::nullopt;
        return static_cast<Target>(*v);
    } else {
        const auto v = ParseUnsigned(text, std::numeric_limits<Target>::max());
        if (!v) return std::nullopt;
        return static_cast<Target>(*v);
    }
}

template <typename Target, std::integral V>
std::optional<Target> FromInteger(V value) {
    if constexpr (std::is_same_v<Target, DateTime>) return std::nullopt;
    else if constexpr (std::is_floating_point_v<Target>) return static_cast<Target>(value);
    else {
        if (!std::in_range<Target>(value)) return std::nullopt;
        return static_cast<Target>(value);
    }
}

template <typename Target>
std::optional<Target> FromReal(double value) {
    if constexpr (std::is_same_v<Target, DateTime>) return std::nullopt;
    else if constexpr (std::is_floating_point_v<Target>) return static_cast<Target>(value);
    else {
        if (std::isnan(value)) return std::nullopt;
        const double rounded = std::nearbyint(value);  // half to even
        const double upper = std::ldexp(1.0, std::numeric_limits<Target>::digits);
        const double lower = std::is_signed_v<Target> ? -upper : 0.0;
        if (!(rounded >= lower && rounded < upper)) return std::nullopt;
        return static_cast<Target>(rounded);
    }
}

template <typename Target, typename V>
std::optional<Target> Convert(const V& value) {
    using T = std::decay_t<V>;
    if constexpr (std::is_same_v<T, std::nullptr_t>) return std::nullopt;
    else if constexpr (IsOptional<T>::value) {
        if (!value) return std::nullopt;
        return Convert<Target>(*value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        const char* text = value;
        if (text == nullptr) return std::nullopt;
        return FromText<Target>(text);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return FromText<Target>(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        if constexpr (std::is_same_v<Target, DateTime>) return std::nullopt;
        else return static_cast<Target>(value ? 1 : 0);
    } else if constexpr (std::is_integral_v<T>) {
        return FromInteger<Target>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return FromInteger<Target>(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return FromReal<Target>(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if constexpr (std::is_same_v<Target, DateTime>) return value;
        else return std::nullopt;
    } else {
        return std::nullopt;  // a value of a type with no conversion
    }
}

} // namespace ConvertDetail

class ConvertUtils final {
public:
    // A vector from the text split at the separator (empty parts kept): each of the first
    // parts as ToSingle(part, 0), a missing part 0; the zero vector for an empty text.
    [[nodiscard]] static TesselEngine::Vector2 StringToV2(std::string_view text, char separator);
    [[nodiscard]] static TesselEngine::Vector3 StringToV3(std::string_view text, char separator);
    // One value per part of the text split at the separator (empty parts kept, as 0);
    // std::nullopt (no list) for an empty text.
    [[nodiscard]] static std::optional<std::vector<int32_t>> StringToIntList(std::string_view text, char separator);
    [[nodiscard]] static std::optional<std::vector<uint32_t>> StringToUintList(std::string_view text, char separator);

    // A count of at most 9999 as it is; larger counts in myriads or hundred millions with one
    // decimal cut off (never rounded up), followed by the localized unit word.
    [[nodiscard]] static std::string ChineseUnit(int64_t count);
    // "1023B", "2KB", "1.2MB", "3GB": 1 KB = 1024 bytes, halves to even.
    [[nodiscard]] static std::string DiskSpace(int64_t bytes);

    template <typename V> [[nodiscard]] static uint8_t ToByte(const V& value, uint8_t defaultValue) { return Or(ConvertDetail::Convert<uint8_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static int16_t ToInt16(const V& value, int16_t defaultValue) { return Or(ConvertDetail::Convert<int16_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static uint16_t ToUInt16(const V& value, uint16_t defaultValue) { return Or(ConvertDetail::Convert<uint16_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static int32_t ToInt32(const V& value, int32_t defaultValue) { return Or(ConvertDetail::Convert<int32_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static uint32_t ToUInt32(const V& value, uint32_t defaultValue) { return Or(ConvertDetail::Convert<uint32_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static int64_t ToInt64(const V& value, int64_t defaultValue) { return Or(ConvertDetail::Convert<int64_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static uint64_t ToUInt64(const V& value, uint64_t defaultValue) { return Or(ConvertDetail::Convert<uint64_t>(value), defaultValue); }
    template <typename V> [[nodiscard]] static float ToSingle(const V& value, float defaultValue) { return Or(ConvertDetail::Convert<float>(value), defaultValue); }
    template <typename V> [[nodiscard]] static double ToDouble(const V& value, double defaultValue) { return Or(ConvertDetail::Convert<double>(value), defaultValue); }
    template <typename V> [[nodiscard]] static DateTime ToDateTime(const V& value, const DateTime& defaultValue) { return Or(ConvertDetail::Convert<DateTime>(value), defaultValue); }

    // The member of T named exactly text. T declares its names through a function found by
    // argument-dependent lookup: `constexpr auto EnumNames(T) { return std::array{std::pair{"A", T::A}, ...}; }`.
    // ArgumentException when T has no such name.
    template <typename T>
        requires std::is_enum_v<T>
    [[nodiscard]] static T ToEnum(std::string_view text) {
        for (const auto& [name, member] : EnumNames(T{})) {
            if (std::string_view(name) == text) return member;
        }
        throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }

private:
    template <typename T>
    static T Or(const std::optional<T>& value, const T& fallback) { return value ? *value : fallback; }
};

} // namespace QuenFramework::Utils
