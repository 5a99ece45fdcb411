// The process clock under every engine time: a monotonic nanosecond clock, real time since
// start, and the local and UTC wall clocks derived from it.
// In virtual mode (tests) it stands still until the engine advances it, so time-driven code
// runs deterministically; threads that sleep on it wake when it is advanced past their deadline.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace TesselEngine {

// A calendar reading of the wall clock, as C#'s DateTime shows it.
struct DateTimeParts {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
};

class Clock final {
public:
    static constexpr int64_t Frequency = 1'000'000'000;  // ticks per second

    // Monotonic reading in nanoseconds; never goes back, also across mode changes.
    [[nodiscard]] static int64_t Ticks();
    // Seconds since the clock was first used.
    [[nodiscard]] static double RealtimeSinceStartup();

    // Milliseconds since 1970-01-01 UTC.
    [[nodiscard]] static int64_t UtcNowMilliseconds();
    [[nodiscard]] static DateTimeParts UtcNow();
    [[nodiscard]] static DateTimeParts LocalNow();
    // Local calendar reading of a UTC instant (milliseconds since 1970).
    [[nodiscard]] static DateTimeParts ToLocal(int64_t utcMilliseconds);
    [[nodiscard]] static DateTimeParts ToUtc(int64_t utcMilliseconds);
    // Offset of local time from UTC, in seconds, at the given instant.
    [[nodiscard]] static int64_t LocalOffsetSeconds(int64_t utcMilliseconds);

    // Virtual mode: the clock moves only through Advance.
    static void SetVirtual(bool isVirtual);
    [[nodiscard]] static bool IsVirtual();
    static void Advance(std::chrono::nanoseconds delta);
    // Moves the wall clock (not the monotonic one) so that it reads utcMilliseconds now.
    static void SetWallClock(int64_t utcMilliseconds);

    // Blocks until Ticks() >= deadline or until stop is true (checked whenever sleepers are
    // woken). Returns false when stopped.
    static bool SleepUntil(int64_t deadlineTicks, const std::atomic<bool>& stop);
    // Wakes every SleepUntil so that it re-checks its stop flag.
    static void WakeSleepers();
};

} // namespace TesselEngine
