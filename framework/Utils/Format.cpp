/*
 * Formats numbers and composite strings by the platform's rules, independent of the C locale's
 * grouping. FormatArgs splits the format into literal text and items, and each item's argument
 * picks a formatter by its stored type. Default formats take a shortest-text or plain integer
 * route, and hexadecimal works on the raw bits. Everything else becomes a Decimal, a string of
 * digits with a point position, which is rounded once and then laid out by a standard or custom
 * pattern. Malformed formats and specifiers that are refused raise FormatException.
 */
#include "framework/Utils/Format.h"

#include "framework/Core/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace QuenFramework::Utils {

namespace {

// A decimal number: value = 0.digits × 10^pointPos, digits without leading zeros ("" is zero).
struct Decimal {
    bool negative = false;
    // 12.5 is "125" with pointPos 2; 0.05 is "5" with pointPos -1. Zero has no digits, and the
    // layout code relies on that to drop its sign.
    std::string digits;
    int pointPos = 0;
};

Decimal FromInteger(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and -value would
    // overflow.
    const uint64_t magnitude = d.negative ? (~static_cast<uint64_t>(value) + 1) : static_cast<uint64_t>(value);
    d.digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
    d.pointPos = static_cast<int>(d.digits.size());
    return d;
}

Decimal FromUnsigned(uint64_t value) {
    Decimal d;
    d.digits = value == 0 ? std::string() : std::to_string(value);
    d.pointPos = static_cast<int>(d.digits.size());
    return d;
}

// The value to `significant` digits, as the platform does before any fixed-point rounding.
Decimal FromDouble(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    // Negative zero keeps its flag here, but without digits no minus is written.
    if (value == 0) return d;
    char buffer[64];
    // The e format writes one digit before the point, hence significant - 1 after it. With 15
    // digits, 0.1 + 0.2 prints as 3.00000000000000e-01 and ends up as "3" with pointPos 0.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    const std::string text(buffer);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    // The exponent places the point after the first digit, while Decimal places it before, hence
    // the extra 1.
    d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds half away from zero so that at most `fractionDigits` digits follow the point.
void RoundAt(Decimal& d, int fractionDigits) {
    // Number of leading digits that survive. For 12.345 at two places it is 2 + 2 = 4; the next
    // digit, 5, rounds "1234" up to "1235".
    const int keep = d.pointPos + fractionDigits;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last place kept, so it cannot round up: 0.004 at one place
    // is zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        // The carry ran through every kept digit, or none was kept. 9.99 at one place goes from
        // "99" to "00" to "100" with pointPos 2, that is 10.0; 0.6 at no places becomes 1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

std::string IntegerPart(const Decimal& d) {
    std::string out;
    // Positions past the stored digits are zeros that were trimmed: "12" with pointPos 4 gives
    // "1200".
    for (int i = 0; i < d.pointPos; ++i) out += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    return out;  // empty when the value is below 1
}

// The integer digits as the standard formats write them: "0" for a value below 1.
std::string IntegerDigits(const Decimal& d) {
    std::string out = IntegerPart(d);
    if (out.empty()) out.push_back('0');
    return out;
}

std::string FractionPart(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Negative for the zeros between the point and the first digit: 0.05 at two places reads
        // indexes -1 and 0, giving "05".
        const int index = d.pointPos + i;
        out += (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[index] : '0';
    }
    return out;
}

std::string Group(const std::string& integer) {
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: 1234567 gets
        // them before 2 and 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string Fixed(Decimal d, int fractionDigits, bool grouped) {
    // Rounding comes first so that grouping and sign see the final digits: 999.996 at two places
    // groups as "1,000.00", and -0.004 gives "0.00" without a minus.
    RoundAt(d, fractionDigits);
    std::string integer = IntegerDigits(d);
    if (grouped) integer = Group(integer);
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += integer;
    if (fractionDigits > 0) {
        out += '.';
        out += FractionPart(d, fractionDigits);
    }
    return out;
}

// "0.000", "#,##0.##", "00": digit placeholders with literal text around them.
std::string Custom(Decimal d, std::string_view pattern) {
    const auto first = pattern.find_first_of("0#");
    // With no placeholder the pattern is all literal text and the value does not appear.
    if (first == std::string_view::npos) return std::string(pattern);
    const auto last = pattern.find_last_of("0#");
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);

    const auto dot = body.find('.');
    const std::string_view intPattern = body.substr(0, dot);
    const std::string_view fracPattern = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    int minInt = 0;
    for (char c : intPattern) minInt += c == '0';
    int minFrac = 0, maxFrac = 0;
    for (char c : fracPattern) {
        // minFrac is the position of the last '0', so a '#' before it is mandatory too: "0.0#0"
        // always shows three places.
        if (c == '0') minFrac = ++maxFrac;
        else if (c == '#') ++maxFrac;
    }
    const bool grouped = intPattern.find(',') != std::string_view::npos;

    RoundAt(d, maxFrac);
    // IntegerPart rather than IntegerDigits, so the pattern alone decides on a leading zero: 0.5
    // under "#.##" is ".5".
    std::string integer = IntegerPart(d);
    while (static_cast<int>(integer.size()) < minInt) integer.insert(integer.begin(), '0');
    // Grouped after padding, so the padding zeros count: 5 under "0,000" gives "0,005".
    if (grouped) integer = Group(integer);
    // Taken at full length, then optional zeros are trimmed: 1.5 under "0.0##" goes from "500" to
    // "5".
    std::string fraction = FractionPart(d, maxFrac);
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();

    std::string out(prefix);
    if (d.negative && !d.digits.empty()) out += '-';
    out += integer;
    // The point goes with the fraction: 3 under "0.##" is "3".
    if (!fraction.empty()) out += "." + fraction;
    out += suffix;
    return out;
}

// Reads the number after the specifier's letter, or gives the fallback for a lone letter. Trailing
// characters and values above 99 throw.
int Precision(std::string_view specifier, int fallback) {
    if (specifier.size() <= 1) return fallback;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), value);
    if (ec != std::errc() || ptr != specifier.data() + specifier.size() || value < 0 || value > 99) throw FormatException();
    return value;
}

