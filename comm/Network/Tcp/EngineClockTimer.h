// An asio timer that counts on the engine's clock, so link time-outs follow the virtual clock
// in tests (stepping the engine past a deadline fires it) and real time elsewhere.
//
//   EngineClockTimer timer(io.IoContext());
//   timer.expires_after(std::chrono::milliseconds(5000));
//   timer.async_wait([](const asio::error_code& error) { ... });   // runs on the loop
//
// The loop cannot sleep on the engine clock itself, so it re-reads the clock at least every
// 10 ms while such a timer is pending; with no timer pending nothing polls.
#pragma once

#include "engine/Time/Clock.h"

#include <asio/basic_waitable_timer.hpp>

#include <algorithm>
#include <chrono>

namespace QuenFramework::Network::Tcp {

struct EngineClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<EngineClock, duration>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept { return time_point(duration(TesselEngine::Clock::Ticks())); }
};

struct EngineClockWaitTraits {
    static constexpr std::chrono::milliseconds MaxWait{10};

    static EngineClock::duration to_wait_duration(const EngineClock::duration& d) {
        return std::clamp<EngineClock::duration>(d, EngineClock::duration::zero(), MaxWait);
    }
    static EngineClock::duration to_wait_duration(const EngineClock::time_point& t) {
        return to_wait_duration(t - EngineClock::now());
    }
};

using EngineClockTimer = asio::basic_waitable_timer<EngineClock, EngineClockWaitTraits>;

} // namespace QuenFramework::Network::Tcp
