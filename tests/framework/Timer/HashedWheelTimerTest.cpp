// The wheel timer on the engine's virtual clock: when timeouts fire, cancelling, stopping,
// rejection, the pending limit, and a worker that outlives failing tasks.
#include "tests/framework/support/TimerTestSupport.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Timer/ActionTimerTask.h"
#include "framework/Timer/HashedWheelTimeout.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace QuenFramework;
using namespace QuenFramework::Timer;
using namespace std::chrono_literals;
using QuenTest::Ready;
using QuenTest::RecordingTask;
using QuenTest::RunRecord;
using QuenTest::StopOnExit;
using QuenTest::VirtualClock;

namespace {

// The tick is fixed at 100 ms, so the delays in these tests read against boundaries at 100, 200,
// 300 and so on. Callers keep the shared_ptr because StopOnExit takes it and a timeout's Timer()
// is compared with it.
std::shared_ptr<HashedWheelTimer> MakeTimer(int ticksPerWheel = 512, int64_t maxPending = -1) {
    return std::make_shared<HashedWheelTimer>(100ms, ticksPerWheel, maxPending);
}

// The class name is part of the contract here: the worker's warning names the failing task's type,
// and the tests compare that text exactly, so renaming this class breaks them.
class ThrowingTask final : public ITimerTask {
public:
    void Run(ITimeout&) override { throw std::runtime_error("task failed"); }
};

class ThrowingIntTask final : public ITimerTask {
public:
    // An int does not derive from std::exception, so a worker that caught just std::exception
    // would let this one escape.
    void Run(ITimeout&) override { throw 42; }
};

} // namespace

TEST(HashedWheelTimer, NormalizesTicksPerWheelToAPowerOfTwo) {
    struct Case { int in; int want; };
    // Rounding goes up to the next power of two: 500 becomes 512 and 513 becomes 1024, while exact
    // powers stay as they are. The last case is 2^30, the largest slot count the constructor
    // accepts.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 4}, {500, 512}, {512, 512}, {513, 1024}, {1 << 30, 1 << 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(HashedWheelTimer::NormalizeTicksPerWheel(c.in), c.want);
    }
}

