/*
 * Reads numbers out of text by hand-written rules that ignore the locale, and builds short count
 * and size texts. ParseMagnitude serves both integer parsers and ParseReal both real ones; the
 * templates in the header call them through ConvertDetail and turn std::nullopt into the caller's
 * default. The vector and list functions split their text first and send each part down that same
 * path, so one bad part becomes 0 and does not spoil the others.
 */
#include "framework/Utils/ConvertUtils.h"

#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/Format.h"

#include <charconv>

namespace QuenFramework::Utils {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Sign and magnitude of an integer text; std::nullopt on bad text or a magnitude past limit.
std::optional<std::pair<bool, uint64_t>> ParseMagnitude(std::string_view text, uint64_t limit) {
    // White space goes first and the sign second, so " -12" is read but "- 12" is not: the space
    // after the sign is no digit.
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Asks whether magnitude * 10 + digit would pass limit without computing it, so the
        // product cannot wrap. With limit 32768 and magnitude 3276, digit 8 gives (32768 - 8) / 10
        // = 3276 and is taken; digit 9 gives 3275 and is refused. limit must be at least 9, or the
        // subtraction itself would wrap.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return std::pair{negative, magnitude};
}

template <typename F>
std::optional<F> ParseReal(std::string_view text) {
    text = Trim(text);
    // The names are matched before the sign is split off, so each signed form has to be listed;
    // "+NaN" matches none and fails below for want of digits.
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) return std::numeric_limits<F>::infinity();
    if (EqualsIgnoreCase(text, "-Infinity")) return -std::numeric_limits<F>::infinity();

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t i = 0;
    const size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::string_view integer = text.substr(intStart, i - intStart);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fraction = text.substr(fracStart, i - fracStart);
    }
    // One side of the point may be empty, so "5." and ".5" are read, but "." alone is not.
    if (integer.empty() && fraction.empty()) return std::nullopt;
    int64_t exponent = 0;
    std::string_view exponentText;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const size_t expStart = i++;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        const size_t digitsStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            // Stops growing once it reaches a million, so it stays below ten million however many
            // digits follow. It only feeds the overflow test below; the conversion reads the
            // exponent from exponentText.
            if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == digitsStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
        exponentText = text.substr(expStart, i - expStart);
    }
    // Anything left over, such as a second point or a unit, makes the whole text bad.
    if (i != text.size()) return std::nullopt;

    // A form from_chars reads on every library: digits before and after any point.
    std::string clean(negative ? "-" : "");
    // A leading '+' has been dropped by now, because from_chars does not accept one.
    clean += integer.empty() ? std::string_view("0") : integer;
    if (!fraction.empty()) {
        clean += '.';
        clean += fraction;
    }
    clean += exponentText;

    F value{};
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc() && ptr == clean.data() + clean.size()) return value;
    if (ec != std::errc::result_out_of_range) return std::nullopt;

    // Out of range: too large is an overflow, too small reads as zero.
    const auto firstNonZero = integer.find_first_not_of('0');
    // Power of ten of the first non-zero digit, which tells overflow from underflow since
    // from_chars reports both with the same code. "1e400" gives 0 + 400 and is refused;
    // "0.001e-400" gives -3 - 400 = -403 and becomes zero with its sign kept.
    int64_t magnitude = 0;
    if (firstNonZero != std::string_view::npos) {
        magnitude = static_cast<int64_t>(integer.size() - firstNonZero) - 1 + exponent;
    } else {
        const auto k = fraction.find_first_not_of('0');
        if (k == std::string_view::npos) return negative ? -F(0) : F(0);
        magnitude = -static_cast<int64_t>(k) - 1 + exponent;
    }
    if (magnitude > 0) return std::nullopt;
    return negative ? -F(0) : F(0);
}

// Gives one part more than there are separators: "1,,3" is "1", "", "3", and a trailing separator
// adds an empty part. The parts are views into text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ShortSize(double value, int decimals) {
    // Any decimals other than 0 means one decimal.
    const double scale = decimals == 0 ? 1.0 : 10.0;
    return Format("{0}", std::nearbyint(value * scale) / scale);  // halves to even
}

} // namespace

