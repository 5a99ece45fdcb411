// The fixture of the global-manager tests that cross the host: the module loaded with the comm
// layer's services, connected to the host peer over loopback, a user manager whose card cache
// tells when the host's answers have been handled, and waits that step the engine.
#pragma once

#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/BridgeProxy.h"
#include "comm/CommServices.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "framework/App.h"
#include "framework/GlobalWheelTimer.h"
#include "tests/framework/support/LoadedModule.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/comm/support/HostCallTestSupport.h"
#include "tests/comm/support/HostLinkClose.h"
#include "tests/comm/support/NetworkTestSupport.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace GlobalManagerTest {

using QuenFramework::App;
using QuenFramework::Bridge::BridgeStatus;
using NetworkTest::Guard;
namespace Host = QuenTools::Host;

inline std::string Id(int32_t id) { return std::to_string(id); }

class GlobalManagerHost : public ::testing::Test {
protected:
    void SetUp() override {
        peer.Start();
        TesselEngine::LaunchSettings settings;
        settings.androidIntentIntExtras = {{"ServerPort", peer.Port()}};
        engine = std::make_unique<TesselEngine::Engine>(settings);
        HostCallTest::SetLocalClock(100'000);
        if (App::CoreServiceProvider() == nullptr && App::Current().State() == App::AppState::None) QuenFramework::InstallCommServices();
        QuenTest::LoadModule();
        proxy = App::Current().BridgeProxy();
        if (proxy == nullptr) GTEST_SKIP() << "this process loaded the module without the comm layer's services";
        proxy->Connect();
        ASSERT_TRUE(peer.WaitForConnection(Guard));
        ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeConnected"));
        // The account-state answer is taken only once the master data has arrived.
        savedState = App::Current().State();
        App::Current().SetState(App::AppState::AllInitialized);
        users = std::make_unique<QuenFramework::Modules::Foundation::UserManager>();
    }
    void TearDown() override {
        users.reset();
        if (proxy == nullptr) return;
        App::Current().SetState(savedState);
        if (proxy->Status() == BridgeStatus::Connected) {
            EXPECT_TRUE(QuenTest::CloseHostLink(*proxy, peer, *engine, Guard));
        }
        QuenFramework::PlayerLoopHooker::Unload();
        App::Current().EventBus()->UnregisterAll();
        engine.reset();
    }

    bool WaitForLine(const std::string& line) {
        return QuenTest::WaitUntil([&] { return log.Contains(line); }, Guard);
    }
    // Runs the main-thread work the bridge queues, without moving the clock, until `done`.
    bool PumpUntil(const std::function<bool()>& done) { return QuenTest::StepUntil(*engine, done, Guard); }
    // The host sends a marker card after the answer, so that once the marker's handler ran the
    // answer's did too: the user manager caches every card it is sent.
    void Settle() {
        peer.SendFromNativeOp("onSyncUserCard", 0, {{"user_id", Marker}, {"user_name", "marker " + Id(++markers)}});
        const std::string expected = "marker " + Id(markers);
        ASSERT_TRUE(PumpUntil([&] {
            auto card = users->TryGetUserCard(Marker);
            return card && card->UserName == expected;
        }));
    }
    // Every frame the module wrote so far matching `request`: a marker the module sends after
    // them has reached the host.
    std::vector<std::string> Sent(const Host::FramePredicate& request) {
        const size_t from = peer.FrameCount();
        QuenFramework::API::ToNative::UserOpToNative::SyncPetUnreadMsgState();
        EXPECT_TRUE(peer.WaitForFrame(Host::IsToNativeOp("syncPetUnreadMsgState"), Guard, from).has_value());
        std::vector<std::string> texts;
        for (const auto& frame : peer.Frames())
            if (request(frame)) texts.push_back(frame.Text);
        return texts;
    }
    // Steps the engine `seconds` and returns once the wheel timer has run every tick up to then.
    void AdvanceAndSettle(double seconds) {
        auto probe = std::make_shared<Probe>();
        auto ran = probe->ran.get_future();
        (void)QuenFramework::GlobalWheelTimer::Current().NewTimeout(probe, std::chrono::milliseconds(static_cast<int>(seconds * 1000) - 200));
        engine->RunFor(seconds);
        ASSERT_EQ(ran.wait_for(Guard), std::future_status::ready);
    }

    struct Probe final : QuenFramework::Timer::ITimerTask {
        void Run(QuenFramework::Timer::ITimeout&) override { ran.set_value(); }
        std::promise<void> ran;
    };

    static constexpr int32_t Marker = 999'999;
    int markers = 0;
    QuenTest::WallClockOverride wall;
    QuenTest::LogCapture log;
    Host::HostPeer peer;
    std::unique_ptr<TesselEngine::Engine> engine;
    QuenFramework::BridgeProxy* proxy = nullptr;
    App::AppState savedState = App::AppState::None;
    std::unique_ptr<QuenFramework::Modules::Foundation::UserManager> users;  // also carries the answer markers
    std::vector<std::string> notes;
};

} // namespace GlobalManagerTest
