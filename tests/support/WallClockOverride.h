// Puts the wall clock back where it was when a test that sets it ends, so that a later test in
// the same process reads today's date rather than the instant this one chose.
//
//   QuenTest::WallClockOverride wall;
//   TesselEngine::Clock::SetWallClock(1'700'000'000'000);
#pragma once

#include "engine/Time/Clock.h"

#include <cstdint>

namespace QuenTest {

class WallClockOverride final {
public:
    WallClockOverride() : _wallAtTickZeroMs(WallAtTickZero()) {}
    ~WallClockOverride() { TesselEngine::Clock::SetWallClock(_wallAtTickZeroMs + TesselEngine::Clock::Ticks() / 1'000'000); }
    WallClockOverride(const WallClockOverride&) = delete;
    WallClockOverride& operator=(const WallClockOverride&) = delete;

private:
    // UTC milliseconds at the monotonic reading zero: it stays put while nobody sets the wall
    // clock, in virtual and in real mode alike.
    static int64_t WallAtTickZero() { return TesselEngine::Clock::UtcNowMilliseconds() - TesselEngine::Clock::Ticks() / 1'000'000; }

    int64_t _wallAtTickZeroMs;
};

} // namespace QuenTest
