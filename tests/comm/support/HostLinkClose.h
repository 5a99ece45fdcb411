// Ends a test's link to the host peer so that nothing of it reaches a later test. The proxy
// outlives the test's engine, and its close reaches the main thread only after the IO thread
// has logged it: a test that stopped at the log line could leave the close queued for the next
// test's frames, where it would unload the module that test had just connected.
//
//   EXPECT_TRUE(QuenTest::CloseHostLink(*proxy, peer, *engine, Guard));
#pragma once

#include "comm/BridgeProxy.h"
#include "framework/App.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/FrameworkMessageTypes.h"
#include "support/Wait.h"
#include "tools/host_peer/HostPeer.h"

#include <any>
#include <chrono>

namespace QuenTest {

// Whether the bus has delivered the link's Disconnected since it was made.
class LinkClosedSeen final : public QuenFramework::Core::EventMessageHandler {
public:
    LinkClosedSeen() { RegisterEventMessage(QuenFramework::FrameworkMessageTypes::HostConnectionChanged); }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        const auto* status = std::any_cast<QuenFramework::Bridge::BridgeStatus>(&message.Data);
        seen = seen || (status != nullptr && *status == QuenFramework::Bridge::BridgeStatus::Disconnected);
    }
    bool seen = false;
};

// Disconnects and steps frames of no game time until the module has handled the close on the
// main thread. Meanwhile the application counts as leaving, so the close posts its status and
// unloads nothing; its state is then put back. False when the close never came.
[[nodiscard]] inline bool CloseHostLink(QuenFramework::BridgeProxy& proxy, const QuenTools::Host::HostPeer& peer, TesselEngine::Engine& engine,
                                        std::chrono::milliseconds guard) {
    using QuenFramework::App;
    auto& app = App::Current();
    const App::AppState state = app.State();
    app.SetState(App::AppState::Unloading);
    LinkClosedSeen closed;
    proxy.Disconnect();
    const bool done = peer.WaitForDisconnection(guard) && StepUntil(engine, [&] { return closed.seen; }, guard);
    app.SetState(state);
    return done;
}

} // namespace QuenTest
