// How tests wait. Real I/O (a peer's answer over loopback, a download, a link's close) is waited
// for with frames that move no game time, so that no engine-clock time-out fires however slow
// the machine or the sanitizer is; a test that means time to pass says so with AdvanceUntil.
// Each wait gives up after a real-time guard, so a broken exchange fails a test, never hangs it.
//
//   ASSERT_TRUE(QuenTest::StepUntil(engine, [&] { return peer.ConnectionCount() == 1; }));
//   ASSERT_TRUE(QuenTest::AdvanceUntil(engine, [&] { return timedOut; }, 0.05));   // time passes
//   ASSERT_TRUE(QuenTest::WaitUntil([&] { return events.Count("closed") == 1; })); // no frames
#pragma once

#include "engine/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace QuenTest {

// Far longer than any exchange on loopback takes, even under a sanitizer.
inline constexpr std::chrono::milliseconds WaitGuard{std::chrono::seconds(20)};

// Waits, without stepping the engine, until done holds; false once the guard ran out. For state
// that the module's or a peer's own threads change.
[[nodiscard]] inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds guard = WaitGuard) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// Runs frames of Step(0) until done holds: the main-thread work that other threads queue runs,
// game time stands still. False once the guard ran out.
[[nodiscard]] inline bool StepUntil(TesselEngine::Engine& engine, const std::function<bool()>& done,
                                    std::chrono::milliseconds guard = WaitGuard) {
    return WaitUntil(
        [&] {
            if (done()) return true;
            engine.Step(0);
            return false;
        },
        guard);
}

// Runs frames of dt game seconds until done holds: for waits that are meant to let time pass (a
// time-out, a timer, a tween). False once the guard ran out.
[[nodiscard]] inline bool AdvanceUntil(TesselEngine::Engine& engine, const std::function<bool()>& done,
                                       double dt = TesselEngine::Engine::DefaultFrameSeconds, std::chrono::milliseconds guard = WaitGuard) {
    return WaitUntil(
        [&] {
            if (done()) return true;
            engine.Step(dt);
            return false;
        },
        guard);
}

} // namespace QuenTest