// One ASCII letter followed by nothing but digits, such as "F2". FormatDecimal treats whatever
// fails this as a custom pattern.
bool IsStandard(std::string_view specifier) {
    if (specifier.empty()) return false;
    const char c = specifier[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (size_t i = 1; i < specifier.size(); ++i) {
        if (specifier[i] < '0' || specifier[i] > '9') return false;
    }
    return true;
}

// Shortest text that reads back as the same value, with the platform's exponent form.
std::string Shortest(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buffer[64];
    // A single is narrowed back first: 0.1f then gives "0.1", where its double value would need
    // 0.10000000149011612.
    const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::scientific)
                               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string mantissa;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.' && text[i] != '-') mantissa += text[i];
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    const bool negative = value < 0;
    std::string out = negative ? "-" : "";
    const int limit = single ? 7 : 15;
    // Exponent form starts at 1E+15 (1E+07 for singles) and below 0.00001: 0.00001 stays plain,
    // 0.000001 becomes "1E-06".
    if (exponent >= limit || exponent < -5) {
        out += mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            out += '.';
            out += mantissa.substr(1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    Decimal d;
    d.digits = mantissa;
    d.pointPos = exponent + 1;
    out += IntegerDigits(d);
    // Zero or negative when the digits end before the point: 1200 has mantissa "12" and pointPos
    // 4, so no fraction is written.
    const int fractionDigits = static_cast<int>(mantissa.size()) - d.pointPos;
    if (fractionDigits > 0) {
        out += '.';
        out += FractionPart(d, fractionDigits);
    }
    return out;
}

std::string FormatDecimal(const Decimal& d, std::string_view specifier, bool integral) {
    if (!IsStandard(specifier)) return Custom(d, specifier);
    switch (specifier[0]) {
    case 'F': case 'f': return Fixed(d, Precision(specifier, 2), false);
    case 'N': case 'n': return Fixed(d, Precision(specifier, 2), true);
    case 'D': case 'd': {
        if (!integral) throw FormatException("Format specifier was invalid.");
        std::string digits = IntegerDigits(d);
        // The width counts digits only and the sign is added afterwards: -5 under "D3" is "-005".
        const int width = Precision(specifier, 0);
        while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
        return (d.negative ? "-" : "") + digits;
    }
    case 'P': case 'p': {
        Decimal scaled = d;
        scaled.pointPos += 2;
        return Fixed(scaled, Precision(specifier, 2), true) + " %";
    }
    default: throw FormatException("Format specifier was invalid.");
    }
}

std::string Hex(uint64_t bits, std::string_view specifier) {
    const bool upper = specifier[0] == 'X';
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, upper ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
    std::string out(buffer);
    // Widens with leading zeros but never shortens: 255 under "X4" is "00FF", under "X1" still
    // "FF".
    const int width = Precision(specifier, 0);
    while (static_cast<int>(out.size()) < width) out.insert(out.begin(), '0');
    return out;
}

} // namespace

std::string FormatNumber(double value, std::string_view specifier) {
    if (specifier.empty() || specifier == "G" || specifier == "g" || specifier == "R" || specifier == "r") return Shortest(value, false);
    // FromDouble needs a finite value, since it looks for an exponent that printf does not write
    // for NaN or infinity.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return FormatDecimal(FromDouble(value, 15), specifier, false);
}

std::string FormatInteger(int64_t value, std::string_view specifier) {
    // The empty case must come first, because the next test reads the first character.
    if (specifier.empty() || specifier == "G" || specifier == "g") return std::to_string(value);
    if (specifier[0] == 'X' || specifier[0] == 'x') {
        // Without this check Hex would be handed specifiers with other text after the X.
        if (!IsStandard(specifier)) throw FormatException("Format specifier was invalid.");
        return Hex(static_cast<uint64_t>(value), specifier);
    }
    return FormatDecimal(FromInteger(value), specifier, true);
}

// Dispatches on the stored type. An empty argument gives empty text, and booleans and strings
// ignore the specifier.
std::string FormatArg::ToString(std::string_view specifier) const {
    struct Visitor {
        std::string_view specifier;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int64_t v) const { return FormatInteger(v, specifier); }
        // Kept apart from the signed case so that values above the int64_t maximum keep their
        // magnitude.
        std::string operator()(uint64_t v) const {
            if (specifier.empty() || specifier == "G" || specifier == "g") return std::to_string(v);
            if (specifier[0] == 'X' || specifier[0] == 'x') {
                if (!IsStandard(specifier)) throw FormatException("Format specifier was invalid.");
                return Hex(v, specifier);
            }
            return FormatDecimal(FromUnsigned(v), specifier, true);
        }
        std::string operator()(Single v) const {
            if (specifier.empty() || specifier == "G" || specifier == "g" || specifier == "R" || specifier == "r") return Shortest(v.value, true);
            if (std::isnan(v.value) || std::isinf(v.value)) return Shortest(v.value, true);
            // Seven significant digits hide the noise of widening to double: 0.1f becomes the
            // single digit "1".
            return FormatDecimal(FromDouble(v.value, 7), specifier, false);
        }
        std::string operator()(double v) const { return FormatNumber(v, specifier); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{specifier}, _value);
}

// Copies literal text and expands items of the form {index[,align][:specifier]}; doubled braces
// stand for single ones, and a lone closing brace throws.
std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatException();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first closing brace ends the item, so a specifier cannot contain one.
        const auto close = format.find('}', i);
        if (close == std::string_view::npos) throw FormatException();
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const auto colon = item.find(':');
        // Without a colon, npos as the length takes the whole item; the comma below works the same
        // way.
        const std::string_view head = item.substr(0, colon);
        const std::string_view specifier = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const auto comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must fill its text, so "{}", "{-1}" and "{0 }" all throw.
        if (ec != std::errc() || ptr != indexText.data() + indexText.size()) throw FormatException();
        if (index >= args.size()) throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        std::string text = args[index].ToString(specifier);
        if (comma != std::string_view::npos) {
            std::string_view alignText = head.substr(comma + 1);
            while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
            int align = 0;
            auto [p2, e2] = std::from_chars(alignText.data(), alignText.data() + alignText.size(), align);
            if (e2 != std::errc() || p2 != alignText.data() + alignText.size()) throw FormatException();
            const size_t width = static_cast<size_t>(std::abs(align));
            if (text.size() < width) {
                // A positive width aligns right and a negative one left: "ab" gets three spaces in
                // front under {0,5} and behind under {0,-5}. Text already wide enough is left
                // whole.
                if (align > 0) text.insert(0, width - text.size(), ' ');
                else text.append(width - text.size(), ' ');
            }
        }
        out += text;
        // Leaves i on the closing brace, which the loop's increment then steps over.
        i = close;
    }
    return out;
}

} // namespace QuenFramework::Utils
