/*
 * Steps the engine by the wall time measured since the previous frame, until a condition holds or
 * time runs out.
 */
#include "tools/demo/RealTime.h"

#include <chrono>
#include <thread>

namespace QuenDemo {

bool RunUntil(TesselEngine::Engine& engine, double seconds, const std::function<bool()>& done, const std::function<void()>& eachFrame) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(16667);
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto last = Clock::now();
    while (!done()) {
        if (Clock::now() >= end) return false;
        const auto now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        eachFrame();
        // Counted from the frame's start: 5 ms of work sleeps about 11.7 ms, 30 ms not at all.
        std::this_thread::sleep_until(now + frame);
    }
    return true;
}

} // namespace QuenDemo
