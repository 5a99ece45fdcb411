// The frame loop: phase order, fixed steps, the virtual clock and replacing the loop tree.
#include "engine/Engine.h"
#include "engine/Time/Clock.h"
#include "engine/Time/Time.h"
#include "support/WallClockOverride.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace TesselEngine;

// Runs engines for chosen frame lengths and records what happened through subscriptions to the
// built-in systems or by reading the clock. The loop tests compare the order or number of calls;
// the clock tests check that time advances with the frames run and that sleeping threads follow
// that same time. An engine is created first in the loop tests, since subscriptions and loop edits
// act on it.
TEST(EngineLoop, RunsBuiltinSystemsInFrameOrder) {
    Engine engine;
    std::vector<std::string> seen;
    // Takes the name by value, because the handler runs after this call has returned. The hooks
    // are added in a different order from the expected one, so the result shows the loop's order
    // and not that of subscription.
    auto hook = [&](BuiltinSystem s, const char* name) { engine.Builtin(s).Subscribe([&seen, name] { seen.push_back(name); }); };
    hook(BuiltinSystem::DestroyDeferred, "destroy");
    hook(BuiltinSystem::InputLatch, "input");
    hook(BuiltinSystem::LateUpdate, "late");
    hook(BuiltinSystem::Update, "update");
    hook(BuiltinSystem::UpdateRoutines, "routines");
    hook(BuiltinSystem::Tweens, "tweens");
    hook(BuiltinSystem::EndOfFrame, "endOfFrame");
    engine.Step(0.01);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "update", "routines", "tweens", "late", "endOfFrame", "destroy"}));
}

TEST(EngineLoop, FixedStepsCatchUpWithGameTime) {
    struct Case { const char* name; std::vector<double> frames; int fixedSteps; };
    // A fixed step is 0.02 s of game time. Three frames of 0.015 s add up to 0.045 s, which gives
    // two steps and leaves 0.005 s over.
    const Case cases[] = {
        {"shorter than one step", {0.01}, 0},
        {"exactly one step", {0.02}, 1},
        {"one long frame", {0.1}, 5},
        {"accumulated", {0.015, 0.015, 0.015}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so time left over from one row can't add a step to the next.
        Engine engine;
        int steps = 0;
        engine.Builtin(BuiltinSystem::FixedUpdate).Subscribe([&] {
            EXPECT_TRUE(engine.InFixedStep());
            ++steps;
        });
        for (double dt : c.frames) engine.Step(dt);
        EXPECT_EQ(steps, c.fixedSteps);
    }
}

TEST(EngineLoop, SystemAppendedToUpdatePhaseRunsAfterRoutines) {
    Engine engine;
    std::vector<std::string> seen;
    engine.Builtin(BuiltinSystem::UpdateRoutines).Subscribe([&] { seen.push_back("routines"); });
    engine.Builtin(BuiltinSystem::Tweens).Subscribe([&] { seen.push_back("tweens"); });
    struct Hook {};
    // This is a local copy of the tree; the edit takes effect once SetPlayerLoop installs it.
    auto loop = PlayerLoop::GetCurrentPlayerLoop();
    for (auto& phase : loop.subSystemList) {
        if (phase.type != typeid(PlayerLoopPhases::Update)) continue;
        // Appended last in the Update phase, the hook comes after the routines there and still
        // before the tweens.
        phase.subSystemList.push_back(PlayerLoopSystem::Of<Hook>("Hook", [&] { seen.push_back("hook"); }));
    }
    PlayerLoop::SetPlayerLoop(loop);
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"routines", "hook", "tweens"}));
}

TEST(EngineClock, VirtualClockMovesOnlyWithFrames) {
    Engine engine;
    const double start = Time::realtimeSinceStartup();
    const int64_t ticks = Clock::Ticks();
    EXPECT_EQ(Clock::Ticks(), ticks);
    engine.RunFor(1.0);
    EXPECT_NEAR(Time::realtimeSinceStartup() - start, 1.0, 1e-6);
    EXPECT_NEAR(engine.TimeSeconds(), 1.0, 1e-6);
    // One second at the default frame length makes 60 frames.
    EXPECT_EQ(engine.FrameCount(), 60);
}

TEST(EngineClock, SleeperWakesWhenClockPassesDeadline) {
    Engine engine;
    std::atomic<bool> stop{false};
    std::atomic<bool> woke{false};
    // Half a second ahead in nanosecond ticks: 0.4 s of frames falls short of it, 0.6 s passes it.
    const int64_t deadline = Clock::Ticks() + 500'000'000;
    std::thread sleeper([&] { woke = Clock::SleepUntil(deadline, stop); });
    engine.RunFor(0.4);
    EXPECT_FALSE(woke.load());
    engine.RunFor(0.2);
    // The result is written on the other thread, so it is read after the join.
    sleeper.join();
    EXPECT_TRUE(woke.load());
}

TEST(EngineClock, StoppedSleeperReturnsFalse) {
    Engine engine;
    std::atomic<bool> stop{false};
    std::atomic<int> result{-1};
    // The deadline lies 1000 s ahead and no frame runs, so the stop flag is what ends this sleep.
    // The initial -1 tells "no result yet" from a returned false.
    std::thread sleeper([&] { result = Clock::SleepUntil(Clock::Ticks() + 1'000'000'000'000, stop) ? 1 : 0; });
    // The flag is set before the wake-up call; the other way round a woken sleeper could find it
    // still false and go on waiting.
    stop = true;
    Clock::WakeSleepers();
    sleeper.join();
    EXPECT_EQ(result.load(), 0);
}

TEST(EngineClock, WallClockFollowsVirtualTime) {
    QuenTest::WallClockOverride wall;
    Engine engine;
    Clock::SetWallClock(1'700'000'000'000);
    engine.RunFor(2.5);
    // The 2.5 s run adds 2500 ms. The tolerance of 20 ms is a little more than one frame of a
    // sixtieth of a second.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowMilliseconds()), 1'700'000'002'500.0, 20.0);
    const auto utc = Clock::ToUtc(1'700'000'000'123);
    EXPECT_EQ(utc.year, 2023);
    EXPECT_EQ(utc.month, 11);
    EXPECT_EQ(utc.day, 14);
    EXPECT_EQ(utc.hour, 22);
    EXPECT_EQ(utc.minute, 13);
    EXPECT_EQ(utc.second, 20);
    EXPECT_EQ(utc.millisecond, 123);
}
