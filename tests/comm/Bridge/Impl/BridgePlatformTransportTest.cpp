// The platform bridges: Android connects to the port of the host activity's launch intent and
// carries BridgeData both ways; iOS and the editor connect to nothing.
#include "comm/Bridge/Impl/AndroidBridgeImpl.h"
#include "comm/Bridge/Impl/IOSBridgeImpl.h"
#include "comm/Bridge/Impl/TesselEditorBridgeImpl.h"
#include "engine/Engine.h"
#include "framework/Timer/HashedWheelTimer.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/comm/support/NetworkTestSupport.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

using namespace QuenFramework;
using namespace QuenFramework::Bridge;
using NetworkTest::Guard;
namespace Host = QuenTools::Host;

namespace {

// Leaves the platform at its default, which Connect accepts as Android;
// AndroidNeedsTheAndroidRuntime has to set Editor to be refused.
TesselEngine::LaunchSettings AndroidWithExtras(std::map<std::string, int> extras) {
    TesselEngine::LaunchSettings settings;
    settings.androidIntentIntExtras = std::move(extras);
    return settings;
}

// The handlers hold references to events, data and mutex, so these must outlive the subscriptions.
// The Android tests declare them before the bridge, which is therefore destroyed first; the iOS
// and editor loop clears the events by hand instead.
void Record(BasePlatformBridge& bridge, NetworkTest::EventLog& events, std::vector<std::pair<int, std::string>>& data, std::mutex& mutex) {
    bridge.BridgeFailure.Subscribe([&](const Network::IPEndPoint& remote) { events.Add("failure " + remote.ToString()); });
    bridge.BridgeConnected.Subscribe([&] { events.Add("connected"); });
    bridge.BridgeDisconnected.Subscribe([&] { events.Add("disconnected"); });
    bridge.BridgeDataReceived.Subscribe([&](int type, const std::string& text) {
        {
            // The pair is stored before "data" is added below, so a test that has waited for
            // "data" finds it in place. The lock ends with the inner block and is not held while
            // the event is added.
            std::lock_guard lock(mutex);
            data.emplace_back(type, text);
        }
        events.Add("data");
    });
}

// Declared before the bridge in each test that uses both, because the bridge is built from a
// reference to the wheel and must go first. The destructor waits for the stop, but no longer than
// Guard.
struct WheelTimer final {
    WheelTimer() { wheel->Start(); }
    ~WheelTimer() { (void)wheel->StopAsync().wait_for(Guard); }
    std::shared_ptr<QuenFramework::Timer::HashedWheelTimer> wheel = std::make_shared<QuenFramework::Timer::HashedWheelTimer>();
};

} // namespace

TEST(BridgePlatformTransport, AndroidTalksToTheHostOnTheLaunchPort) {
    Host::HostPeer peer;
    peer.Start();
    // The peer has to be started first, since its port goes into the launch extras.
    TesselEngine::Engine engine(AndroidWithExtras({{"ServerPort", peer.Port()}}));
    QuenTest::LogCapture log;
    WheelTimer timer;
    NetworkTest::EventLog events;
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> data;
    Impl::AndroidBridgeImpl bridge(*timer.wheel);
    Record(bridge, events, data, mutex);
    EXPECT_EQ(bridge.Status(), BridgeStatus::Disconnected);

    bridge.SetStatus(BridgeStatus::Connecting);
    bridge.Connect();
    ASSERT_TRUE(events.WaitFor("connected"));
    // Read straight after the event, so the bridge must have set its status before it raises
    // BridgeConnected.
    EXPECT_EQ(bridge.Status(), BridgeStatus::Connected);
    EXPECT_TRUE(log.Contains("AndroidBridgeImpl.Connect, port=" + std::to_string(peer.Port())));

    bridge.SendBridgeData(1, R"({"func":"getName","json":"{}"})");
    const auto request = peer.WaitForFrame(Host::IsRequest("getName"), Guard);
    ASSERT_TRUE(request.has_value());
    // 23 characters are the first eight bytes in hex with spaces between them. 26 00 is the length
    // 38, low byte first: 1 packet type, 4 bridge type, 1 text flag, 2 text length and 30
    // characters of text. Then come packet type 3, bridge type 1 in four bytes and flag 0 for
    // plain text.
    EXPECT_EQ(Host::ToHex(request->Raw).substr(0, 23), "26 00 03 01 00 00 00 00");

    peer.SendCppResponse("onGetName", 0, "\"Mia\"");
    ASSERT_TRUE(events.WaitFor("data"));
    {
        std::lock_guard lock(mutex);
        // A response arrives as type 2 with its envelope text whole; the bridge does not unpack
        // it.
        EXPECT_EQ(data.back().first, 2);
        EXPECT_EQ(data.back().second, R"({"result":0,"func":"onGetName","json":"\"Mia\""})");
    }

    bridge.Disconnect();
    ASSERT_TRUE(events.WaitFor("disconnected"));
    EXPECT_EQ(bridge.Status(), BridgeStatus::Disconnected);
    EXPECT_TRUE(log.Contains("AndroidBridgeImpl.Disconnect"));
    // The host must have seen the first link end before the second begins.
    ASSERT_TRUE(peer.WaitForDisconnection(Guard));

    // The same bridge connects again, reading the intent afresh.
    bridge.Connect();
    // The log still holds the first "connected", so the wait is for a count of two.
    ASSERT_TRUE(events.WaitFor("connected", 2));
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"connected", "data", "disconnected", "connected"}));
}