TEST(HashedWheelTimer, CeilsDurationsToWholeMilliseconds) {
    struct Case { const char* name; TimeSpan in; TimeSpan want; };
    // A TimeSpan unit is 100 ns, so one millisecond is 10,000 units. Ceiling moves toward positive
    // infinity: -15,000 units is -1.5 ms and becomes -1 ms, and -5,000 units becomes zero. The
    // largest value comes back unchanged, since rounding it up would leave the range.
    const Case cases[] = {
        {"zero", TimeSpan(0), TimeSpan(0)},
        {"whole", 250ms, 250ms},
        {"one unit over", 250ms + TimeSpan(1), 251ms},
        {"one unit under", 250ms - TimeSpan(1), 250ms},
        {"below one millisecond", TimeSpan(1), 1ms},
        {"negative whole", -3ms, -3ms},
        {"negative part rounds up toward zero", -TimeSpan(15'000), -1ms},
        {"negative below one millisecond", -TimeSpan(5'000), TimeSpan(0)},
        {"largest", TimeSpan::max(), TimeSpan::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HashedWheelTimer::CeilTimeSpanToMilliseconds(c.in).count(), c.want.count());
    }
}

TEST(HashedWheelTimer, RejectsBadConstructorArguments) {
    struct Case { const char* name; TimeSpan tick; int ticksPerWheel; std::string text; bool outOfRange; };
    // The bounds are tried one step outside: 2147483648 ms is one more than an int holds, and 2^30
    // + 1 slots is one too many. In the last case both arguments pass their own checks but their
    // product overflows: the int64 maximum divided by 2^30 slots is 8589934591 ns per tick, and
    // 1000 s is 10^12 ns.
    const Case cases[] = {
        {"zero tick", TimeSpan(0), 512, "tickInterval must be greater than 0: 00:00:00", false},
        {"negative tick", -1ms, 512, "tickInterval must be greater than 0: -00:00:00.0010000", false},
        {"tick over int milliseconds", std::chrono::milliseconds(2147483648LL), 512,
         "tickInterval must be less than or equal to $2147483647 ms.", false},
        {"no slots", 100ms, 0, "ticksPerWheel must be greater than 0: 0", false},
        {"negative slots", 100ms, -5, "ticksPerWheel must be greater than 0: -5", false},
        {"too many slots", 100ms, (1 << 30) + 1, "ticksPerWheel may not be greater than 2^30: 1073741825", true},
        {"tick times slots overflows", std::chrono::seconds(1000), 1 << 30,
         "tickInterval: 00:16:40 (expected: 0 < tickInterval in nanos < 8589934591", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            HashedWheelTimer timer(c.tick, c.ticksPerWheel, -1);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRangeException& e) {
            // The flag records which of the two handlers a case must reach, so a case that throws
            // the other exception type fails even when its text matches.
            EXPECT_TRUE(c.outOfRange);
            EXPECT_EQ(e.Message(), c.text);
        } catch (const ArgumentException& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_EQ(e.Message(), c.text);
        }
    }
}

// A timeout fires on the worker thread, never before its delay and at most one tick after it:
// when a probe due in the last tick before the delay has fired, the timeout has not; once the
// clock reaches delay + one tick it fires without the clock moving further.
TEST(HashedWheelTimer, FiresOnTheWorkerWithinOneTickAfterTheDelay) {
    struct Case { const char* name; int ticksPerWheel; int delayMs; };
    // In the last case a wheel of 4 slots turns once in 400 ms, so 1050 ms lies beyond two full
    // turns and the worker must pass over the timeout's slot without firing it until the right
    // round.
    const Case cases[] = {
        {"zero delay fires at the next tick", 512, 0},
        {"negative delay fires at the next tick", 512, -50},
        {"inside the first tick", 512, 50},
        {"between ticks", 512, 250},
        {"on a tick boundary", 512, 300},
        {"several ticks", 512, 1000},
        {"more than one turn of the wheel", 4, 1050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clock and timer for each case keep the elapsed times counted from zero, so the
        // bounds below hold without offsets.
        VirtualClock clock;
        auto timer = MakeTimer(c.ticksPerWheel);
        StopOnExit stop(timer);
        timer->Start();
        auto task = std::make_shared<RecordingTask>();
        auto ran = task->Ran();
        auto timeout = timer->NewTimeout(task, std::chrono::milliseconds(c.delayMs));

        int elapsed = 0;
        // Integer division drops the remainder: a delay of 250 gives 249 / 100 * 100 = 200, and
        // 300 also gives 200, because the boundary must lie strictly below the delay. Delays of
        // 50, 0 and -50 all give 0, and then there is no earlier tick to probe.
        const int lastTickBefore = (c.delayMs - 1) / 100 * 100;  // last tick boundary below the delay
        if (lastTickBefore >= 100) {
            auto probe = std::make_shared<RecordingTask>();
            auto probeRan = probe->Ran();
            // The probe is due half a tick before the boundary, for example at 150 ms for a
            // boundary of 200, so it fires when the clock reaches that boundary. Its run proves
            // that the worker has handled the tick.
            timer->NewTimeout(probe, std::chrono::milliseconds(lastTickBefore - 50));
            clock.AdvanceMs(lastTickBefore);
            elapsed = lastTickBefore;
            ASSERT_TRUE(Ready(probeRan));
            // A zero wait is enough because the probe has already run. Without the probe, an
            // unfired timeout could just mean that the worker had not woken yet.
            EXPECT_FALSE(Ready(ran, 0s)) << "fired early";
        }
        // A negative delay counts as zero here, so -50 must fire by 100 ms. For 250 the limit is
        // 350, and as the probe already took the clock to 200, the next step is 150.
        const int latest = std::max(c.delayMs, 0) + 100;
        clock.AdvanceMs(latest - elapsed);
        ASSERT_TRUE(Ready(ran)) << "not fired one tick after the delay";
        const RunRecord record = ran.get();
        // The recorded time comes from the task's own run, so this checks when it fired on the
        // virtual clock and not when the test noticed.
        EXPECT_GE(record.elapsedMs, c.delayMs);
        EXPECT_LE(record.elapsedMs, latest);
        EXPECT_NE(record.thread, std::this_thread::get_id());
        EXPECT_EQ(record.threadName, "");
        EXPECT_TRUE(timeout->Expired());
        EXPECT_FALSE(timeout->Cancel()) << "cancelling a timeout whose task ran";
    }
}

TEST(HashedWheelTimer, CancelledTimeoutNeverRuns) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    std::atomic<bool> cancelledRan{false};
    // Start is not called in this test: the first accepted NewTimeout starts the worker.
    auto cancelled = timer->NewTimeout(std::make_shared<ActionTimerTask>([&](ITimeout&) { cancelledRan = true; }), 200ms);
    auto later = std::make_shared<RecordingTask>();
    auto laterRan = later->Ran();
    // This one is due after the cancelled timeout. Once it has run, the wheel has gone past 200
    // ms, so the flag below is not false merely because the worker is slow.
    timer->NewTimeout(later, 250ms);

    EXPECT_TRUE(cancelled->Cancel());
    EXPECT_FALSE(cancelled->Cancel()) << "second cancel";
    EXPECT_TRUE(cancelled->Canceled());
    clock.AdvanceMs(300);
    ASSERT_TRUE(Ready(laterRan));
    EXPECT_FALSE(cancelledRan.load());
    // Cancelled and expired are separate end states: passing the deadline does not turn a
    // cancelled timeout into an expired one.
    EXPECT_FALSE(cancelled->Expired());
    EXPECT_EQ(cancelled->Timer(), timer);
}

TEST(HashedWheelTimer, StopAsyncYieldsThePendingTimeoutsAndRunsNoMore) {
    VirtualClock clock;
    auto timer = MakeTimer();
    std::atomic<int> runs{0};
    // One task object serves several timeouts, so a single counter shows whether any of them ran.
    auto counting = std::make_shared<ActionTimerTask>([&](ITimeout&) { ++runs; });
    auto placed = timer->NewTimeout(counting, 10s);    // in a slot by the time of the stop
    auto cancelled = timer->NewTimeout(counting, 10s);
    cancelled->Cancel();
    auto expired = std::make_shared<RecordingTask>();
    auto expiredRan = expired->Ran();
    // This short timeout is a marker: when it has fired, the worker has completed a pass over its
    // queue and moved the 10 s timeout from there into a slot.
    auto expiredTimeout = timer->NewTimeout(expired, 50ms);
    clock.AdvanceMs(100);
    ASSERT_TRUE(Ready(expiredRan));
    // The clock stands still from here until the stop, so no further tick picks this timeout up.
    // The stop must therefore collect from both the slots and the queue.
    auto waiting = timer->NewTimeout(counting, 10s);    // not placed yet

    auto stopped = timer->StopAsync();
    ASSERT_TRUE(Ready(stopped));
    const TimeoutSet pending = stopped.get();
    // Comparing whole sets also proves what is left out: the cancelled timeout and the one that
    // already fired.
    EXPECT_EQ(pending, (TimeoutSet{placed, waiting}));
    EXPECT_EQ(timer->WorkerState(), HashedWheelTimer::WorkerStateShutdown);
    // Twenty seconds is well past the 10 s deadlines, so a worker still turning would have run the
    // counting task.
    clock.AdvanceMs(20'000);
    EXPECT_EQ(runs.load(), 0);
    EXPECT_FALSE(placed->Expired());

    // A second stop is allowed and yields an empty set, because the first one has already handed
    // the pending timeouts over.
    auto again = timer->StopAsync();
    ASSERT_TRUE(Ready(again));
    EXPECT_TRUE(again.get().empty());
}

TEST(HashedWheelTimer, RejectsUseAfterStop) {
    VirtualClock clock;
    auto timer = MakeTimer();
    timer->Start();
    // Waiting for the stop to finish makes both calls below meet a timer that is fully shut down.
    timer->StopAsync().wait();
    try {
        timer->NewTimeout(std::make_shared<RecordingTask>(), 1s);
        ADD_FAILURE() << "no error";
    } catch (const RejectedExecutionException& e) {
        EXPECT_EQ(e.Message(), "Timer has been stopped and cannot process new operations.");
    }
    try {
        // Restarting fails with a different exception type than adding a timeout does, so callers
        // can tell the two apart.
        timer->Start();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "cannot be started once stopped");
    }
}

TEST(HashedWheelTimer, StopBeforeStartYieldsNothing) {
    auto timer = MakeTimer();
    auto stopped = timer->StopAsync();
    // No worker was started, so there is nothing to wait for and the future must be complete when
    // StopAsync returns.
    ASSERT_TRUE(Ready(stopped, 0s));
    EXPECT_TRUE(stopped.get().empty());
    // Stopping is final even for a timer that never ran: it moves straight past the started state.
    EXPECT_THROW(timer->Start(), InvalidOperationException);
}

// An accepted NewTimeout starts the worker by itself, so the state still being the initial one
// shows that the null check comes before that start.
TEST(HashedWheelTimer, RejectsANullTask) {
    auto timer = MakeTimer();
    try {
        timer->NewTimeout(nullptr, 1s);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "task");
    }
    EXPECT_EQ(timer->WorkerState(), HashedWheelTimer::WorkerStateInit) << "a rejected call starts nothing";
}

TEST(HashedWheelTimer, StopFromATimerTaskFailsAndTheWheelGoesOn) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    // The promise carries the future that StopAsync returned, not its result. The test thread can
    // then examine the failure outside the task.
    std::promise<std::future<TimeoutSet>> fromTask;
    auto fromTaskFuture = fromTask.get_future();
    // The error must arrive through the returned future. If StopAsync threw directly, set_value
    // would not be reached and the wait below would fail.
    timer->NewTimeout(std::make_shared<ActionTimerTask>([&](ITimeout&) { fromTask.set_value(timer->StopAsync()); }), 50ms);
    auto later = std::make_shared<RecordingTask>();
    auto laterRan = later->Ran();
    timer->NewTimeout(later, 150ms);

    clock.AdvanceMs(100);
    ASSERT_TRUE(Ready(fromTaskFuture));
    auto failed = fromTaskFuture.get();
    try {
        failed.get();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "HashedWheelTimer.stop() cannot be called from timer task.");
    }
    // The clock is now at 200 ms, one tick past the boundary before the 150 ms timeout. Its firing
    // shows that the refused stop left the worker turning.
    clock.AdvanceMs(100);
    EXPECT_TRUE(Ready(laterRan));
    EXPECT_EQ(timer->WorkerState(), HashedWheelTimer::WorkerStateStarted);
}

// Cancelled and expired timeouts give their places back; a rejected call takes none.
TEST(HashedWheelTimer, LimitsPendingTimeouts) {
    VirtualClock clock;
    auto timer = MakeTimer(8, 2);
    StopOnExit stop(timer);
    EXPECT_TRUE(timer->ShouldLimitTimeouts());
    auto cancelled = timer->NewTimeout(std::make_shared<RecordingTask>(), 10s);
    auto expiring = std::make_shared<RecordingTask>();
    auto expired = expiring->Ran();
    timer->NewTimeout(expiring, 50ms);
    // The rejected call counts itself: two pending plus the new one make 3, which is the number in
    // the text.
    const std::string full = "Number of pending timeouts (3) is greater than or equal to maximum allowed pending timeouts (2)";
    auto expectFull = [&] {
        try {
            timer->NewTimeout(std::make_shared<RecordingTask>(), 1s);
            ADD_FAILURE() << "no error";
        } catch (const RejectedExecutionException& e) {
            EXPECT_EQ(e.Message(), full);
        }
    };
    expectFull();
    // The second rejection must report 3 again. If the first had kept its place, the text would
    // now say 4.
    expectFull();

    // Cancelling does not free the place at once; the worker gives it back on its next tick, so
    // the clock has to move before new timeouts are added.
    cancelled->Cancel();
    clock.AdvanceMs(100);  // the tick that unlinks the cancelled one also expires the other
    ASSERT_TRUE(Ready(expired));
    timer->NewTimeout(std::make_shared<RecordingTask>(), 10s);
    timer->NewTimeout(std::make_shared<RecordingTask>(), 10s);
    // Two additions fit again and the third is refused with the same count, so exactly two places
    // were returned.
    expectFull();
}

TEST(HashedWheelTimer, ThrowingTaskIsLoggedAndLaterTimeoutsFire) {
    VirtualClock clock;
    QuenTest::LogCapture log;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    timer->NewTimeout(std::make_shared<ThrowingTask>(), 50ms);
    timer->NewTimeout(std::make_shared<ThrowingIntTask>(), 50ms);
    auto sameTick = std::make_shared<RecordingTask>();
    auto sameTickRan = sameTick->Ran();
    // It is queued behind both failing tasks for the same tick, so it fires just if the worker
    // goes on through the slot after each failure.
    timer->NewTimeout(sameTick, 50ms);
    auto nextTick = std::make_shared<RecordingTask>();
    auto nextTickRan = nextTick->Ran();
    timer->NewTimeout(nextTick, 150ms);

    clock.AdvanceMs(100);
    ASSERT_TRUE(Ready(sameTickRan));
    clock.AdvanceMs(100);
    ASSERT_TRUE(Ready(nextTickRan));
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines()) {
        if (line.level == Log::LogLevel::Warn) warnings.push_back(line.message);
    }
    // Comparing the whole list checks the count as well as the order: one warning for each failing
    // task, in the order they were added.
    EXPECT_EQ(warnings, (std::vector<std::string>{"An exception was thrown by ThrowingTask.",
                                                  "An exception was thrown by ThrowingIntTask."}));
    // That message belongs to errors outside a task. A task's own exception must be handled closer
    // to the task and not reach that handler.
    EXPECT_FALSE(log.Contains("Timeout processing failed."));
}

