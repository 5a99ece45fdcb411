/*
 * Turns Unix times and second counts into text, and converts date-times to Unix times and back,
 * all through DateTime's ticks. Incoming times are added to one shared UTC epoch and only then
 * taken to local time, while outgoing ones are taken to UTC before the epoch is subtracted. That
 * constant epoch is the only state kept between calls.
 */
#include "framework/Utils/DateUtils.h"

#include <cmath>
#include <limits>

namespace QuenFramework::Utils {

namespace {

// Pads but never cuts: 7 gives "07", 125 stays "125", and -5 stays "-5" because the sign counts as
// a character.
std::string PadTwo(int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), 2 - text.size(), '0');
    return text;
}

const DateTime& UnixEpochUtc() {
    static const DateTime epoch(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    return epoch;
}

} // namespace

// The timestamp is widened before the multiplication: 1,000,000,000 seconds are 10^16 ticks, far
// beyond 32 bits.
std::string DateUtils::Convert(int32_t timestamp, std::string_view format) {
    // The instant taken to local time as a whole, so the offset is the one in force at that
    // instant (summer time included), not the one of 1970.
    return UnixEpochUtc().AddTicks(static_cast<int64_t>(timestamp) * DateTime::TicksPerSecond).ToLocalTime().ToString(format);
}

std::string DateUtils::ConvertToHMS(int32_t seconds) {
    return PadTwo(seconds / 3600) + ":" + PadTwo(seconds % 3600 / 60) + ":" + PadTwo(seconds % 60);
}

std::string DateUtils::ConvertToMMSS(int32_t seconds) {
    const int32_t rest = seconds % 3600;
    return PadTwo(rest / 60) + ":" + PadTwo(rest % 60);
}

int64_t DateUtils::GetTimestamp() {
    const DateTime now = DateTime::Now();
    const double seconds = static_cast<double>(now.Ticks() - DateTime::UnixEpochTicks) / static_cast<double>(DateTime::TicksPerSecond);
    return static_cast<int64_t>(std::nearbyint(seconds));
}

int64_t DateUtils::ToUnixTimeStamp(const DateTime& dateTime) {
    // Division truncates toward zero, so half a second before the epoch gives 0, not -1.
    return (dateTime.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

int64_t DateUtils::ToUnixTimeStampMilliseconds(const DateTime& dateTime) {
    return (dateTime.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

DateTime DateUtils::UnixTimeStampToDateTime(double seconds) { return UnixEpochUtc().AddSeconds(seconds).ToLocalTime(); }

int32_t DateUtils::GetSecondsDifference(const DateTime& start, const DateTime& end) {
    const int64_t seconds = (end - start).count() / DateTime::TicksPerSecond;
    // Clamped while still 64-bit, because the calendar spans about 3.2 × 10^11 seconds.
    if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

} // namespace QuenFramework::Utils
