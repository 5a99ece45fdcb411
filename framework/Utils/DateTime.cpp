/*
 * Keeps a moment as ticks since 0001-01-01 plus a kind, and derives calendar fields, zone shifts
 * and texts from that count. The constructor from fields and Parts are inverses: both go through
 * days since 1970, using DaysFromCivil one way and CivilFromDays the other. Range checks sit in
 * the constructors, and the zone conversions clamp before calling them so as not to throw.
 * TryParse checks its fields itself first, because it reports bad text with std::nullopt.
 */
#include "framework/Utils/DateTime.h"

#include "framework/Core/Exceptions.h"

#include <cmath>

namespace QuenFramework::Utils {

namespace {

constexpr int64_t DaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as part of the year before, so a year starts in March and the
    // leap day falls at its end. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; otherwise the last days of a year would slip
    // into the next. Day 0 has doe 135080, giving (135080 - 92 + 3) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February and belong to the
    // next calendar year, which the last line adds back.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table; callers test it earlier in the same
    // condition.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Rounds down where plain division rounds towards zero: -1 by 10 gives -1, not 0. Times before
// 1970 are negative here and would otherwise land a millisecond late.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t LocalOffsetTicks(int64_t utcTicks) {
    const int64_t utcMs = FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerMillisecond);
    return TesselEngine::Clock::LocalOffsetSeconds(utcMs) * DateTime::TicksPerSecond;
}

// Near either end of the range a zone offset can push the count outside it, where the constructor
// would throw.
int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

// Pads only, never cuts: 7 at width 2 is "07", 2024 at width 2 stays "2024". value must not be
// negative, or the zeros would go before the minus sign.
std::string Padded(int64_t value, int width) {
    std::string digits = std::to_string(value);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
    return digits;
}

// Reads a text from left to right without stepping back. At the end Peek gives '\0', which matches
// no digit and none of the characters TryParse takes, so the position cannot run past the text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}
    [[nodiscard]] bool AtEnd() const { return _pos == _text.size(); }
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Up to maxDigits decimal digits (at least one); the count read goes to digits.
    std::optional<int64_t> Number(int maxDigits, int* digits = nullptr) {
        int64_t value = 0;
        int n = 0;
        // Stops after maxDigits even if more digits follow; the caller then finds a digit where it
        // wants a separator and refuses the text. The small limits used here also keep value from
        // overflowing.
        while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++_pos;
            ++n;
        }
        if (digits != nullptr) *digits = n;
        if (n == 0) return std::nullopt;
        return value;
    }

private:
    std::string_view _text;
    size_t _pos = 0;
};

