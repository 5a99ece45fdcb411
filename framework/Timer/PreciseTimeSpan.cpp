/*
 * Converts between clock ticks and 100-ns units and does arithmetic that stops at the ends of the
 * 64-bit range instead of wrapping. Readings are relative to one stamp taken on first use, so
 * values from different callers compare directly. Conversions go through double, so very large
 * values lose their lowest digits.
 */
#include "framework/Timer/PreciseTimeSpan.h"

#include <limits>

namespace QuenFramework::Timer {

namespace {

constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Min = std::numeric_limits<int64_t>::min();

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? Max : Min;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative number can only overflow upward, and a positive one only downward.
    return b < 0 ? Max : Min;
}

} // namespace

int64_t PreciseTimeSpan::StartTime() {
    // Initialised once, even when several threads arrive together.
    static const int64_t start = TesselEngine::Clock::Ticks();
    return start;
}

PreciseTimeSpan PreciseTimeSpan::FromStart() {
    // Taken before the clock is read: on the first call the stamp would otherwise be later than
    // the reading and the result could be negative.
    const int64_t start = StartTime();
    return PreciseTimeSpan(TesselEngine::Clock::Ticks() - start);
}

PreciseTimeSpan PreciseTimeSpan::FromTimeSpan(TimeSpan duration) { return PreciseTimeSpan(TicksToPreciseTicks(duration)); }

PreciseTimeSpan PreciseTimeSpan::Deadline(TimeSpan duration) { return FromStart() + duration; }

PreciseTimeSpan PreciseTimeSpan::Deadline(PreciseTimeSpan duration) {
    return PreciseTimeSpan(SaturatingAdd(FromStart().ticks, duration.ticks));
}

TimeSpan PreciseTimeSpan::ToTimeSpan() const {
    return TimeSpan(static_cast<int64_t>(static_cast<double>(ticks) * ReversePrecisionRatio));
}

int64_t PreciseTimeSpan::TicksToPreciseTicks(TimeSpan duration) {
    // The engine clock always counts nanoseconds, so it is high-resolution: scale the units.
    const double scaled = static_cast<double>(duration.count()) * PrecisionRatio;
    constexpr double limit = 9223372036854775807.0;  // 2^63 as a double
    // Compared before the cast, because converting a double outside the integer's range is
    // undefined. The limit itself, 2^63, is already one too large, hence >=.
    if (scaled >= limit) return Max;
    if (scaled <= -limit) return Min;
    return static_cast<int64_t>(scaled);
}

PreciseTimeSpan PreciseTimeSpan::operator+(TimeSpan duration) const {
    return PreciseTimeSpan(SaturatingAdd(ticks, TicksToPreciseTicks(duration)));
}

PreciseTimeSpan PreciseTimeSpan::operator-(TimeSpan duration) const {
    return PreciseTimeSpan(SaturatingSub(ticks, TicksToPreciseTicks(duration)));
}

PreciseTimeSpan PreciseTimeSpan::operator-(PreciseTimeSpan other) const {
    return PreciseTimeSpan(SaturatingSub(ticks, other.ticks));
}

} // namespace QuenFramework::Timer