// Even a failure outside any task (here the logger itself throws while reporting a failed task)
// costs neither the wheel nor the rest of the tick.
TEST(HashedWheelTimer, WorkerSurvivesUnexpectedErrors) {
    VirtualClock clock;
    QuenTest::LogCapture log;
    std::atomic<bool> thrown{false};
    // The listener runs inside the logging call, so its exception comes out of the worker's
    // attempt to report the failed task. The exchange lets it throw once, and later warnings pass
    // through.
    const auto token = Log::QuenLogger::SubscribeLines([&](Log::LogLevel level, const std::string&) {
        if (level == Log::LogLevel::Warn && !thrown.exchange(true)) throw std::runtime_error("listener failed");
    });
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    timer->NewTimeout(std::make_shared<ThrowingTask>(), 50ms);
    auto sameTick = std::make_shared<RecordingTask>();
    auto sameTickRan = sameTick->Ran();
    timer->NewTimeout(sameTick, 50ms);
    auto nextTick = std::make_shared<RecordingTask>();
    auto nextTickRan = nextTick->Ran();
    timer->NewTimeout(nextTick, 150ms);

    clock.AdvanceMs(100);
    // Expectations that do not end the test are used from here on, so that a failure still reaches
    // the unsubscribe below. The listener refers to a local variable and must not outlive it.
    EXPECT_TRUE(Ready(sameTickRan));
    clock.AdvanceMs(100);
    EXPECT_TRUE(Ready(nextTickRan));
    Log::QuenLogger::UnsubscribeLines(token);
    EXPECT_TRUE(thrown.load());
    EXPECT_TRUE(log.Contains("Timeout processing failed."));
    EXPECT_EQ(timer->WorkerState(), HashedWheelTimer::WorkerStateStarted);
}

