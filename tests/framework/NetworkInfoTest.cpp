// Reachability sampling: at most once per second, changes against the last sample announced.
#include "engine/Engine.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Clock.h"
#include "framework/NetworkInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using QuenFramework::NetworkInfo;
using TesselEngine::Application;
using TesselEngine::Clock;
using Reach = TesselEngine::NetworkReachability;

namespace {

struct Change {
    double at;  // seconds since the watcher was made
    Reach from;
    Reach to;
};

// A watcher on a fresh engine, checked after every frame as the per-frame hook does.
class NetworkInfoTest : public ::testing::Test {
protected:
    NetworkInfoTest() {
        Application::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
        _info = std::make_unique<NetworkInfo>();
        _start = Clock::RealtimeSinceStartup();
        _info->ReachabilityChangeEvent.Subscribe([this](Reach from, Reach to) { changes.push_back({Elapsed(), from, to}); });
    }
    ~NetworkInfoTest() override { Application::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork); }

    // Frames of 50 ms until `until` seconds since the watcher was made.
    void RunUntil(double until) {
        while (Elapsed() < until - 1e-9) {
            _engine.Step(0.05);
            _info->CheckNetworkChange();
        }
    }
    [[nodiscard]] double Elapsed() const { return Clock::RealtimeSinceStartup() - _start; }
    NetworkInfo& Info() { return *_info; }

    std::vector<Change> changes;

private:
    TesselEngine::Engine _engine;
    std::unique_ptr<NetworkInfo> _info;
    double _start = 0;
};

} // namespace

TEST_F(NetworkInfoTest, AChangeIsReportedOnlyOnceASecondHasPassedSinceCreation) {
    QuenTest::LogCapture log;
    EXPECT_EQ(Info().Reachability(), Reach::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(Reach::NotReachable);
    RunUntil(0.95);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Info().Reachability(), Reach::ReachableViaLocalAreaNetwork);

    RunUntil(3.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 1.0, 0.051);
    EXPECT_EQ(changes[0].from, Reach::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(changes[0].to, Reach::NotReachable);
    EXPECT_EQ(Info().Reachability(), Reach::NotReachable);
    EXPECT_TRUE(log.Contains("NetworkReachabilityChanged, old=ReachableViaLocalAreaNetwork, new=NotReachable"));
}

TEST_F(NetworkInfoTest, AChangeThatRevertsWithinOneIntervalIsNeverReported) {
    RunUntil(0.2);
    Application::SetInternetReachability(Reach::ReachableViaCarrierDataNetwork);
    RunUntil(0.9);
    Application::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
    RunUntil(1.5);
    // Between two samples: the one near 1.0 s and the next near 2.0 s.
    Application::SetInternetReachability(Reach::NotReachable);
    RunUntil(1.9);
    Application::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
    RunUntil(4.0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(NetworkInfoTest, TheNextSampleComesOneSecondAfterThePreviousOne) {
    RunUntil(1.2);  // a sample near 1.0 s found no change
    Application::SetInternetReachability(Reach::ReachableViaCarrierDataNetwork);
    RunUntil(1.95);
    EXPECT_TRUE(changes.empty());
    RunUntil(2.5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 2.0, 0.051);
    EXPECT_EQ(changes[0].to, Reach::ReachableViaCarrierDataNetwork);
}
