// Durations in the platform's 100-nanosecond units (10,000,000 per second; 10,000 per millisecond).
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace QuenFramework::Timer {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline constexpr int64_t TimeSpanTicksPerMillisecond = 10'000;

// Text form as the platform prints a time span: [-][d.]hh:mm:ss[.fffffff].
[[nodiscard]] std::string TimeSpanText(TimeSpan value);

} // namespace QuenFramework::Timer