namespace ConvertDetail {

// Needs min to be -max - 1. The result lies within [min, max], which is what lets FromText narrow
// it to the target type without a further check.
std::optional<int64_t> ParseSigned(std::string_view text, int64_t min, int64_t max) {
    const auto limit = static_cast<uint64_t>(max) + 1;  // the magnitude of min
    const auto parsed = ParseMagnitude(text, limit);
    if (!parsed) return std::nullopt;
    const auto [negative, magnitude] = *parsed;
    if (!negative) {
        if (magnitude > static_cast<uint64_t>(max)) return std::nullopt;
        return static_cast<int64_t>(magnitude);
    }
    // The magnitude of min has no positive counterpart: for 64 bits, casting it and negating would
    // overflow, so min is returned directly.
    if (magnitude == limit) return min;
    return -static_cast<int64_t>(magnitude);
}

std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t max) {
    const auto parsed = ParseMagnitude(text, max);
    if (!parsed) return std::nullopt;
    const auto [negative, magnitude] = *parsed;
    // "-0" is accepted as 0; any other negative text is refused.
    if (negative && magnitude != 0) return std::nullopt;
    return magnitude;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }
// Parsed directly as float, not as double and then narrowed, so the float range decides: "1e39"
// overflows here but is a valid double.
std::optional<float> ParseSingle(std::string_view text) { return ParseReal<float>(text); }

} // namespace ConvertDetail

TesselEngine::Vector2 ConvertUtils::StringToV2(std::string_view text, char separator) {
    if (text.empty()) return {};
    const auto parts = Split(text, separator);
    // Parts past the last component are ignored and a missing or unreadable one is 0: "1;x" with
    // ';' gives (1, 0). "NaN" and "Infinity" are readable and pass through.
    const auto part = [&](size_t i) { return i < parts.size() ? ToSingle(parts[i], 0.0f) : 0.0f; };
    return {part(0), part(1)};
}

TesselEngine::Vector3 ConvertUtils::StringToV3(std::string_view text, char separator) {
    if (text.empty()) return {};
    const auto parts = Split(text, separator);
    const auto part = [&](size_t i) { return i < parts.size() ? ToSingle(parts[i], 0.0f) : 0.0f; };
    return {part(0), part(1), part(2)};
}

std::optional<std::vector<int32_t>> ConvertUtils::StringToIntList(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<int32_t> values;
    // Bad or overflowing parts are kept as 0 rather than skipped, so positions in the list match
    // positions in the text: "4,x,6" gives 4, 0, 6.
    for (const auto part : Split(text, separator)) values.push_back(ToInt32(part, 0));
    return values;
}

std::optional<std::vector<uint32_t>> ConvertUtils::StringToUintList(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<uint32_t> values;
    for (const auto part : Split(text, separator)) values.push_back(ToUInt32(part, 0u));
    return values;
}

std::string ConvertUtils::ChineseUnit(int64_t count) {
    // Negative counts also leave here, as plain digits.
    if (count <= 9999) return std::to_string(count);
    // Whole-number arithmetic: a single-precision division would round 99999999 up to
    // 10000 myriads, a number larger than the count.
    const bool myriads = count <= 99'999'999;
    const int64_t tenthDivisor = myriads ? 1'000 : 10'000'000;
    // Counts tenths of the unit, the rest being cut off: 12,345 / 1,000 = 12 gives "1.2", 20,000
    // gives 20 and so "2" without a decimal, and 99,999,999 gives 99,999 and so "9999.9".
    const int64_t tenths = count / tenthDivisor;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += std::to_string(tenths % 10);
    }
    return text + LocalizedString::Get(myriads ? "myriad" : "hundred_million");
}

std::string ConvertUtils::DiskSpace(int64_t bytes) {
    const auto value = static_cast<double>(bytes);
    // Negative sizes also end here and are written in bytes.
    if (bytes < 1024) return std::to_string(bytes) + "B";
    if (bytes < 1'048'576) return ShortSize(value / 1024.0, 0) + "KB";
    if (bytes < 1'073'741'824) return ShortSize(value / 1'048'576.0, 1) + "MB";
    return ShortSize(value / 1'073'741'824.0, 1) + "GB";
}

} // namespace QuenFramework::Utils
