// The bridge proxy with the real Android bridge against the host peer over loopback: the
// connection events and what they make the module do, the envelope frames as the host reads
// them, the gate from socket to handler, and what the host's malformed frames end in.
#include "comm/Bridge/Impl/AndroidBridgeImpl.h"
#include "comm/Bridge/InvokableDuringInitializing.h"
#include "comm/BridgeProxy.h"
#include "engine/Android/HostActivity.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/FrameworkMessageTypes.h"
#include "tests/framework/support/LoadedModule.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Timer/HashedWheelTimer.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/comm/support/NetworkTestSupport.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Packets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace QuenFramework;
using Bridge::BridgeStatus;
using NetworkTest::Guard;
using Journal = std::vector<std::string>;
namespace Host = QuenTools::Host;

namespace {

// Handlers are plain functions; they run on the main thread only, as does the test.
Journal journal;
bool allOnMainThread = true;

void Record(const std::string& call) {
    allOnMainThread = allOnMainThread && MainThreadDispatcher::IsMainThread();
    journal.push_back(call);
}
void initServerEnv(int32_t result, int32_t value) { Record("initServerEnv(" + std::to_string(result) + ", " + std::to_string(value) + ")"); }
void changeScene(int32_t result, int32_t value) { Record("changeScene(" + std::to_string(result) + ", " + std::to_string(value) + ")"); }
void onGetName(int32_t result, const std::string& name) { Record("onGetName(" + std::to_string(result) + ", " + name + ")"); }

std::vector<Bridge::BridgeDataClass> Table() {
    const std::vector<std::type_index> duringInit{typeid(Bridge::InvokableDuringInitializing)};
    return {
        {"API.FromNative", "InitOperation",
         {Bridge::MethodInfo::Of("initServerEnv", &initServerEnv, duringInit), Bridge::MethodInfo::Of("changeScene", &changeScene)}},
        {"API.CppResponse", "UserResponse", {Bridge::MethodInfo::Of("onGetName", &onGetName)}},
    };
}

// The HostConnectionChanged statuses in the order the bus delivered them.
class StatusRecorder final : public Core::EventMessageHandler {
public:
    StatusRecorder() { RegisterEventMessage(FrameworkMessageTypes::HostConnectionChanged); }
    void HandleEventMessage(const Core::EventMessage& eventMsg) override {
        const auto* status = std::any_cast<BridgeStatus>(&eventMsg.Data);
        statuses.push_back(status != nullptr ? *status : static_cast<BridgeStatus>(-1));
    }
    std::vector<BridgeStatus> statuses;
};

std::string Letters(size_t count) { return std::string(count, 'a'); }

std::string OpText(const std::string& name, const std::string& data) {
    return Host::OutgoingEnvelope{Host::BridgeType::FromNativeOp, name, 0, data}.EnvelopeText();
}

// The envelope with one more key, whose value nests `depth` levels in all (the envelope's own
// object included).
std::string Nested(std::string envelope, int depth) {
    envelope.pop_back();
    return envelope + R"(,"pad":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

class BridgeProxyLoopback : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        _savedState = App::Current().State();
        App::Current().SetState(App::AppState::AllInitialized);
        journal.clear();
        allOnMainThread = true;
        _timer->Start();
        peer.Start();
        SetServerPort(peer.Port());
        proxy = std::make_unique<BridgeProxy>(Bus(), std::make_unique<Bridge::Impl::AndroidBridgeImpl>(*_timer), Table());
        proxy->SetConnectFailedAction([this] {
            ++connectFailures;
            failureOnMainThread = MainThreadDispatcher::IsMainThread();
        });
        recorder = std::make_unique<StatusRecorder>();
    }
    void TearDown() override {
        proxy.reset();
        recorder.reset();
        (void)_timer->StopAsync().wait_for(Guard);
        App::Current().SetState(_savedState);
        LoadedModuleTest::TearDown();
    }

    static void SetServerPort(int port) { TesselEngine::Android::HostActivity::Instance().GetIntent().PutExtra("ServerPort", port); }

    // Steps frames without moving the clock until `done` holds; false when it never does.
    bool StepUntil(const std::function<bool()>& done) { return QuenTest::StepUntil(*engine, done, Guard); }

