// Merging requests per key: who sends, who gets the answer, the time limit, and the races
// between an answer, a time limit and a new caller for the same key.
#include "tests/framework/support/TimerTestSupport.h"

#include "framework/Timer/CallbackTimeoutHolder.h"

#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace QuenFramework::Timer;
using namespace std::chrono_literals;
using QuenTest::Ready;
using QuenTest::RecordingTask;
using QuenTest::StopOnExit;
using QuenTest::VirtualClock;

namespace {

using Callback = std::function<void(std::vector<std::string>&)>;
using Holder = CallbackTimeoutHolder<std::string, Callback>;

// Each callback appends its name to the list it is given, so a test can check which callbacks were
// handed out and in what order.
Callback Named(std::string name) {
    return [name = std::move(name)](std::vector<std::string>& calls) { calls.push_back(name); };
}

// Runs the callbacks one after another on a fresh list. The holder only hands callbacks over;
// running them is left to the caller.
std::vector<std::string> Call(const std::vector<Callback>& callbacks) {
    std::vector<std::string> calls;
    for (const auto& callback : callbacks) callback(calls);
    return calls;
}

std::shared_ptr<HashedWheelTimer> MakeTimer() { return std::make_shared<HashedWheelTimer>(100ms, 512, -1); }

// A timer that runs its first task only when the test lets it: the wheel has expired the
// timeout (it can no longer be cancelled) but the task has not run yet.
class HeldFirstTaskTimer final : public ITimer {
public:
    explicit HeldFirstTaskTimer(std::shared_ptr<HashedWheelTimer> wheel) : _wheel(std::move(wheel)) {}
    ~HeldFirstTaskTimer() override { Release(); }  // never leave the worker held

    // Only the first task is wrapped and held; later ones go straight to the wheel and behave
    // normally. The _held flag is a plain bool, so timeouts must be created from one thread at a
    // time.
    std::shared_ptr<ITimeout> NewTimeout(std::shared_ptr<ITimerTask> task, TimeSpan delay) override {
        if (_held) return _wheel->NewTimeout(std::move(task), delay);
        _held = true;
        return _wheel->NewTimeout(std::make_shared<Held>(std::move(task), _gate), delay);
    }
    std::future<TimeoutSet> StopAsync() override { return _wheel->StopAsync(); }

    // A promise gives out its future only once, so Expired and Ran may each be called once per
    // timer.
    std::future<void> Expired() { return _gate->expired.get_future(); }
    std::future<void> Ran() { return _gate->ran.get_future(); }
    void Release() {
        // The exchange lets Release run twice, by the test and again by the destructor. A second
        // set_value on the same promise would throw.
        if (!_gate->released.exchange(true)) _gate->release.set_value();
    }

private:
    // Owned jointly by the timer and the held task, so it stays alive until the last of them is
    // done with it.
    struct Gate {
        std::promise<void> expired;
        std::promise<void> release;
        // Initialised from the promise above it. Members are initialised in order of declaration,
        // so release must stay declared first.
        std::shared_future<void> releasedFuture = release.get_future().share();
        std::atomic<bool> released{false};
        std::promise<void> ran;
    };

    class Held final : public ITimerTask {
    public:
        Held(std::shared_ptr<ITimerTask> inner, std::shared_ptr<Gate> gate) : _inner(std::move(inner)), _gate(std::move(gate)) {}
        // Reports that the limit has expired, then blocks the thread running it until Release. The
        // ran signal comes after the inner task returns, so a test that has waited for it knows
        // the late work is finished.
        void Run(ITimeout& timeout) override {
            _gate->expired.set_value();
            _gate->releasedFuture.wait();
            _inner->Run(timeout);
            _gate->ran.set_value();
        }

    private:
        std::shared_ptr<ITimerTask> _inner;
        std::shared_ptr<Gate> _gate;
    };

    std::shared_ptr<HashedWheelTimer> _wheel;
    bool _held = false;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
};

} // namespace

TEST(CallbackTimeoutHolder, FirstCallerSendsAndTheAnswerTakesEveryCallback) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    Holder holder(*timer, 5s);
    // True tells the caller to send the request; false means it joined one already under way. The
    // clock never moves in this test, so no time limit interferes.
    EXPECT_TRUE(holder.StartTimeoutTask("a", Named("a1")));
    EXPECT_FALSE(holder.StartTimeoutTask("a", Named("a2")));
    EXPECT_FALSE(holder.StartTimeoutTask("a", nullptr)) << "a null callback is not kept";
    EXPECT_TRUE(holder.StartTimeoutTask("b", Named("b1")));
    EXPECT_TRUE(holder.ContainsKey("a"));

    std::vector<Callback> callbacks;
    ASSERT_TRUE(holder.TryCancel("a", callbacks));
    // The callbacks come out in the order they were added, and the null one is absent.
    EXPECT_EQ(Call(callbacks), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_FALSE(holder.ContainsKey("a"));
    EXPECT_TRUE(holder.ContainsKey("b"));
    EXPECT_FALSE(holder.TryCancel("a", callbacks));
    // The vector still held a1 and a2 from the first call, so a failed TryCancel must clear it.
    // Otherwise a caller reusing the vector would answer them twice.
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(holder.StartTimeoutTask("a", Named("a3"))) << "the next request starts over";
}

