#include "comm/Bridge/PrimitiveText.h"

#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace QuenFramework::Bridge {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

template <typename T>
[[noreturn]] void TooLarge() {
    throw OverflowException("Value was either too large or too small for " + Core::TypeName<T>() + ".");
}

template <typename T>
T ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) BadFormat();
    for (const char c : text)
        if (c < '0' || c > '9') BadFormat();
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) TooLarge<T>();
    if (error != std::errc() || end != text.data() + text.size()) BadFormat();

    if (negative) {
        if (magnitude == 0) return 0;
        if constexpr (std::is_unsigned_v<T>) {
            TooLarge<T>();
        } else {
            const auto limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) TooLarge<T>();
            return static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
        }
    }
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) TooLarge<T>();
    return static_cast<T>(magnitude);
}

template <typename T>
T ParseFloating(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // from_chars also reads "inf" and "nan", which the host never writes as numbers.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) BadFormat();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) TooLarge<T>();
    if (error != std::errc() || end != text.data() + text.size()) BadFormat();
    return value;
}

bool ParseBool(std::string_view text) {
    text = Trim(text);
    const auto equalsIgnoreCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoreCase("true")) return true;
    if (equalsIgnoreCase("false")) return false;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

// One code point below U+10000 (one UTF-16 unit), written as well-formed UTF-8.
char16_t ParseChar(std::string_view text) {
    const auto bad = [] { throw FormatException("String must be exactly one character long."); };
    if (text.empty()) bad();
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto cont = [&](size_t i) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) bad();
        return static_cast<char16_t>(static_cast<unsigned char>(text[i]) & 0x3F);
    };
    if (lead < 0x80 && text.size() == 1) return lead;
    if (lead >= 0xC2 && lead < 0xE0 && text.size() == 2) return static_cast<char16_t>(((lead & 0x1F) << 6) | cont(1));
    if (lead >= 0xE0 && lead < 0xF0 && text.size() == 3) {
        const auto unit = static_cast<char16_t>(((lead & 0x0F) << 12) | (cont(1) << 6) | cont(2));
        if (unit >= 0x800 && (unit < 0xD800 || unit > 0xDFFF)) return unit;
    }
    bad();
    return 0;
}

template <typename T>
bool Is(std::type_index type) {
    return type == std::type_index(typeid(T));
}

} // namespace

std::any ConvertPrimitive(const std::optional<std::string>& text, std::type_index type) {
    if (!text) {
        if (Is<char16_t>(type)) throw ArgumentNullException("value");
        if (Is<int32_t>(type)) return int32_t{0};
        if (Is<int64_t>(type)) return int64_t{0};
        if (Is<double>(type)) return 0.0;
        if (Is<float>(type)) return 0.0f;
        if (Is<bool>(type)) return false;
        if (Is<uint8_t>(type)) return uint8_t{0};
        if (Is<int8_t>(type)) return int8_t{0};
        if (Is<int16_t>(type)) return int16_t{0};
        if (Is<uint16_t>(type)) return uint16_t{0};
        if (Is<uint32_t>(type)) return uint32_t{0};
        if (Is<uint64_t>(type)) return uint64_t{0};
        return {};
    }
    const std::string_view value = *text;
    if (Is<int32_t>(type)) return ParseInteger<int32_t>(value);
    if (Is<int64_t>(type)) return ParseInteger<int64_t>(value);
    if (Is<double>(type)) return ParseFloating<double>(value);
    if (Is<float>(type)) return ParseFloating<float>(value);
    if (Is<bool>(type)) return ParseBool(value);
    if (Is<uint8_t>(type)) return ParseInteger<uint8_t>(value);
    if (Is<int8_t>(type)) return ParseInteger<int8_t>(value);
    if (Is<char16_t>(type)) return ParseChar(value);
    if (Is<int16_t>(type)) return ParseInteger<int16_t>(value);
    if (Is<uint16_t>(type)) return ParseInteger<uint16_t>(value);
    if (Is<uint32_t>(type)) return ParseInteger<uint32_t>(value);
    if (Is<uint64_t>(type)) return ParseInteger<uint64_t>(value);
    return {};
}

} // namespace QuenFramework::Bridge