    [[nodiscard]] size_t LineCount(const std::string& line) const {
        const auto messages = log.Messages();
        return static_cast<size_t>(std::count(messages.begin(), messages.end(), line));
    }
    // Waits for a line logged on another thread, without stepping the engine.
    bool WaitForLine(const std::string& line, size_t times = 1) const {
        return QuenTest::WaitUntil([&] { return LineCount(line) >= times; }, Guard);
    }

    // The drop unloaded the module: the engine's unload runs the teardown, then the module
    // loads again in this process, as the host would open it again.
    void ReloadAfterTeardown() {
        ASSERT_TRUE(StepUntil([&] { return App::Current().State() == App::AppState::Unloaded; }));
        Main::Load();
        recorder = std::make_unique<StatusRecorder>();  // teardown emptied the bus
    }

    void ConnectToPeer() {
        const size_t connected = LineCount("BridgeProxy.OnBridgeConnected");
        const size_t accepted = peer.ConnectionCount();
        proxy->Connect();
        ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeConnected", connected + 1));
        ASSERT_TRUE(peer.WaitForConnection(Guard, accepted + 1));
        ASSERT_TRUE(StepUntil([&] { return !recorder->statuses.empty() && recorder->statuses.back() == BridgeStatus::Connected; }));
    }

    // Everything the peer sent before this call has been decoded and its handler call queued
    // once it returns: the codec loop is first-in first-out and logs the unknown name last.
    void SyncReceived() {
        const std::string line = "Unregistered api response handler: onSentinel";
        const size_t before = LineCount(line);
        peer.SendCppResponse("onSentinel", 0, "{}");
        ASSERT_TRUE(WaitForLine(line, before + 1));
        engine->Step(0);
    }

    [[nodiscard]] size_t ErrorCount() const {
        const auto lines = log.Lines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.level == Log::LogLevel::Error; }));
    }

    QuenTest::LogCapture log;
    Host::HostPeer peer;
    std::unique_ptr<BridgeProxy> proxy;
    std::unique_ptr<StatusRecorder> recorder;
    int connectFailures = 0;
    bool failureOnMainThread = false;

private:
    std::shared_ptr<Timer::HashedWheelTimer> _timer = std::make_shared<Timer::HashedWheelTimer>();
    App::AppState _savedState = App::AppState::None;
};

} // namespace

TEST_F(BridgeProxyLoopback, ConnectingTwiceMakesOneAttempt) {
    proxy->Connect();
    proxy->Connect();
    EXPECT_EQ(recorder->statuses, std::vector{BridgeStatus::Connecting}) << "posted on the main thread, delivered at once";
    ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeConnected"));
    ASSERT_TRUE(peer.WaitForConnection(Guard));
    ASSERT_TRUE(StepUntil([&] { return recorder->statuses.size() == 2; }));
    SyncReceived();

    EXPECT_EQ(recorder->statuses, (std::vector{BridgeStatus::Connecting, BridgeStatus::Connected}));
    EXPECT_EQ(proxy->Status(), BridgeStatus::Connected);
    EXPECT_EQ(peer.ConnectionCount(), 1u);
    EXPECT_EQ(LineCount("BridgeProxy.Connect"), 2u);
    EXPECT_EQ(LineCount("AndroidBridgeImpl.Connect, port=" + std::to_string(peer.Port())), 1u);

    proxy->Connect();  // while Connected: only the line
    EXPECT_EQ(LineCount("BridgeProxy.Connect"), 3u);
    EXPECT_EQ(recorder->statuses.size(), 2u);
}

// The attempt is not cancelled: it completes and posts Connected.
// Teardown disconnects while an attempt may still be under way: the attempt is aborted, so no
// link stays open after the module unloaded.
TEST_F(BridgeProxyLoopback, DisconnectWhileConnectingAbortsTheAttempt) {
    App::Current().SetState(App::AppState::Unloading);
    // Holds the IO loop after the socket connected but before the bridge hears of it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const auto hold = Log::QuenLogger::SubscribeLines([released](Log::LogLevel, const std::string& message) {
        if (message.rfind("OnHostConnected, remote=", 0) == 0) released.wait();
    });
    proxy->Connect();
    ASSERT_TRUE(peer.WaitForConnection(Guard));
    ASSERT_TRUE(WaitForLine("OnHostConnected, remote=127.0.0.1:" + std::to_string(peer.Port())));
    EXPECT_EQ(proxy->Status(), BridgeStatus::Connecting);
    proxy->Disconnect();
    release.set_value();
    Log::QuenLogger::UnsubscribeLines(hold);

    ASSERT_TRUE(peer.WaitForDisconnection(Guard));
    ASSERT_TRUE(StepUntil([&] { return proxy->Status() == BridgeStatus::Disconnected && !recorder->statuses.empty() &&
                                       recorder->statuses.back() == BridgeStatus::Disconnected; }));
    EXPECT_TRUE(log.Contains("AndroidBridgeImpl.Disconnect"));
    EXPECT_FALSE(peer.IsConnected());
    EXPECT_EQ(App::Current().State(), App::AppState::Unloading);
}

