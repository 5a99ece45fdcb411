// An engine on the virtual clock and a web peer on loopback, for the engine's web requests.
#pragma once

#include "engine/Engine.h"
#include "engine/Web/WebRequest.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "support/Wait.h"
#include "tools/web_peer/WebPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace WebRequestTest {

using namespace std::chrono_literals;

constexpr auto PeerWait = 10s;

class WebRequestFixture : public ::testing::Test {
protected:
    WebRequestFixture() { peer.Start(); }

    [[nodiscard]] std::string Url(const std::string& path) const { return peer.BaseUrl() + path; }

    // Steps frames that move no game time until the condition holds; false past the guard.
    bool StepUntil(const std::function<bool()>& condition) { return QuenTest::StepUntil(engine, condition); }

    // Steps frames until the peer parks count answers for the path.
    bool StepUntilHeld(const std::string& path, std::size_t count) {
        return StepUntil([&] { return peer.WaitUntilHeld(path, count, std::chrono::milliseconds(0)); });
    }

    // Sends, counts completions, and steps until the completion was raised.
    struct Sent {
        std::shared_ptr<TesselEngine::WebRequestAsyncOperation> operation;
        std::shared_ptr<int> completions = std::make_shared<int>(0);
    };
    Sent Send(const std::shared_ptr<TesselEngine::WebRequest>& request) {
        Sent sent{request->SendWebRequest()};
        sent.operation->completed().Subscribe([count = sent.completions](TesselEngine::WebRequestAsyncOperation&) { ++*count; });
        return sent;
    }
    Sent SendAndWait(const std::shared_ptr<TesselEngine::WebRequest>& request) {
        Sent sent = Send(request);
        EXPECT_TRUE(StepUntil([&] { return *sent.completions > 0; })) << "no completion within the guard";
        return sent;
    }

    QuenTools::Web::WebPeer peer;  // outlives the engine, whose connections close first
    std::optional<TesselEngine::Engine> engineSlot{std::in_place};  // a test may shut it down
    TesselEngine::Engine& engine = *engineSlot;
};

} // namespace WebRequestTest
