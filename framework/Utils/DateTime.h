// A calendar date-time as the platform's DateTime has it: 100-ns ticks since 0001-01-01 00:00
// of the calendar reading, and a kind saying whether that reading is UTC, local or unspecified.
// Local readings follow the process time zone (TZ) through the engine's clock.
//
//   DateTime::UtcNow().ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss")
#pragma once

#include "engine/Time/Clock.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuenFramework::Utils {

enum class DateTimeKind { Unspecified, Utc, Local };

// A span of ticks (100 ns), the unit of DateTime differences.
using TickSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

class DateTime final {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

    DateTime() = default;  // 0001-01-01 00:00, unspecified
    // ArgumentOutOfRangeException when a part is out of its calendar range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int64_t ticks, DateTimeKind kind);

    [[nodiscard]] static DateTime Now();
    [[nodiscard]] static DateTime UtcNow();

    [[nodiscard]] int64_t Ticks() const { return _ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] TesselEngine::DateTimeParts Parts() const;

    // Unspecified readings count as local here and as UTC in ToLocalTime, as on the platform.
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime() const;

    // Rounded to the nearest tick; ArgumentOutOfRangeException outside the calendar.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const;

    // The reading under a custom pattern: y M d h H m s f F t as the platform reads them,
    // quoted text and \-escapes literal, every other character copied.
    [[nodiscard]] std::string ToString(std::string_view pattern) const;

    // "yyyy-MM-dd" or "yyyy/MM/dd", optionally followed by ' ' or 'T' and "HH:mm[:ss[.fffffff]]"
    // and a 'Z' for UTC (then read as local time); surrounding white space allowed.
    [[nodiscard]] static std::optional<DateTime> TryParse(std::string_view text);

    friend TickSpan operator-(const DateTime& end, const DateTime& start) { return TickSpan(end._ticks - start._ticks); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace QuenFramework::Utils