TEST(HashedWheelTimer, WarnsOnceAboutTooManyInstances) {
    QuenTest::LogCapture log;
    const std::string warning =
        "You are creating too many HashedWheelTimer instances. HashedWheelTimer is a shared resource that must be "
        "reused across the process,so that only a few instances are created.";
    // The list keeps the timers alive, since the limit is measured against live instances. They
    // are not started, and a single slot keeps each of them small.
    std::vector<std::unique_ptr<HashedWheelTimer>> timers;
    // The process may hold shared timers of its own (the engine's, kept by earlier tests): fill up
    // to the limit from what is alive, not from zero.
    while (HashedWheelTimer::LiveInstanceCount() < HashedWheelTimer::InstanceCountLimit) {
        timers.push_back(std::make_unique<HashedWheelTimer>(100ms, 1, -1));
    }
    EXPECT_FALSE(log.Contains(warning));
    // The instance count stands exactly at the limit, which is still quiet. This timer is the
    // first one over it and triggers the error; the next one must not repeat it.
    timers.push_back(std::make_unique<HashedWheelTimer>(100ms, 1, -1));
    timers.push_back(std::make_unique<HashedWheelTimer>(100ms, 1, -1));
    int count = 0;
    for (const auto& line : log.Lines()) count += line.level == Log::LogLevel::Error && line.message == warning;
    static bool firstInProcess = true;  // the warning is once per process, also under --gtest_repeat
    EXPECT_EQ(count, firstInProcess ? 1 : 0);
    firstInProcess = false;
}