TEST(CallbackTimeoutHolder, TimeLimitDropsTheKeyWithoutAnswering) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    CallbackTimeoutHolder<int, Callback> holder(*timer, 500ms);
    ASSERT_TRUE(holder.StartTimeoutTask(7, Named("first")));
    // Added after the key's own timeout, so once this task has run, the removal of the key can be
    // checked without a race.
    auto sameTick = std::make_shared<RecordingTask>();  // same slot as the key's limit, after it
    auto sameTickRan = sameTick->Ran();
    timer->NewTimeout(sameTick, 500ms);
    auto before = std::make_shared<RecordingTask>();
    auto beforeRan = before->Ran();
    timer->NewTimeout(before, 450ms);

    // At 500 ms the 450 ms task has run, while the 500 ms limit is still waiting for the next
    // tick. The further 100 ms brings that tick.
    clock.AdvanceMs(500);
    ASSERT_TRUE(Ready(beforeRan));
    EXPECT_TRUE(holder.ContainsKey(7)) << "dropped before its time limit";
    clock.AdvanceMs(100);
    ASSERT_TRUE(Ready(sameTickRan));
    EXPECT_FALSE(holder.ContainsKey(7));
    std::vector<Callback> callbacks;
    EXPECT_FALSE(holder.TryCancel(7, callbacks));
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(holder.StartTimeoutTask(7, Named("again")));
}

TEST(CallbackTimeoutHolder, CancelAllForgetsEveryKey) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    Holder holder(*timer, 300ms);
    ASSERT_TRUE(holder.StartTimeoutTask("a", Named("a1")));
    ASSERT_TRUE(holder.StartTimeoutTask("b", Named("b1")));
    holder.CancelAll();
    EXPECT_FALSE(holder.ContainsKey("a"));
    EXPECT_FALSE(holder.ContainsKey("b"));

    clock.AdvanceMs(200);
    // Started at 200 ms, so the new limit ends at 500 ms, while the cancelled entries would have
    // ended at 300 ms.
    EXPECT_TRUE(holder.StartTimeoutTask("a", Named("a2")));
    auto probe = std::make_shared<RecordingTask>();  // past the old entries' time limits
    auto probeRan = probe->Ran();
    timer->NewTimeout(probe, 150ms);
    // The clock now stands at 400 ms, past the probe due at 350 ms and the old limit at 300 ms but
    // short of the new one at 500 ms. A leftover timeout would have removed the new entry by now.
    clock.AdvanceMs(200);
    ASSERT_TRUE(Ready(probeRan));
    std::vector<Callback> callbacks;
    ASSERT_TRUE(holder.TryCancel("a", callbacks)) << "the new entry outlives the old one's limit";
    EXPECT_EQ(Call(callbacks), (std::vector<std::string>{"a2"}));
}

// The old entry's time limit has passed but its task has not run when the answer comes and a
// new request for the key starts: the late task must not remove the new entry.
TEST(CallbackTimeoutHolder, LateTimeLimitLeavesANewerEntryForTheKey) {
    VirtualClock clock;
    auto wheel = MakeTimer();
    // Declared before the held timer and so destroyed after it: even when an assertion ends the
    // test early, a blocked task is released before this guard goes.
    StopOnExit stop(wheel);
    HeldFirstTaskTimer timer(wheel);
    auto expired = timer.Expired();
    auto ran = timer.Ran();
    Holder holder(timer, 200ms);
    // The first timeout created through the held timer, and therefore the one whose task waits at
    // the gate.
    ASSERT_TRUE(holder.StartTimeoutTask("k", Named("old")));

    clock.AdvanceMs(300);
    ASSERT_TRUE(Ready(expired));
    std::vector<Callback> callbacks;
    // The timeout has expired and can't be cancelled any more, so the answer comes too late and
    // gets no callbacks, although the limit's task hasn't run yet.
    EXPECT_FALSE(holder.TryCancel("k", callbacks)) << "the time limit won";
    EXPECT_TRUE(callbacks.empty());
    // This second timeout isn't held. The clock stays at 300 ms from here on, so the new limit
    // can't pass during the test.
    EXPECT_TRUE(holder.StartTimeoutTask("k", Named("new")));
    timer.Release();
    // Waits until the late task has finished; checking the key sooner could pass before the task
    // had a chance to remove it.
    ASSERT_TRUE(Ready(ran));

    EXPECT_TRUE(holder.ContainsKey("k"));
    ASSERT_TRUE(holder.TryCancel("k", callbacks));
    EXPECT_EQ(Call(callbacks), (std::vector<std::string>{"new"}));
}

