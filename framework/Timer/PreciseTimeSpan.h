// A reading of the engine's monotonic high-resolution clock, counted from the process-wide start
// stamp (the clock's reading when the type is first used). The wheel timer counts in it.
#pragma once

#include "engine/Time/Clock.h"
#include "framework/Timer/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>

namespace QuenFramework::Timer {

class PreciseTimeSpan final {
public:
    // The clock's reading when the type was first used.
    [[nodiscard]] static int64_t StartTime();
    // Clock ticks per 100-ns unit, and the reverse.
    static constexpr double PrecisionRatio = static_cast<double>(TesselEngine::Clock::Frequency) / 10'000'000.0;
    static constexpr double ReversePrecisionRatio = 10'000'000.0 / static_cast<double>(TesselEngine::Clock::Frequency);
    static const PreciseTimeSpan Zero;
    static const PreciseTimeSpan MinusOne;

    constexpr PreciseTimeSpan() = default;
    constexpr explicit PreciseTimeSpan(int64_t ticks) : ticks(ticks) {}

    // Now, counted from StartTime().
    [[nodiscard]] static PreciseTimeSpan FromStart();
    [[nodiscard]] static constexpr PreciseTimeSpan FromTicks(int64_t ticks) { return PreciseTimeSpan(ticks); }
    [[nodiscard]] static PreciseTimeSpan FromTimeSpan(TimeSpan duration);
    // Now plus the duration.
    [[nodiscard]] static PreciseTimeSpan Deadline(TimeSpan duration);
    [[nodiscard]] static PreciseTimeSpan Deadline(PreciseTimeSpan duration);

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks; }
    // Truncated toward zero to whole 100-ns units.
    [[nodiscard]] TimeSpan ToTimeSpan() const;

    // A duration in clock ticks, truncated; saturates at the ends of the 64-bit range instead
    // of overflowing (a delay of TimeSpan::max() means "never").
    [[nodiscard]] static int64_t TicksToPreciseTicks(TimeSpan duration);

    [[nodiscard]] PreciseTimeSpan operator+(TimeSpan duration) const;
    [[nodiscard]] PreciseTimeSpan operator-(TimeSpan duration) const;
    [[nodiscard]] PreciseTimeSpan operator-(PreciseTimeSpan other) const;
    friend constexpr bool operator==(PreciseTimeSpan, PreciseTimeSpan) = default;
    friend constexpr auto operator<=>(PreciseTimeSpan, PreciseTimeSpan) = default;

private:
    int64_t ticks = 0;
};

inline constexpr PreciseTimeSpan PreciseTimeSpan::Zero{0};
inline constexpr PreciseTimeSpan PreciseTimeSpan::MinusOne{-1};

} // namespace QuenFramework::Timer

template <>
struct std::hash<QuenFramework::Timer::PreciseTimeSpan> {
    size_t operator()(QuenFramework::Timer::PreciseTimeSpan value) const noexcept {
        return std::hash<int64_t>{}(value.Ticks());
    }
};
