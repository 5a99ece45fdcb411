// Date and time conversions. Two clocks: GetTimestamp counts seconds of the local wall clock
// and only measures intervals; times exchanged with servers are UTC Unix times.
#pragma once

#include "framework/Utils/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace QuenFramework::Utils {

class DateUtils final {
public:
    // The Unix time as local date-time text under a custom pattern ("yyyy-MM-dd HH:mm:ss").
    [[nodiscard]] static std::string Convert(int32_t timestamp, std::string_view format);
    // "HH:mm:ss" with the hours not wrapped at 24: 3725 gives "01:02:05".
    [[nodiscard]] static std::string ConvertToHMS(int32_t seconds);
    // "mm:ss" of what is left after whole hours: 3725 gives "02:05".
    [[nodiscard]] static std::string ConvertToMMSS(int32_t seconds);
    // Seconds from 1970-01-01 00:00 to the local wall-clock reading, no zone correction,
    // rounded to the nearest second (halves to even).
    [[nodiscard]] static int64_t GetTimestamp();
    // Seconds (milliseconds) since the Unix epoch of the date-time taken to UTC, truncated.
    [[nodiscard]] static int64_t ToUnixTimeStamp(const DateTime& dateTime);
    [[nodiscard]] static int64_t ToUnixTimeStampMilliseconds(const DateTime& dateTime);
    // The epoch in UTC plus the seconds, as local time.
    [[nodiscard]] static DateTime UnixTimeStampToDateTime(double seconds);
    // (end - start) in whole seconds, truncated toward zero, saturated to 32 bits.
    [[nodiscard]] static int32_t GetSecondsDifference(const DateTime& start, const DateTime& end);
};

} // namespace QuenFramework::Utils