// A caller that comes while the key's time limit is firing would join an entry nobody answers;
// it starts a new request instead.
TEST(CallbackTimeoutHolder, CallerDuringAnExpiringLimitStartsANewRequest) {
    VirtualClock clock;
    auto wheel = MakeTimer();
    StopOnExit stop(wheel);
    HeldFirstTaskTimer timer(wheel);
    auto expired = timer.Expired();
    auto ran = timer.Ran();
    Holder holder(timer, 200ms);
    ASSERT_TRUE(holder.StartTimeoutTask("k", Named("old")));

    clock.AdvanceMs(300);
    ASSERT_TRUE(Ready(expired));
    // Unlike in the test above, no TryCancel came first to clear the old entry. The holder has to
    // notice by itself that the limit has fired and return true instead of joining the caller to
    // it.
    EXPECT_TRUE(holder.StartTimeoutTask("k", Named("late"))) << "must send its own request";
    timer.Release();
    ASSERT_TRUE(Ready(ran));

    std::vector<Callback> callbacks;
    ASSERT_TRUE(holder.TryCancel("k", callbacks));
    // The old callback isn't carried over: the answer to the new request goes to the new caller
    // alone.
    EXPECT_EQ(Call(callbacks), (std::vector<std::string>{"late"}));
}

// A callback added while the answer's callbacks run belongs to a new request and is kept for it.
TEST(CallbackTimeoutHolder, CallbackAddedWhileTheAnswerRunsIsKept) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    Holder holder(*timer, 5s);
    bool lateSends = false;
    ASSERT_TRUE(holder.StartTimeoutTask("k", [&](std::vector<std::string>& calls) {
        calls.push_back("first");
        // Calls back into the holder from inside a callback. TryCancel has already returned and
        // removed the entry by then, so the same key counts as new and the call returns true.
        lateSends = holder.StartTimeoutTask("k", Named("late"));
    }));
    std::vector<Callback> callbacks;
    ASSERT_TRUE(holder.TryCancel("k", callbacks));
    // The late callback doesn't join the list being run; it is handed out by the next TryCancel.
    EXPECT_EQ(Call(callbacks), (std::vector<std::string>{"first"}));
    EXPECT_TRUE(lateSends);
    ASSERT_TRUE(holder.TryCancel("k", callbacks));
    EXPECT_EQ(Call(callbacks), (std::vector<std::string>{"late"}));
}

// Answers taken on one thread while callers join on another: every callback is handed out once.
TEST(CallbackTimeoutHolder, NoCallbackIsLostBetweenThreads) {
    VirtualClock clock;
    auto timer = MakeTimer();
    StopOnExit stop(timer);
    // Plain ints stand in for callbacks, so each caller can be traced by its number. The clock
    // isn't advanced, so no entry is lost to the time limit.
    CallbackTimeoutHolder<int, int> holder(*timer, 60s);
    constexpr int Callers = 20'000;
    constexpr int Keys = 4;
    // Holds both threads until the other is ready, so that answers and new callers overlap from
    // the start.
    std::barrier start(2);
    std::atomic<bool> done{false};
    // Needs no lock: the answering thread alone writes to it until the join, and this thread only
    // afterwards.
    std::vector<int> answered;
    std::thread answers([&] {
        start.arrive_and_wait();
        std::vector<int> callbacks;
        // Cycles through keys 0 to 3 until the callers are done. Most of the interest lies in a
        // TryCancel that meets a StartTimeoutTask for the same key.
        for (int key = 0; !done.load(); key = (key + 1) % Keys) {
            if (holder.TryCancel(key, callbacks)) answered.insert(answered.end(), callbacks.begin(), callbacks.end());
        }
    });
    start.arrive_and_wait();
    for (int i = 1; i <= Callers; ++i) (void)holder.StartTimeoutTask(i % Keys, i);
    done = true;
    answers.join();
    std::vector<int> callbacks;
    // Collects what was added after the other thread last looked at each key; without this sweep
    // those callbacks would count as lost.
    for (int key = 0; key < Keys; ++key) {
        if (holder.TryCancel(key, callbacks)) answered.insert(answered.end(), callbacks.begin(), callbacks.end());
    }
    EXPECT_EQ(answered.size(), static_cast<size_t>(Callers));
    // The total alone could hide one lost and one repeated callback, which still add up to 20,000.
    // The set would then hold 19,999, so both checks together show that each was handed out
    // exactly once.
    EXPECT_EQ(std::set<int>(answered.begin(), answered.end()).size(), static_cast<size_t>(Callers));
}