// A refusal and a time-out look the same to the proxy: the failure action on the main thread, no
// post, Disconnected again, and the next attempt starts afresh.
TEST_F(BridgeProxyLoopback, FailedOrTimedOutConnectRunsTheConnectFailedAction) {
    NetworkTest::SilentListener silent;
    const NetworkTest::RefusingPort refusing;
    struct Case {
        const char* name;
        int port;
        bool timesOut;
    };
    const Case cases[] = {
        {"nothing listening", refusing.Port(), false},
        {"a listener that never accepts", silent.Port(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connectFailures = 0;
        failureOnMainThread = false;
        recorder->statuses.clear();
        SetServerPort(c.port);
        const double start = engine->UnscaledTimeSeconds();
        proxy->Connect();
        if (c.timesOut) {
            engine->RunFor(4.9, 0.1);
            EXPECT_EQ(connectFailures, 0);
            EXPECT_EQ(proxy->Status(), BridgeStatus::Connecting);
            // The attempt's 5 s start when the IO loop takes it up, so step the clock on until it ends.
            (void)QuenTest::AdvanceUntil(*engine, [&] { return connectFailures > 0; }, 0.1, Guard);
            EXPECT_GE(engine->UnscaledTimeSeconds() - start, 5.0);
            EXPECT_TRUE(log.Contains("AsyncTcpClient connect timeout: -> [127.0.0.1:" + std::to_string(c.port) + "]"));
        }
        ASSERT_TRUE(StepUntil([&] { return connectFailures > 0; }));
        engine->RunFrames(3, 0);
        EXPECT_EQ(connectFailures, 1);
        EXPECT_TRUE(failureOnMainThread);
        EXPECT_EQ(recorder->statuses, std::vector{BridgeStatus::Connecting});
        EXPECT_EQ(proxy->Status(), BridgeStatus::Disconnected);
    }
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);

    SetServerPort(peer.Port());
    ConnectToPeer();
    EXPECT_EQ(connectFailures, 1);
}

// The host closing the link ends the module's load, unless the module is already leaving.
TEST_F(BridgeProxyLoopback, ADroppedLinkPostsDisconnectedAndUnloadsOnce) {
    struct Case {
        App::AppState state;
        bool unloads;
    };
    const Case cases[] = {
        {App::AppState::AllInitialized, true},
        {App::AppState::BridgeInitialized, true},
        {App::AppState::Unloading, false},
        {App::AppState::Unloaded, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        App::Current().SetState(App::AppState::AllInitialized);
        ConnectToPeer();
        App::Current().SetState(c.state);
        log.Clear();
        recorder->statuses.clear();

        peer.Close();
        ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeDisconnected"));
        ASSERT_TRUE(StepUntil([&] { return !recorder->statuses.empty(); }));
        engine->Step(0);

        EXPECT_EQ(recorder->statuses, std::vector{BridgeStatus::Disconnected});
        EXPECT_EQ(proxy->Status(), BridgeStatus::Disconnected);
        EXPECT_EQ(LineCount("App.Unload"), c.unloads ? 1u : 0u);
        EXPECT_TRUE(log.Contains("Receive Error, receivedBytes=0"));
        if (!c.unloads) {
            EXPECT_EQ(App::Current().State(), c.state);
            continue;
        }
        ReloadAfterTeardown();
    }
}

TEST_F(BridgeProxyLoopback, SendsEnvelopesTheHostReadsByteForByte) {
    log.Clear();
    proxy->SendCppRequest("getName");  // not connected yet: dropped without a trace
    EXPECT_EQ(log.Lines().size(), 0u);
    ConnectToPeer();

    struct Case {
        const char* name;
        std::function<void()> send;
        std::string header;  // length field, packet type, bridge type, text flag, text length
        std::string text;
    };
    const Case cases[] = {
        {"request without parameters", [&] { proxy->SendCppRequest("getName"); }, "26 00 03 01 00 00 00 00 1E 00",
         R"({"func":"getName","json":"{}"})"},
        {"request with an empty dictionary", [&] { proxy->SendCppRequest("getName", Bridge::Json::object()); },
         "26 00 03 01 00 00 00 00 1E 00", R"({"func":"getName","json":"{}"})"},
        {"request parameters in the order added", [&] { proxy->SendCppRequest("harvestVegetables", {{"_farmID", 1}, {"_landID", 2}}); },
         "4B 00 03 01 00 00 00 00 43 00", R"({"func":"harvestVegetables","json":"{\"_farmID\":1,\"_landID\":2}"})"},
        {"operation", [&] { proxy->SendToNativeOp("OpenBuyGolds"); }, "2E 00 03 04 00 00 00 00 26 00",
         R"({"op_name":"OpenBuyGolds","data":"{}"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = peer.FrameCount();
        c.send();
        const auto frame = peer.WaitForFrame(Host::IsPacket(Host::PacketType::BridgeData), Guard, from);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(Host::ToHex(frame->Raw), c.header + " " + Host::ToHex(Host::Bytes(c.text.begin(), c.text.end())));
        EXPECT_EQ(frame->Error, "");
    }
    EXPECT_EQ(peer.FrameCount(), std::size(cases)) << "the request sent before the link was up never left";
}

// The wire carries the session; the log line never does, not even inside the escaped inner text.
TEST_F(BridgeProxyLoopback, SendLogLineMasksTheSession) {
    ConnectToPeer();
    proxy->SendCppRequest("login", {{"session_id", "secret-1"}, {"user", {{"_session", "secret-2"}, {"name", "Mia"}}}});
    proxy->SendToNativeOp("report", {{"_session", "secret-3"}});
    const auto request = peer.WaitForFrame(Host::IsRequest("login"), Guard);
    const auto op = peer.WaitForFrame(Host::IsToNativeOp("report"), Guard);
    ASSERT_TRUE(request.has_value());
    ASSERT_TRUE(op.has_value());
    EXPECT_EQ(request->Text, R"({"func":"login","json":"{\"session_id\":\"secret-1\",\"user\":{\"_session\":\"secret-2\",\"name\":\"Mia\"}}"})");
    EXPECT_EQ(op->Text, R"({"op_name":"report","data":"{\"_session\":\"secret-3\"}"})");

    EXPECT_TRUE(log.Contains(R"(SendBridgeData, type=1, data={"func":"login","json":"{\"session_id\":\"***\",\"user\":{\"_session\":\"***\",\"name\":\"Mia\"}}"})"));
    EXPECT_TRUE(log.Contains(R"(SendBridgeData, type=4, data={"op_name":"report","data":"{\"_session\":\"***\"}"})"));
    for (const auto& message : log.Messages()) EXPECT_EQ(message.find("secret"), std::string::npos) << message;
}

// From the host's socket to the handler: the start-up operation passes before AllInitialized,
// the rest is intercepted, and while unloading nothing runs and the gate says nothing.
TEST_F(BridgeProxyLoopback, GateDecidesOnTheMainThreadWhatReachesAHandler) {
    ConnectToPeer();
    struct Case {
        App::AppState state;
        Journal calls;
        size_t interceptions;
    };
    const Case cases[] = {
        {App::AppState::BridgeInitialized, {"initServerEnv(0, 1)"}, 2},
        {App::AppState::AllInitialized, {"initServerEnv(0, 1)", "changeScene(0, 2)", "onGetName(3, Mia)"}, 0},
        {App::AppState::Unloading, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        journal.clear();
        log.Clear();
        App::Current().SetState(c.state);
        peer.SendFromNativeOp("initServerEnv", 0, "1");
        peer.SendFromNativeOp("changeScene", 0, "2");
        peer.SendCppResponse("onGetName", 3, "\"Mia\"");
        SyncReceived();
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(LineCount("Uninitialized, packet interception"), c.interceptions);
    }
    EXPECT_TRUE(allOnMainThread);
    EXPECT_EQ(proxy->Status(), BridgeStatus::Connected);
}

TEST_F(BridgeProxyLoopback, PayloadThatDoesNotDecodeIsLoggedAndCallsNothing) {
    ConnectToPeer();
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"letters for an integer operation", [&] { peer.SendFromNativeOp("initServerEnv", 0, "abc"); }},
        {"an object for a text answer", [&] { peer.SendCppResponse("onGetName", 0, "{}"); }},
        {"a text answer that is no JSON", [&] { peer.SendCppResponse("onGetName", 0, "Mia"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t errors = ErrorCount();
        c.send();
        SyncReceived();
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(ErrorCount(), errors + 2) << "the payload's error and the sentinel's";
    }
    EXPECT_EQ(proxy->Status(), BridgeStatus::Connected);
}

// Envelope texts of 2730 UTF-16 code units and more travel gzipped, in both directions.
TEST_F(BridgeProxyLoopback, CompressesFromTheThresholdBothWays) {
    ConnectToPeer();
    const size_t requestBase = std::string(R"({"func":"f","json":"{\"t\":\"\"}"})").size();
    const size_t answerBase = Host::OutgoingEnvelope{Host::BridgeType::CppResponse, "onGetName", 0, "\"\""}.EnvelopeText().size();
    struct Case {
        size_t envelopeLength;
        uint8_t flag;
    };
    for (const Case c : {Case{2729, 0}, Case{2730, 1}}) {
        SCOPED_TRACE(c.envelopeLength);
        const std::string out = Letters(c.envelopeLength - requestBase);
        const size_t from = peer.FrameCount();
        proxy->SendCppRequest("f", {{"t", out}});
        const auto frame = peer.WaitForFrame(Host::IsRequest("f"), Guard, from);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->Text.size(), c.envelopeLength);
        EXPECT_EQ(frame->TextFlag, c.flag);
        EXPECT_EQ(frame->Payload, (Host::Json{{"t", out}}));

        journal.clear();
        const std::string in = Letters(c.envelopeLength - answerBase);
        const Host::OutgoingEnvelope answer{Host::BridgeType::CppResponse, "onGetName", 0, "\"" + in + "\""};
        ASSERT_EQ(answer.EnvelopeText().size(), c.envelopeLength);
        peer.SendEnvelope(answer);
        SyncReceived();
        EXPECT_EQ(journal, Journal{"onGetName(0, " + in + ")"});
    }
}

// What the host's malformed frames end in, seen from the proxy: an unknown packet is skipped
// and the link lives on; a frame that cannot be read ends the link, and so the load.
TEST_F(BridgeProxyLoopback, SurvivesTheHostsMalformedFramesAsSpecified) {
    const Host::Bytes op = Host::HostFrame(Host::BridgeDataPacket(3, OpText("initServerEnv", "7"), Host::TextCompression::Plain));
    struct Case {
        const char* name;
        std::function<void()> send;
        bool drops;
        Journal calls;
        std::string line;
    };
    const Case cases[] = {
        {"unknown packet type", [&] { peer.SendTogether({Host::HostFrame(Host::TypePacket(9)), op}); }, false, {"initServerEnv(0, 7)"},
         "Recv unknown packet, packetType=9, payloadLength=0"},
        {"oversize length", [&] { peer.SendOversizeLength(0xFFFE); }, true, {}, "TCP stream buffer is invalid, packet is too large, length=65534"},
        {"bad gzip", [&] { peer.SendBadGzip(Host::BridgeType::FromNativeOp); }, true, {}, ""},
        {"close in mid-frame", [&] { peer.CloseMidFrame(op, 5); }, true, {}, "Receive Error, receivedBytes=0"},
        // Nesting: refused past the limit before any tree is built, like any envelope that does
        // not decode; at the limit, in a key nobody reads, the envelope still works.
        {"envelope nested at the limit", [&] { peer.SendBridgeData(3, Nested(OpText("initServerEnv", "7"), 128)); }, false,
         {"initServerEnv(0, 7)"}, ""},
        {"envelope nested too deep", [&] { peer.SendBridgeData(3, Nested(OpText("initServerEnv", "7"), 129)); }, false, {},
         "QuenFramework::InvalidDataException: Envelope refused: JSON text nests deeper than 128 levels"},
        {"payload nested too deep", [&] { peer.SendCppResponse("onGetName", 0, std::string(129, '[') + std::string(129, ']')); }, false, {},
         "Payload refused: JSON text nests deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::Current().SetState(App::AppState::AllInitialized);
        if (proxy->Status() != BridgeStatus::Connected) ConnectToPeer();
        journal.clear();
        log.Clear();
        recorder->statuses.clear();

        c.send();
        if (c.drops) {
            ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeDisconnected"));
            ASSERT_TRUE(StepUntil([&] { return !recorder->statuses.empty(); }));
            engine->Step(0);
            EXPECT_EQ(recorder->statuses, std::vector{BridgeStatus::Disconnected});
            EXPECT_EQ(LineCount("App.Unload"), 1u);
            ReloadAfterTeardown();
        } else {
            SyncReceived();
            EXPECT_TRUE(recorder->statuses.empty());
            EXPECT_EQ(proxy->Status(), BridgeStatus::Connected);
        }
        EXPECT_EQ(journal, c.calls);
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
            continue;
        }
        if (!c.calls.empty()) continue;
        const auto messages = log.Messages();
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const auto& m) { return m.rfind("Receive Error, exception=", 0) == 0; }));
    }
}

// A host that sends faster than the codec thread decodes is held back by TCP, not by the module's
// memory: while the codec thread is busy the link stops reading once about MaxQueuedBytes wait,
// and once it catches up every envelope is decoded, none dropped, and the link reads on. The
// heartbeat goes on meanwhile.
TEST_F(BridgeProxyLoopback, AHostAheadOfTheCodecThreadIsHeldBackAndNothingIsLost) {
    ConnectToPeer();
    // Holds the codec thread at the first envelope it logs.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const auto hold = Log::QuenLogger::SubscribeLines([released](Log::LogLevel, const std::string& message) {
        if (message.rfind("OnBridgeDataReceived, type=3", 0) == 0) released.wait();
    });
    // Plain texts near the largest a frame holds: one read of the link completes at most one of
    // them, so the link stops within one text of the limit.
    constexpr int Frames = 150;
    constexpr size_t TextBytes = 60'000;
    std::string text = OpText("initServerEnv", "7");
    text.pop_back();
    text += R"(,"pad":")" + std::string(TextBytes, 'p') + "\"}";
    const auto frame = Host::HostFrame(Host::BridgeDataPacket(3, text, Host::TextCompression::Plain));
    for (int i = 0; i < Frames; ++i) peer.SendRaw(frame);
    peer.SendEcho(42);

    ASSERT_TRUE(QuenTest::WaitUntil([&] { return proxy->HoldsBackHost(); }, Guard)) << "the link never stopped reading";
    // The text that crossed the limit, perhaps one more in the same read, then nothing.
    EXPECT_LE(proxy->QueuedBytes(), BridgeProxy::MaxQueuedBytes + 2 * static_cast<int64_t>(text.size()));
    EXPECT_LT(proxy->QueuedBytes(), Frames * static_cast<int64_t>(text.size()) / 2);
    EXPECT_FALSE(peer.WaitForFrame(Host::IsPacket(Host::PacketType::EchoReply), std::chrono::milliseconds(0)).has_value())
        << "the echo behind the envelopes was read while the codec thread was behind";
    // The link only stops reading: its heartbeat still goes out.
    engine->RunFor(60.2, 0.1);
    EXPECT_TRUE(peer.WaitForFrame(Host::IsPacket(Host::PacketType::Alive), Guard).has_value()) << "no heartbeat while the host was held back";
    EXPECT_TRUE(proxy->HoldsBackHost());

    release.set_value();
    Log::QuenLogger::UnsubscribeLines(hold);
    EXPECT_TRUE(peer.WaitForFrame(Host::IsPacket(Host::PacketType::EchoReply), Guard).has_value()) << "the link never read on";
    SyncReceived();
    EXPECT_EQ(journal.size(), static_cast<size_t>(Frames)) << "every envelope decoded and its handler called";
    EXPECT_EQ(proxy->QueuedBytes(), 0);
    EXPECT_FALSE(proxy->HoldsBackHost());
}
