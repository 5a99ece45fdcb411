// The process-wide wheel: its start and stop rules, a new wheel per start, and its 100 ms tick.
#include "tests/framework/support/TimerTestSupport.h"

#include "framework/Core/Exceptions.h"
#include "framework/GlobalWheelTimer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace QuenFramework;
using namespace QuenFramework::Timer;
using namespace std::chrono_literals;
using QuenTest::Ready;
using QuenTest::RecordingTask;
using QuenTest::VirtualClock;

namespace {

// Leaves the process-wide wheel stopped, however the test ends.
struct StopGlobalOnExit {
    ~StopGlobalOnExit() {
        try {
            GlobalWheelTimer::Current().StopAsync().wait();
        } catch (const InvalidOperationException&) {
        }
    }
};

template <typename F>
std::string InvalidOperationText(F&& call) {
    try {
        call();
    } catch (const InvalidOperationException& e) {
        return e.Message();
    }
    return "no error";
}

} // namespace

TEST(GlobalWheelTimer, StartsAndStopsOneWheelPerLoad) {
    VirtualClock clock;
    QuenTest::LogCapture log;
    StopGlobalOnExit stop;
    auto& global = GlobalWheelTimer::Current();
    EXPECT_EQ(&global, &GlobalWheelTimer::Current());
    EXPECT_EQ(InvalidOperationText([&] { global.NewTimeout(std::make_shared<RecordingTask>(), 1s); }),
              "Please call the Start method to start the timer");
    EXPECT_EQ(InvalidOperationText([&] { (void)global.StopAsync(); }), "GlobalWheelTimer has stopped");

    global.Start();
    EXPECT_EQ(InvalidOperationText([&] { global.Start(); }), "GlobalWheelTimer has started");
    auto first = global.NewTimeout(std::make_shared<RecordingTask>(), 10s);
    auto stopped = global.StopAsync();
    ASSERT_TRUE(Ready(stopped));
    EXPECT_EQ(stopped.get(), TimeoutSet{first});
    EXPECT_EQ(InvalidOperationText([&] { global.NewTimeout(std::make_shared<RecordingTask>(), 1s); }),
              "Please call the Start method to start the timer");

    global.Start();  // a re-load of the module
    auto task = std::make_shared<RecordingTask>();
    auto ran = task->Ran();
    auto second = global.NewTimeout(task, 100ms);
    EXPECT_NE(second->Timer(), nullptr);
    EXPECT_NE(second->Timer(), first->Timer()) << "a new wheel";
    clock.AdvanceMs(200);
    EXPECT_TRUE(Ready(ran));

    const auto messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "GlobalWheelTimer.Start"), 3);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "GlobalWheelTimer.StopAsync"), 2);
}

TEST(GlobalWheelTimer, FiresAFiveSecondTimeoutWithinOneTick) {
    VirtualClock clock;
    StopGlobalOnExit stop;
    auto& global = GlobalWheelTimer::Current();
    global.Start();
    auto task = std::make_shared<RecordingTask>();
    auto ran = task->Ran();
    global.NewTimeout(task, 5s);
    auto probe = std::make_shared<RecordingTask>();
    auto probeRan = probe->Ran();
    global.NewTimeout(probe, 4950ms);

    clock.AdvanceMs(5000);
    ASSERT_TRUE(Ready(probeRan));
    EXPECT_FALSE(Ready(ran, 0s)) << "fired before 5 s";
    clock.AdvanceMs(100);
    ASSERT_TRUE(Ready(ran));
    EXPECT_EQ(ran.get().elapsedMs, 5100);
}
