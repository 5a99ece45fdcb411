/*
 * Parses decimal text into numbers with its own syntax checks, so that bad syntax and values out
 * of range raise different exceptions. The public conversions map an absent text to zero and send
 * the rest to ParseInteger or ParseFloating. Both trim white space, take off one sign and work on
 * the unsigned remainder; an empty text is a format error, not zero.
 */
#include "framework/Extension/StringExtension.h"

#include "framework/Core/Exceptions.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace QuenFramework::Extension {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes a leading sign off text; true when it was '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

template <typename T>
T ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) throw FormatException();
    for (const char c : text) {
        if (!IsDigit(c)) throw FormatException();
    }

    // Every digit is checked before the range, so "99999999999x" is a format error.
    uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max());
    // The negative side reaches one further for signed types: 32768 for int16_t. An unsigned type
    // gets 0, so "-0" parses and "-1" overflows.
    if (negative) limit = std::is_signed_v<T> ? limit + 1 : 0;
    uint64_t magnitude = 0;
    for (const char c : text) {
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so magnitude itself cannot wrap. For "256" as a byte, 25
        // passes against 255 / 10 = 25, then 6 > 255 - 250 throws.
        if (magnitude > limit / 10 || digit > limit - magnitude * 10) throw OverflowException();
        magnitude = magnitude * 10 + digit;
    }
    if (!negative || magnitude == 0) return static_cast<T>(magnitude);
    // Negating magnitude - 1 and then taking off 1 reaches the type's minimum without leaving
    // int64_t, where 2^63 itself would not fit.
    return static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
}

// Power of ten of the number's first significant digit, saturated; only its sign is used, to
// tell a number too large for the type from one too close to zero.
int64_t MagnitudeExponent(std::string_view number) {
    // 1e400 gives 1 + 400 = 401, too large; 0.001e-400 gives -2 - 400 = -402, too close to zero.
    int64_t position = 0;  // significant digits before the point, or minus the zeros after it that lead
    bool seenPoint = false;
    bool seenSignificant = false;
    size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) {
            // Leading zeros do not count, so 007 has position 1.
            if (c != '0' || seenSignificant) {
                seenSignificant = true;
                ++position;
            }
            continue;
        }
        if (seenSignificant) continue;
        if (c == '0') {
            --position;
            continue;
        }
        seenSignificant = true;
    }
    int64_t exponent = 0;
    if (i < number.size()) {
        std::string_view digits = number.substr(i + 1);
        const bool negative = TakeSign(digits);
        // The cap keeps a very long exponent from overflowing the sum while leaving its sign
        // decisive.
        for (const char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), int64_t{1} << 40);
        if (negative) exponent = -exponent;
    }
    return position + exponent;
}

template <typename T>
T ParseFloating(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    const std::string_view number = text;

    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (digits == 0) throw FormatException();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) throw FormatException();
    }
    if (i != text.size()) throw FormatException();

    T value{};
    // from_chars takes no leading plus and would accept "inf" and "nan"; the sign removal and the
    // scan above settle both cases before it runs.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (MagnitudeExponent(number) > 0) throw OverflowException();
        value = 0;  // too close to zero to hold: zero, as the platform rounds it
    } else if (error != std::errc() || end != number.data() + number.size()) {
        throw FormatException();
    }
    // The sign goes back on last, so "-0" gives negative zero.
    return negative ? -value : value;
}

} // namespace

uint8_t StringExtension::ToByte(Text text) { return text ? ParseInteger<uint8_t>(*text) : 0; }
int16_t StringExtension::ToInt16(Text text) { return text ? ParseInteger<int16_t>(*text) : 0; }
uint16_t StringExtension::ToUInt16(Text text) { return text ? ParseInteger<uint16_t>(*text) : 0; }
int32_t StringExtension::ToInt32(Text text) { return text ? ParseInteger<int32_t>(*text) : 0; }
uint32_t StringExtension::ToUInt32(Text text) { return text ? ParseInteger<uint32_t>(*text) : 0; }
int64_t StringExtension::ToInt64(Text text) { return text ? ParseInteger<int64_t>(*text) : 0; }
uint64_t StringExtension::ToUInt64(Text text) { return text ? ParseInteger<uint64_t>(*text) : 0; }
float StringExtension::ToSingle(Text text) { return text ? ParseFloating<float>(*text) : 0.0f; }
double StringExtension::ToDouble(Text text) { return text ? ParseFloating<double>(*text) : 0.0; }

} // namespace QuenFramework::Extension
