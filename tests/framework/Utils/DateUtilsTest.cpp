// Dates: UTC Unix times against the local wall clock, in fixed time zones.
#include "engine/Engine.h"
#include "engine/Time/Clock.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/DateUtils.h"
#include "support/TimeZoneOverride.h"
#include "support/WallClockOverride.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

using QuenFramework::Utils::DateTime;
using QuenFramework::Utils::DateTimeKind;
using QuenFramework::Utils::DateUtils;

namespace {

constexpr const char* Utc = "UTC0";
// In this POSIX notation the sign is reversed: the number is what must be added to local time to
// get UTC, so -8 lies east of Greenwich.
constexpr const char* Beijing = "CST-8";                        // UTC+8, no summer time
// The rules after the names say when summer time starts and ends: the second Sunday in March and
// the first Sunday in November. Spelling them out keeps the test independent of the machine's time
// zone data.
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";       // UTC-5, summer UTC-4

} // namespace

TEST(DateUtils, WritesUnixTimesAsLocalTime) {
    struct Case { const char* zone; int32_t timestamp; const char* format; const char* want; };
    // 1700000000 is 22:13:20 UTC on November 14, so eight hours more move it to 06:13:20 on the
    // next day. In the other direction, 1704067200 is midnight UTC at the start of 2024 and still
    // 19:00 of the old year in New York.
    const Case cases[] = {
        {Utc, 0, "yyyy-MM-dd HH:mm:ss", "1970-01-01 00:00:00"},
        {Beijing, 0, "yyyy-MM-dd HH:mm:ss", "1970-01-01 08:00:00"},
        {Beijing, 1700000000, "yyyy-MM-dd HH:mm:ss", "2023-11-15 06:13:20"},
        {Beijing, 1700000000, "HH:mm:ss", "06:13:20"},
        {Utc, -1, "yyyy-MM-dd HH:mm:ss", "1969-12-31 23:59:59"},
        {Utc, std::numeric_limits<int32_t>::max(), "yyyy-MM-dd HH:mm:ss", "2038-01-19 03:14:07"},
        // The offset in force at the instant: summer time in July, standard time in January.
        {NewYork, 1720000000, "yyyy-MM-dd HH:mm:ss", "2024-07-03 05:46:40"},
        {NewYork, 1704067200, "yyyy-MM-dd HH:mm:ss", "2023-12-31 19:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.timestamp));
        // Lives for one pass of the loop, so each row is converted in its own zone.
        QuenTest::TimeZoneOverride zone(c.zone);
        EXPECT_EQ(DateUtils::Convert(c.timestamp, c.format), c.want);
    }
}

TEST(DateUtils, WritesDurations) {
    struct Case { int32_t seconds; const char* hms; const char* mmss; };
    // Hours are not wrapped at a day and may take more than two digits: 360000 seconds is
    // 100:00:00. The short form leaves the hours out altogether, so 3600 and 0 both read 00:00.
    const Case cases[] = {
        {0, "00:00:00", "00:00"}, {59, "00:00:59", "00:59"}, {3600, "01:00:00", "00:00"},
        {3725, "01:02:05", "02:05"}, {86399, "23:59:59", "59:59"}, {360000, "100:00:00", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateUtils::ConvertToHMS(c.seconds), c.hms);
        EXPECT_EQ(DateUtils::ConvertToMMSS(c.seconds), c.mmss);
    }
}

TEST(DateUtils, TimestampCountsLocalWallClockSecondsRoundedHalfToEven) {
    QuenTest::WallClockOverride wall;
    QuenTest::TimeZoneOverride zone(Beijing);
    TesselEngine::Engine engine;   // virtual clock: the wall clock reads what the test sets
    struct Case { int64_t utcMs; int64_t want; };
    // The result is no Unix time: it counts the seconds shown by the local clock since 1970, here
    // eight hours ahead of UTC. It must not be mixed with the values of ToUnixTimeStamp.
    const Case cases[] = {
        {1'700'000'000'000, 1'700'000'000 + 8 * 3600},
        {1'700'000'000'499, 1'700'000'000 + 8 * 3600},
        {1'700'000'000'500, 1'700'000'000 + 8 * 3600},   // half, to the even second
        {1'700'000'001'500, 1'700'000'002 + 8 * 3600},   // half, to the even second
        {1'700'000'001'501, 1'700'000'002 + 8 * 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utcMs);
        TesselEngine::Clock::SetWallClock(c.utcMs);
        EXPECT_EQ(DateUtils::GetTimestamp(), c.want);
    }
    // Starts again on a whole second, so rounding can't shift the difference below.
    TesselEngine::Clock::SetWallClock(1'700'000'000'000);
    const int64_t before = DateUtils::GetTimestamp();
    // The virtual clock carries the wall clock along by five seconds without real waiting. The
    // zone offset cancels out in the difference.
    engine.RunFor(5.0);
    EXPECT_EQ(DateUtils::GetTimestamp() - before, 5);
}

TEST(DateUtils, UnixTimesOfDateTimesAreUtc) {
    QuenTest::TimeZoneOverride zone(Beijing);
    struct Case { const char* name; DateTime date; int64_t seconds; int64_t milliseconds; };
    // Eight in the morning in Beijing is midnight UTC, so the first two rows name the same
    // instant. In the last row, -500 milliseconds become 0 seconds and not -1, since the division
    // drops the fraction.
    const Case cases[] = {
        {"utc", DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 1704067200, 1704067200000},
        {"local", DateTime(2024, 1, 1, 8, 0, 0, 0, DateTimeKind::Local), 1704067200, 1704067200000},
        {"unspecified reads as local", DateTime(2024, 1, 1, 8, 0, 0, 250), 1704067200, 1704067200250},
        {"before the epoch truncates toward zero", DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), 0, -500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateUtils::ToUnixTimeStamp(c.date), c.seconds);
        EXPECT_EQ(DateUtils::ToUnixTimeStampMilliseconds(c.date), c.milliseconds);
    }
    // The way back gives a local DateTime, and ToUnixTimeStamp takes the offset off again, so the
    // round trip holds in a zone other than UTC.
    EXPECT_EQ(DateUtils::ToUnixTimeStamp(DateUtils::UnixTimeStampToDateTime(1704067200)), 1704067200);
}

TEST(DateUtils, ReadsUnixTimesAsLocalDateTimes) {
    QuenTest::TimeZoneOverride zone(Beijing);
    const DateTime date = DateUtils::UnixTimeStampToDateTime(1.5);
    EXPECT_EQ(date.Kind(), DateTimeKind::Local);
    EXPECT_EQ(date.ToString("yyyy-MM-dd HH:mm:ss.fff"), "1970-01-01 08:00:01.500");
    // A negative time counts back from the epoch, which is 08:00:00 here, and the fraction
    // survives: a quarter of a second earlier is 07:59:59.750.
    EXPECT_EQ(DateUtils::UnixTimeStampToDateTime(-0.25).ToString("HH:mm:ss.fff"), "07:59:59.750");
}

TEST(DateUtils, SecondsDifferenceTruncatesAndSaturates) {
    const DateTime start(2024, 1, 1, 0, 0, 0);
    struct Case { const char* name; DateTime end; int32_t want; };
    // Fractions are cut toward zero in both directions, so 90.9 gives 90 and -90.9 gives -90.
    // Three billion seconds exceed the int32 limit of 2147483647 and stop at the limit, keeping
    // their sign.
    const Case cases[] = {
        {"same", start, 0},
        {"forward", start.AddSeconds(90.9), 90},
        {"backward", start.AddSeconds(-90.9), -90},
        {"past 32 bits", start.AddSeconds(3e9), std::numeric_limits<int32_t>::max()},
        {"before 32 bits", start.AddSeconds(-3e9), std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateUtils::GetSecondsDifference(start, c.end), c.want);
    }
}

TEST(DateTime, FormatsCustomPatterns) {
    // A tick is 100 nanoseconds, so 45 milliseconds are 450000 ticks, and the six extra ones
    // appear only in the seven-digit fraction 0450006.
    const DateTime date = DateTime(2024, 3, 5, 14, 7, 9, 45).AddTicks(6);
    struct Case { const char* pattern; const char* want; };
    // A repeated letter asks for padding or a longer name, quotes and the backslash make text
    // literal, and % lets a single letter stand as a custom pattern. FFF drops trailing zeros
    // only, so 045 keeps its leading one.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yy/M/d H:m:s", "24/3/5 14:7:9"},
        {"hh:mm tt", "02:07 PM"},
        {"h t", "2 P"},
        {"MMM MMMM ddd dddd", "Mar March Tue Tuesday"},
        {"ss.fff", "09.045"},
        {"fffffff", "0450006"},
        {"ss.FFF", "09.045"},
        {"'yyyy' \"at\" HH\\h", "yyyy at 14h"},
        {"%d", "5"},
        {"MM-dd HH:mm:ss.fff", "03-05 14:07:09.045"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(date.ToString(c.pattern), c.want);
    }
    // With no fraction to show, FFF removes the point before it as well.
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString("ss.FFF"), "09");
    // On the 12-hour clock, midnight is written as 12 and not 00.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0).ToString("hh tt"), "12 AM");
}

TEST(DateTime, RejectsDatesOffTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), QuenFramework::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), QuenFramework::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), QuenFramework::ArgumentOutOfRangeException);
    // Arithmetic is held to the same calendar as the constructor: one day past the end of year
    // 9999 throws and does not wrap.
    EXPECT_THROW((void)DateTime(9999, 12, 31).AddSeconds(86400), QuenFramework::ArgumentOutOfRangeException);
    // NaN fails ordinary range comparisons silently, so it needs to be refused explicitly before
    // it turns into ticks.
    EXPECT_THROW((void)DateTime().AddSeconds(std::nan("")), QuenFramework::ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}
