// A loaded module whose host handlers are driven by the host peer over a loopback link, through
// the module's own bridge proxy: a test sends the host's envelopes and goes on once the module
// has handled them. Feature managers that are not in the module yet are played by FeatureManagers.
#pragma once

#include "comm/BridgeProxy.h"
#include "comm/CommServices.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/GlobalManagerCenter.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/comm/support/FeatureManagers.h"
#include "tests/comm/support/HostMarker.h"
#include "tests/comm/support/HostLinkClose.h"
#include "tests/framework/support/LoadedModule.h"
#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace QuenTest {

// Every message of the ids it listens to, in delivery order.
class EventLog final : public QuenFramework::Core::EventMessageHandler {
public:
    EventLog(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.push_back(message); }

    [[nodiscard]] std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& message : messages) ids.push_back(message.Type);
        return ids;
    }

    std::vector<QuenFramework::Core::EventMessage> messages;
};

// The host's envelopes as the host peer writes them; an absent payload is a JSON null.
inline std::string OpText(const std::string& name, std::optional<std::string> data, int result = 0) {
    if (data) return QuenTools::Host::FromNativeOpText(name, result, *data);
    return QuenTools::Host::DumpCompact({{"op_name", name}, {"result", result}, {"data", nullptr}});
}

inline std::string AnswerText(const std::string& func, std::optional<std::string> json, int result = 0) {
    if (json) return QuenTools::Host::CppResponseText(result, func, *json);
    return QuenTools::Host::DumpCompact({{"result", result}, {"func", func}, {"json", nullptr}});
}

class HostHandlerTest : public ::testing::Test {
protected:
    using App = QuenFramework::App;
    using MasterManager = QuenFramework::Modules::Foundation::MasterManager;

    // A broken link is the only thing that ever waits this long.
    static constexpr auto LinkGuard = std::chrono::seconds(30);

    // The host's script, in place before the module connects; none unless a test sets one.
    [[nodiscard]] virtual QuenTools::Host::Scenario HostScenario() const { return {}; }

    void SetUp() override {
        peer.SetScenario(HostScenario());
        peer.Start();
        TesselEngine::LaunchSettings settings;
        settings.androidIntentIntExtras = {{"ServerPort", peer.Port()}};
        engine = std::make_unique<TesselEngine::Engine>(settings);
        if (App::CoreServiceProvider() == nullptr && App::Current().State() == App::AppState::None) QuenFramework::InstallCommServices();
        LoadModule();
        features.Register();
        _proxy = App::Current().BridgeProxy();
        // A process that loaded the module without the comm layer's services: the same proxy,
        // made the way start-up makes it.
        if (_proxy == nullptr) {
            _ownProxy = std::make_unique<QuenFramework::BridgeProxy>(*App::Current().EventBus());
            _proxy = _ownProxy.get();
        }
        _proxy->Connect();
        ASSERT_TRUE(peer.WaitForConnection(LinkGuard));
        ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeConnected"));

        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        const bool registered = std::any_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); });
        if (!registered) QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        _savedState = App::Current().State();
        App::Current().SetState(App::AppState::Initializing);
    }
    void TearDown() override {
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        if (_proxy != nullptr) {
            App::Current().SetState(_savedState);
            if (_proxy->Status() == QuenFramework::Bridge::BridgeStatus::Connected) {
                EXPECT_TRUE(QuenTest::CloseHostLink(*_proxy, peer, *engine, LinkGuard));
            }
        }
        _ownProxy.reset();
        QuenFramework::PlayerLoopHooker::Unload();
        App::Current().EventBus()->UnregisterAll();
        engine.reset();
    }

    [[nodiscard]] static QuenFramework::EventBus& Bus() { return *App::Current().EventBus(); }
    // The module's end of the link.
    [[nodiscard]] QuenFramework::BridgeProxy& Proxy() const { return *_proxy; }

    // Sends the text as the host's bridge data of that type and returns once the module has
    // handled it; false when it never did (the failure is reported too). A text that is no
    // envelope is logged by the codec loop and handled as far as that.
    bool Receive(int type, const std::string& text) {
        peer.SendBridgeData(type, text);
        return Settle();
    }
    // The host's operation or answer, written by the host peer, handled once these return.
    void Op(const std::string& name, std::optional<std::string> data, int result = 0) {
        if (!data) {
            Receive(3, OpText(name, std::nullopt, result));
            return;
        }
        peer.SendFromNativeOp(name, result, QuenTools::Host::Json(*data));
        Settle();
    }
    void Answer(const std::string& func, std::optional<std::string> json, int result = 0) {
        if (!json) {
            Receive(2, AnswerText(func, std::nullopt, result));
            return;
        }
        peer.SendCppResponse(func, result, QuenTools::Host::Json(*json));
        Settle();
    }

    // Sends a marker behind what the host sent so far and steps the engine, without moving the
    // clock, until its call ran: every earlier envelope's handler has run by then.
    bool Settle() {
        peer.SendBridgeData(HostMarker::BridgeType, _marker.Next());
        const bool handled = PumpUntil([this] { return _marker.LastHandled(); });
        EXPECT_TRUE(handled) << "the host's envelopes were not handled";
        return handled;
    }
    // Steps the engine without moving the clock until `done` holds; false when it never does.
    bool PumpUntil(const std::function<bool()>& done) { return QuenTest::StepUntil(*engine, done, LinkGuard); }

    // Waits for a line logged on another thread, without stepping the engine.
    bool WaitForLine(const std::string& line) const {
        return QuenTest::WaitUntil([&] { return log.Contains(line); }, LinkGuard);
    }

    // The host's master data for user 1001, with the given balances.
    void MasterData(const std::string& extra = R"("gold_coins":50,"bind_coins":7,"farm_stamp":3,"gift_shard":2)") {
        Op("initMasterData", R"({"master_id":1001,"session_id":"s-1","gender":2,"ver":9,)" + extra + "}");
        features.RegisterOverGlobalManagers();
    }
    void StartFully() {
        MasterData();
        App::Current().SetState(App::AppState::AllInitialized);
    }

    // Makes an engine scene of that name and loads it alone.
    void LoadScene(const std::string& name) {
        static const std::vector<std::string> names{"FarmScene", "CharacterScene", "MaskedBallScene", "OtherScene"};
        for (size_t i = 0; i < names.size(); ++i) {
            if (!TesselEngine::SceneManager::IsRegistered(names[i])) TesselEngine::SceneManager::Register(names[i], 40 + static_cast<int>(i), [](TesselEngine::Scene) {});
        }
        TesselEngine::SceneManager::LoadScene(name);
        engine->Step();
    }

    [[nodiscard]] static MasterManager& Master() { return QuenFramework::GlobalManagerCenter::Get<MasterManager>(); }

    LogCapture log;
    QuenTools::Host::HostPeer peer;
    std::unique_ptr<TesselEngine::Engine> engine;
    FeatureManagers features;

private:
    HostMarker _marker;
    QuenFramework::BridgeProxy* _proxy = nullptr;
    std::unique_ptr<QuenFramework::BridgeProxy> _ownProxy;
    App::AppState _savedState = App::AppState::None;
};

} // namespace QuenTest