TEST(HashedWheelTimer, DescribesATimeout) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    auto timeout = std::static_pointer_cast<HashedWheelTimer::HashedWheelTimeout>(
        timer->NewTimeout(std::make_shared<RecordingTask>(), 200ms));
    // The clock has not moved since the timeout was made, so the text shows the full delay: 200 ms
    // is 2,000,000 units of 100 ns, hence the seven decimals.
    EXPECT_EQ(timeout->ToString(), "HashedWheelTimeout(deadline: 00:00:00.2000000 later, task: RecordingTask)");
    timeout->Cancel();
    clock.AdvanceMs(300);
    // At 300 ms the 200 ms deadline lies 100 ms back, so the wording changes from later to ago,
    // and the cancelled state is added.
    EXPECT_EQ(timeout->ToString(), "HashedWheelTimeout(deadline: 00:00:00.1000000 ago, cancelled, task: RecordingTask)");
}

TEST(PreciseTimeSpan, ConvertsBetweenClockTicksAndTimeSpans) {
    struct Case { const char* name; int64_t ticks; int64_t units; };
    // Clock ticks are nanoseconds and TimeSpan units are 100 ns, so the conversion divides by 100:
    // 199 gives 1 and -199 gives -1, not -2.
    const Case cases[] = {
        {"one millisecond", 1'000'000, 10'000},
        {"truncates below one unit", 199, 1},
        {"truncates toward zero", -199, -1},
        {"zero", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreciseTimeSpan(c.ticks).ToTimeSpan().count(), c.units);
    }
    EXPECT_EQ(PreciseTimeSpan::FromTimeSpan(1ms).Ticks(), 1'000'000);
    // Converting back multiplies by 100, which overflows int64 at both ends of the range. The
    // result is clamped to the limit instead of wrapping to the other sign.
    EXPECT_EQ(PreciseTimeSpan::FromTimeSpan(TimeSpan::max()).Ticks(), std::numeric_limits<int64_t>::max()) << "saturates";
    EXPECT_EQ(PreciseTimeSpan::FromTimeSpan(TimeSpan::min()).Ticks(), std::numeric_limits<int64_t>::min()) << "saturates";
}

TEST(PreciseTimeSpan, CountsFromTheStartStampOnTheEngineClock) {
    VirtualClock clock;
    const PreciseTimeSpan before = PreciseTimeSpan::FromStart();
    // The virtual clock stands still between these calls, so the deadline is exactly 250 ms after
    // the first reading and equality can be tested without a tolerance.
    const PreciseTimeSpan deadline = PreciseTimeSpan::Deadline(TimeSpan(250ms));
    clock.AdvanceMs(250);
    EXPECT_EQ(PreciseTimeSpan::FromStart(), deadline);
    EXPECT_EQ((PreciseTimeSpan::FromStart() - before).ToTimeSpan(), TimeSpan(250ms));
    EXPECT_LT(before, deadline);
    EXPECT_EQ(before + TimeSpan(250ms), deadline);
}
