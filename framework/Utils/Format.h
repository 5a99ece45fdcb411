// C#-style composite formatting: "{0}", "{1:D5}", "{0:0.000}", "{0,-8}", with invariant culture
// and the platform's rounding (15 significant digits, then half away from zero).
//
//   Format("{0} - [{1}: {2}]", time, name, id)
//   Format("{0:F2}%", 12.345)   // "12.35%"
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace QuenFramework::Utils {

// One argument of a composite format, held by value.
class FormatArg {
public:
    FormatArg() : _value(std::monostate{}) {}
    FormatArg(std::nullptr_t) : _value(std::monostate{}) {}
    FormatArg(bool value) : _value(value) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    template <std::signed_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T value) : _value(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : _value(static_cast<uint64_t>(value)) {}
    FormatArg(float value) : _value(Single{value}) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(value ? std::string(value) : std::string()) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    // Enumerations print as their integer value unless the caller converts them to a name.
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E value) : _value(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value))) {}

    // The argument's text under a format specifier ("" for the default form).
    [[nodiscard]] std::string ToString(std::string_view specifier = {}) const;

private:
    struct Single {
        float value;
    };
    std::variant<std::monostate, bool, int64_t, uint64_t, Single, double, std::string> _value;
};

// Replaces every "{index[,alignment][:specifier]}" by the matching argument; "{{" and "}}" are
// literal braces. A malformed item or a missing argument raises FormatException.
[[nodiscard]] std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
[[nodiscard]] std::string Format(std::string_view format, Args&&... args) {
    return FormatArgs(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// Number formatting as the platform's ToString(specifier) does it, for callers that format one value.
[[nodiscard]] std::string FormatNumber(double value, std::string_view specifier);
[[nodiscard]] std::string FormatInteger(int64_t value, std::string_view specifier);

} // namespace QuenFramework::Utils
