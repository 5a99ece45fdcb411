// A loaded module whose host handlers are driven the way the host's messages reach them: each
// envelope text goes to the dispatcher on the codec thread, and the handler runs when the engine
// steps. Feature managers that are not in the module yet are played by FeatureManagers.
#pragma once

#include "comm/Bridge/BridgeDataClasses.h"
#include "comm/Bridge/BridgeDispatcher.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Core/EventLoopTaskScheduler.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/GlobalManagerCenter.h"
#include "support/LogCapture.h"
#include "comm/FeatureManagers.h"
#include "framework/LoadedModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <future>
#include <initializer_list>
#include <memory>
#include <string>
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

inline std::string OpText(const std::string& name, std::optional<std::string> data, int result = 0) {
    return QuenFramework::Bridge::Model::ToJson(QuenFramework::Bridge::Model::FromNativeOp{name, result, std::move(data)});
}

inline std::string AnswerText(const std::string& func, std::optional<std::string> json, int result = 0) {
    return QuenFramework::Bridge::Model::ToJson(QuenFramework::Bridge::Model::CppResponse{result, func, std::move(json)});
}

class HostHandlerTest : public LoadedModuleTest {
protected:
    using App = QuenFramework::App;
    using MasterManager = QuenFramework::Modules::Foundation::MasterManager;

    void SetUp() override {
        LoadedModuleTest::SetUp();
        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        const bool registered = std::any_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); });
        if (!registered) QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        _savedState = App::Current().State();
        App::Current().SetState(App::AppState::Initializing);
    }
    void TearDown() override {
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        App::Current().SetState(_savedState);
        LoadedModuleTest::TearDown();
    }

    // Hands the text to the dispatcher on the codec thread, waits there, then steps the engine so
    // the queued handler runs. Returns false when the codec task threw (a broken envelope).
    bool Receive(int type, const std::string& text) {
        auto done = std::make_shared<std::promise<bool>>();
        auto finished = done->get_future();
        _codec.Run([this, done, type, text] {
            try {
                _dispatcher.OnBridgeDataReceived(type, text);
                done->set_value(true);
            } catch (...) {
                done->set_value(false);
            }
        });
        if (finished.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the codec thread did not finish";
            return false;
        }
        const bool delivered = finished.get();
        engine->Step();
        return delivered;
    }
    void Op(const std::string& name, std::optional<std::string> data, int result = 0) { EXPECT_TRUE(Receive(3, OpText(name, std::move(data), result))); }
    void Answer(const std::string& func, std::optional<std::string> json, int result = 0) {
        EXPECT_TRUE(Receive(2, AnswerText(func, std::move(json), result)));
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
    FeatureManagers features;

private:
    QuenFramework::Bridge::BridgeDispatcher _dispatcher{QuenFramework::Bridge::ModuleBridgeDataClasses()};
    QuenFramework::Core::EventLoopTaskScheduler _codec{"BridgeProxyCodecThread"};
    App::AppState _savedState = App::AppState::None;
};

} // namespace QuenTest
