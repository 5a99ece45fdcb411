// The module's last sends and its unload in the same frame: the teardown (Disconnect, then
// AwaitLinkThreads, as the module's unload runs them) lets every send made before it reach the
// host, in order, whether it still waited for the codec thread or for the host to read.
#include "comm/Bridge/Impl/AndroidBridgeImpl.h"
#include "comm/BridgeProxy.h"
#include "engine/Android/HostActivity.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Timer/HashedWheelTimer.h"
#include "support/Wait.h"
#include "tests/comm/support/NetworkTestSupport.h"
#include "tests/framework/support/LoadedModule.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <future>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace QuenFramework;
using Bridge::BridgeStatus;
using NetworkTest::Guard;
namespace Host = QuenTools::Host;

namespace {

// Letters that gzip cannot shrink much, so that the frames really fill the sockets.
std::string Noise(size_t count, std::mt19937& random) {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<size_t> pick(0, sizeof(Alphabet) - 2);
    std::string text(count, ' ');
    for (auto& letter : text) letter = Alphabet[pick(random)];
    return text;
}

class BridgeProxyTeardown : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        _savedState = App::Current().State();
        App::Current().SetState(App::AppState::AllInitialized);
        _timer->Start();
        peer.Start();
        TesselEngine::Android::HostActivity::Instance().GetIntent().PutExtra("ServerPort", static_cast<int>(peer.Port()));
        proxy = std::make_unique<BridgeProxy>(Bus(), std::make_unique<Bridge::Impl::AndroidBridgeImpl>(*_timer),
                                              std::vector<Bridge::BridgeDataClass>{});
    }
    void TearDown() override {
        if (_hold.has_value()) Log::QuenLogger::UnsubscribeLines(*_hold);
        proxy.reset();
        (void)_timer->StopAsync().wait_for(Guard);
        App::Current().SetState(_savedState);
        LoadedModuleTest::TearDown();
    }

    void ConnectToPeer() {
        proxy->Connect();
        ASSERT_TRUE(peer.WaitForConnection(Guard));
        ASSERT_TRUE(QuenTest::WaitUntil([&] { return proxy->Status() == BridgeStatus::Connected; }, Guard));
    }

    // Holds the thread that logs a line starting with `held` until the main thread logs the
    // teardown's first line, and runs `atTeardown` there and then.
    void HoldUntilTeardown(std::string held, std::function<void()> atTeardown = {}) {
        auto release = std::make_shared<std::promise<void>>();
        std::shared_future<void> released = release->get_future().share();
        _hold = Log::QuenLogger::SubscribeLines(
            [held = std::move(held), released, release, atTeardown = std::move(atTeardown)](Log::LogLevel, const std::string& message) {
                if (message == "BridgeProxy.Disconnect") {
                    if (atTeardown) atTeardown();
                    release->set_value();
                    return;
                }
                if (!held.empty() && message.rfind(held, 0) == 0 && !MainThreadDispatcher::IsMainThread()) released.wait();
            });
    }

    // The module leaves: what its unload does to the link, in the same frame as the sends.
    void Teardown() {
        App::Current().SetState(App::AppState::Unloading);  // the close then unloads nothing
        proxy->Disconnect();
        proxy->AwaitLinkThreads();
    }

    // `requests` host requests with `padBytes` of noise each, and the module's teardown in the
    // same frame: the host reads every one of them, in order, before the link closes.
    void SendThenUnload(int requests, size_t padBytes) {
        std::mt19937 random(7);
        for (int seq = 0; seq < requests; ++seq) proxy->SendCppRequest("lastWords", {{"seq", seq}, {"pad", Noise(padBytes, random)}});
        Teardown();
        EXPECT_TRUE(peer.WaitForDisconnection(Guard));
        std::vector<int> expected(static_cast<size_t>(requests));
        for (int seq = 0; seq < requests; ++seq) expected[static_cast<size_t>(seq)] = seq;
        EXPECT_EQ(SequenceTheHostRead(), expected);
    }

    // The "seq" of every "lastWords" request the host read, in the order it read them.
    [[nodiscard]] std::vector<int> SequenceTheHostRead() const {
        std::vector<int> sequence;
        for (const auto& frame : peer.Frames()) {
            if (!Host::IsRequest("lastWords")(frame)) continue;
            sequence.push_back(frame.Payload.is_object() && frame.Payload.contains("seq") ? frame.Payload["seq"].get<int>() : -1);
        }
        return sequence;
    }

    Host::HostPeer peer;
    std::unique_ptr<BridgeProxy> proxy;

private:
    std::shared_ptr<Timer::HashedWheelTimer> _timer = std::make_shared<Timer::HashedWheelTimer>();
    App::AppState _savedState = App::AppState::None;
    std::optional<TesselEngine::EventToken> _hold;
};

} // namespace

// The codec thread sits on the first of the sends until the teardown has begun.
TEST_F(BridgeProxyTeardown, SendsStillWaitingForTheCodecThreadReachTheHostInOrder) {
    ConnectToPeer();
    HoldUntilTeardown("SendBridgeData, type=1");
    SendThenUnload(40, 16);
}

// Far more than the sockets hold (a few MB on loopback), so the link's own write queue is still
// full when the close is asked for; the host reads nothing until the teardown has begun.
TEST_F(BridgeProxyTeardown, SendsWaitingForAHostSlowToReadReachItInOrder) {
    ConnectToPeer();
    peer.HoldReading(true);
    HoldUntilTeardown({}, [this] { peer.HoldReading(false); });
    SendThenUnload(400, 40'000);
}