std::string_view TrimWhite(std::string_view text) {
    const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front())) text.remove_prefix(1);
    while (!text.empty() && white(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // The month is tested before DaysInMonth is called, and the order matters because that
    // function indexes a table with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException("", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("millisecond");
    // Moves the day count from 1970 to the start of the calendar, so 0001-01-01 gives -719162 +
    // 719162 = 0.
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    _ticks = days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentOutOfRangeException("ticks");
}

DateTime DateTime::UtcNow() {
    return DateTime(UnixEpochTicks + TesselEngine::Clock::UtcNowMilliseconds() * TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// Splits the stored ticks as they are, with no zone shift, so the fields are local or universal
// according to the kind. Digits finer than a millisecond are cut off.
TesselEngine::DateTimeParts DateTime::Parts() const {
    TesselEngine::DateTimeParts parts;
    const int64_t days = _ticks / TicksPerDay;
    CivilFromDays(days - DaysTo1970, parts.year, parts.month, parts.day);
    const int64_t inDay = _ticks % TicksPerDay;
    parts.hour = static_cast<int>(inDay / (3600 * TicksPerSecond));
    parts.minute = static_cast<int>(inDay / (60 * TicksPerSecond) % 60);
    parts.second = static_cast<int>(inDay / TicksPerSecond % 60);
    parts.millisecond = static_cast<int>(inDay / TicksPerMillisecond % 1000);
    // 0 is Sunday, matching DayNames. 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
    parts.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
    return parts;
}

// An Unspecified time is taken as local here, while ToLocalTime takes it as universal.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the instant; a second look settles readings near a change.
    const int64_t guess = _ticks - LocalOffsetTicks(_ticks);
    // Say the offset goes from +1 h to +2 h at 01:00 universal time. For local 01:30 the first
    // look reads +2 h and guesses 23:30 of the day before; the offset there is +1 h, which gives
    // the right 00:30.
    return DateTime(Clamp(_ticks - LocalOffsetTicks(guess)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(_ticks + LocalOffsetTicks(_ticks)), DateTimeKind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = seconds * static_cast<double>(TicksPerSecond);
    // Tested before rounding, because llround has no defined result for NaN, infinity or values
    // past 64 bits. Negative seconds are allowed and go back in time.
    if (!std::isfinite(ticks) || std::fabs(ticks) > static_cast<double>(MaxTicks)) throw ArgumentOutOfRangeException("value");
    return AddTicks(std::llround(ticks));
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares ticks with the room left instead of adding first, so a large positive step throws
    // rather than wraps.
    if ((ticks > 0 && _ticks > MaxTicks - ticks) || (ticks < 0 && _ticks < -ticks)) throw ArgumentOutOfRangeException("value");
    return DateTime(_ticks + ticks, _kind);
}

// Walks the pattern in runs of one repeated character; the letter picks the field and the run
// length its form. Quotes, backslash and '%' set the position themselves and continue, so that the
// step by run at the end of the loop does not apply to them.
std::string DateTime::ToString(std::string_view pattern) const {
    const auto parts = Parts();
    const int64_t fraction = _ticks % TicksPerSecond;  // 7 digits
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
        // One or two letters give the year within its century: 2005 is "5" with "y" and "05" with
        // "yy".
        case 'y': out += n <= 2 ? Padded(parts.year % 100, n) : Padded(parts.year, n); break;
        case 'M':
            if (n <= 2) out += Padded(parts.month, n);
            else if (n == 3) out += std::string(MonthNames[parts.month - 1]).substr(0, 3);
            else out += MonthNames[parts.month - 1];
            break;
        case 'd':
            if (n <= 2) out += Padded(parts.day, n);
            else if (n == 3) out += std::string(DayNames[parts.dayOfWeek]).substr(0, 3);
            else out += DayNames[parts.dayOfWeek];
            break;
        // Twelve-hour clock: hours 0 and 12 both show 12, and 13 shows 1.
        case 'h': out += Padded(parts.hour % 12 == 0 ? 12 : parts.hour % 12, std::min(n, 2)); break;
        case 'H': out += Padded(parts.hour, std::min(n, 2)); break;
        case 'm': out += Padded(parts.minute, std::min(n, 2)); break;
        case 's': out += Padded(parts.second, std::min(n, 2)); break;
        case 'f':
        case 'F': {
            if (n > 7) throw FormatException("Input string was not in a correct format.");
            // Padding to seven digits keeps leading zeros, and the cut does not round: 0.0459999 s
            // with "fff" gives "045".
            std::string digits = Padded(fraction, 7).substr(0, run);
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // With nothing left to show, the point already written goes too: "ss.FFF" at
                // exactly 7 seconds gives "07".
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            break;
        }
        case 't': out += n == 1 ? (parts.hour < 12 ? "A" : "P") : (parts.hour < 12 ? "AM" : "PM"); break;
        case '\'':
        case '"': {
            size_t j = i + 1;
            // Copies up to the matching quote; the other kind of quote is plain text inside, and a
            // backslash lets the next character through even if it is the closing quote.
            for (; j < pattern.size() && pattern[j] != c; ++j) {
                if (pattern[j] == '\\' && j + 1 < pattern.size()) ++j;
                out += pattern[j];
            }
            if (j >= pattern.size()) throw FormatException("Cannot find a matching quote character for the character '" + std::string(1, c) + "'.");
            i = j + 1;
            continue;
        }
        case '\\':
            if (i + 1 >= pattern.size()) throw FormatException("Input string was not in a correct format.");
            out += pattern[i + 1];
            i += 2;
            continue;
        case '%':
            i += 1;  // the next character is a one-letter pattern
            continue;
        // Characters with no meaning here, ':', '/' and '-' among them, are copied unchanged.
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

// Reads year, month and day, then optionally hours and minutes, seconds, up to seven fraction
// digits and a 'Z'. The kind of the result depends on the 'Z': with it the time is converted to
// Local, without it the fields stay as written and Unspecified.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Cursor cur(TrimWhite(text));
    const auto year = cur.Number(4);
    if (!year) return std::nullopt;
    const char separator = cur.Peek();
    if (separator != '-' && separator != '/') return std::nullopt;
    cur.Take(separator);
    const auto month = cur.Number(2);
    // The second separator must equal the first, so "2024-05/01" is refused.
    if (!month || !cur.Take(separator)) return std::nullopt;
    const auto day = cur.Number(2);
    if (!day) return std::nullopt;

    int64_t hour = 0, minute = 0, second = 0, fractionTicks = 0;
    bool utc = false;
    if (!cur.AtEnd()) {
        if (!cur.Take(' ') && !cur.Take('T')) return std::nullopt;
        const auto h = cur.Number(2);
        if (!h || !cur.Take(':')) return std::nullopt;
        const auto m = cur.Number(2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (cur.Take(':')) {
            const auto s = cur.Number(2);
            if (!s) return std::nullopt;
            second = *s;
            if (cur.Take('.')) {
                int digits = 0;
                const auto f = cur.Number(7, &digits);
                if (!f) return std::nullopt;
                fractionTicks = *f;
                // Scales the digits read to ticks: ".5" is 5 with one digit, and six more factors
                // of ten make 5,000,000, half a second.
                for (int k = digits; k < 7; ++k) fractionTicks *= 10;
            }
        }
        utc = cur.Take('Z');
        if (!cur.AtEnd()) return std::nullopt;
    }
    // Checks here what the constructor would throw for, so that a well-formed but impossible date
    // such as 2023-02-29 gives std::nullopt.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(static_cast<int>(*year), static_cast<int>(*month)) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const DateTime date(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day), static_cast<int>(hour),
                        static_cast<int>(minute), static_cast<int>(second), 0, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // The constructor goes no finer than milliseconds, so the fraction is added afterwards as
    // ticks to keep all seven digits.
    const DateTime full = date.AddTicks(fractionTicks);
    return utc ? full.ToLocalTime() : full;
}

} // namespace QuenFramework::Utils
