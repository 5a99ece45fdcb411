// The per-key task guard: one task per key, freed by RemoveTask or after 5 s without calling
// the first task's callback; and the throttle by key and interval.
#include "comm/Modules/Foundation/TaskQueueManager.h"
#include "support/LogCapture.h"
#include "tests/comm/support/HostCallTestSupport.h"
#include "tests/framework/support/TimerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Modules::Foundation::TaskQueueManager;
using QuenFramework::Timer::HashedWheelTimer;
using namespace std::chrono_literals;

namespace {

constexpr int32_t SeatAction = 10003;

class TaskQueue : public ::testing::Test {
protected:
    // Returns once the wheel has run every tick up to `ms` after now: a probe timeout due then has run.
    void AdvanceAndSettle(int ms) {
        auto probe = std::make_shared<QuenTest::RecordingTask>();
        auto ran = probe->Ran();
        (void)timer->NewTimeout(probe, std::chrono::milliseconds(ms - 100));
        clock.AdvanceMs(ms);
        ASSERT_TRUE(QuenTest::Ready(ran));
    }

    QuenTest::WallClockOverride wall;
    QuenTest::VirtualClock clock;
    std::shared_ptr<HashedWheelTimer> timer = std::make_shared<HashedWheelTimer>(100ms, 512, -1);
    QuenTest::StopOnExit stop{timer};
    TaskQueueManager tasks{*timer};
    std::vector<std::string> calls;

    TaskQueueManager::Action Task(std::string name) {
        return [this, name] { calls.push_back("task " + name); };
    }
    TaskQueueManager::TaskCallBack Done(std::string name) {
        return [this, name] { calls.push_back("done " + name); };
    }
};

} // namespace

TEST_F(TaskQueue, ASecondTaskForARunningKeyIsDroppedUntilTheKeyIsRemoved) {
    QuenTest::LogCapture log;
    tasks.DoTaskInQueue(SeatAction, Task("sit"), Done("sit"));
    tasks.DoTaskInQueue(SeatAction, Task("stand"), Done("stand"));
    tasks.DoTaskInQueue(7, Task("other key"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"task sit", "task other key"}));
    EXPECT_TRUE(log.Contains("====DoTaskInQueue Key=10003 Exist"));
    EXPECT_TRUE(tasks.IsExitTask(SeatAction));

    tasks.RemoveTask(SeatAction);
    tasks.RemoveTask(SeatAction);  // no longer running: nothing to call
    EXPECT_FALSE(tasks.IsExitTask(SeatAction));
    tasks.DoTaskInQueue(SeatAction, Task("stand"), Done("stand"));
    tasks.RemoveTask(7);  // a key without a callback ends quietly
    EXPECT_EQ(calls, (std::vector<std::string>{"task sit", "task other key", "done sit", "task stand"}));
    EXPECT_FALSE(tasks.IsExitTask(7));
}

TEST_F(TaskQueue, AKeyFreesItselfFiveSecondsAfterItsStartWithoutCallingBack) {
    tasks.DoTaskInQueue(SeatAction, Task("sit"), Done("sit"));
    AdvanceAndSettle(4800);
    EXPECT_TRUE(tasks.IsExitTask(SeatAction));
    tasks.DoTaskInQueue(SeatAction, Task("early"), Done("early"));

    AdvanceAndSettle(500);
    EXPECT_FALSE(tasks.IsExitTask(SeatAction));
    tasks.DoTaskInQueue(SeatAction, Task("stand"), Done("stand"));
    tasks.RemoveTask(SeatAction);
    EXPECT_EQ(calls, (std::vector<std::string>{"task sit", "task stand", "done stand"}));
}

TEST_F(TaskQueue, TheThrottleLetsAKeyThroughOncePerInterval) {
    constexpr int64_t Base = 1'000'000'000;  // local milliseconds, a whole second
    struct Case {
        int32_t key;
        int64_t atSecond;
        bool tooSoon;
    };
    const Case cases[] = {
        {1, 0, false}, {1, 2, true},
        {2, 2, false},  // keys keep their own times
        {1, 3, false},  // exactly the interval after second 0
        {1, 5, true},   // refused: second 3 stays the stored time...
        {1, 6, false},  // ...so second 6 is let through
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " at second " + std::to_string(c.atSecond));
        HostCallTest::SetLocalClock(Base + c.atSecond * 1000);
        EXPECT_EQ(tasks.IsExitTask(c.key, 3), c.tooSoon);
    }
}

TEST_F(TaskQueue, DestroyForgetsTheThrottleTimes) {
    HostCallTest::SetLocalClock(2'000'000'000);
    EXPECT_FALSE(tasks.IsExitTask(5, 60));
    EXPECT_TRUE(tasks.IsExitTask(5, 60));
    tasks.OnDestroy();
    EXPECT_FALSE(tasks.IsExitTask(5, 60));
}