// A missing "ServerPort" extra is read as port 0. Connect does not throw for it; the attempt ends
// in an ordinary failure event and the status falls back to Disconnected.
TEST(BridgePlatformTransport, AndroidWithoutAPortFailsOnPortZero) {
    TesselEngine::Engine engine(AndroidWithExtras({}));
    WheelTimer timer;
    NetworkTest::EventLog events;
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> data;
    Impl::AndroidBridgeImpl bridge(*timer.wheel);
    Record(bridge, events, data, mutex);
    bridge.SetStatus(BridgeStatus::Connecting);
    bridge.Connect();
    ASSERT_TRUE(events.WaitFor("failure 127.0.0.1:0"));
    EXPECT_EQ(bridge.Status(), BridgeStatus::Disconnected);
}

// The transport reports a time-out apart from a refusal, but the platform bridge passes both on as
// BridgeFailure.
TEST(BridgePlatformTransport, AndroidTimeOutIsAFailureToTheProxy) {
    NetworkTest::SilentListener silent;
    TesselEngine::Engine engine(AndroidWithExtras({{"ServerPort", silent.Port()}}));
    WheelTimer timer;
    NetworkTest::EventLog events;
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> data;
    Impl::AndroidBridgeImpl bridge(*timer.wheel);
    Record(bridge, events, data, mutex);
    bridge.SetStatus(BridgeStatus::Connecting);
    bridge.Connect();
    // The attempt starts on the IO loop whenever it gets there; step until its time-out comes.
    const std::string failure = "failure 127.0.0.1:" + std::to_string(silent.Port());
    ASSERT_TRUE(QuenTest::AdvanceUntil(engine, [&] { return events.Count(failure) > 0; }, 0.1, Guard));
    // Exactly one event, so the time-out is not followed by a second failure for the same attempt.
    ASSERT_EQ(events.Count(failure), 1u);
    // The clock is a sum of 0.1 s steps, which lands a hair below 5 at the fiftieth.
    EXPECT_GE(engine.UnscaledTimeSeconds(), 5.0 - 1e-6);
    EXPECT_EQ(bridge.Status(), BridgeStatus::Disconnected);
}

// The platform check throws out of Connect itself, to the caller, and does not go through
// BridgeFailure.
TEST(BridgePlatformTransport, AndroidNeedsTheAndroidRuntime) {
    TesselEngine::LaunchSettings settings;
    settings.platform = TesselEngine::RuntimePlatform::Editor;
    TesselEngine::Engine engine(settings);
    WheelTimer timer;
    Impl::AndroidBridgeImpl bridge(*timer.wheel);
    EXPECT_THROW(bridge.Connect(), std::logic_error);
}

TEST(BridgePlatformTransport, IOSAndEditorStayConnectingAndSendNothing) {
    Host::HostPeer peer;
    peer.Start();
    // The extras name a port where a host really listens, so a bridge that did try to connect
    // would show up in the peer's connection count.
    TesselEngine::Engine engine(AndroidWithExtras({{"ServerPort", peer.Port()}}));
    WheelTimer timer;
    Impl::IOSBridgeImpl ios;
    Impl::TesselEditorBridgeImpl editor(*timer.wheel);
    // The casts give both list elements one pointer type, which the braced list needs to be
    // deduced.
    for (BasePlatformBridge* bridge : {static_cast<BasePlatformBridge*>(&ios), static_cast<BasePlatformBridge*>(&editor)}) {
        NetworkTest::EventLog events;
        std::mutex mutex;
        std::vector<std::pair<int, std::string>> data;
        Record(*bridge, events, data, mutex);
        EXPECT_EQ(bridge->Status(), BridgeStatus::Disconnected);
        bridge->SetStatus(BridgeStatus::Connecting);
        bridge->Connect();
        bridge->SendBridgeData(1, "{}");
        bridge->Disconnect();
        // Even Disconnect leaves the status as the test set it.
        EXPECT_EQ(bridge->Status(), BridgeStatus::Connecting);
        EXPECT_TRUE(events.Events().empty());
        // Both bridges outlive this loop body, while the handlers refer to events, data and mutex
        // declared inside it. Without the clearing they would be left with dangling references.
        bridge->BridgeFailure.Clear();
        bridge->BridgeConnected.Clear();
        bridge->BridgeDisconnected.Clear();
        bridge->BridgeDataReceived.Clear();
    }
    EXPECT_EQ(peer.ConnectionCount(), 0u);
}
