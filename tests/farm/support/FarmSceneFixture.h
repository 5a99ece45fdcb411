// The farm scene booted for real: the module loads, the splash connects to the host peer, whose
// farm host keeps the farms, the user agrees to the download, and the loading scene opens
// "FarmScene". Tests then drive the farm over the loopback link: the module's own requests go
// to the farm host, and the host's crafted answers and notices come back through the bridge.
// Waiting for I/O steps the engine without moving its clock; game time moves only where a test
// says so. The farm host's clock is the test's (PeerClock).
#pragma once

#include "tests/comm/support/HostMarker.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "tests/e2e/support/E2eSupport.h"
#include "engine/Kits/Toast/Toast.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmScene.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Localization/LocalizedString.h"
#include "TestPaths.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace QuenFarmTest {

using namespace QuenE2e;
using Host::Json;
using LandItem = ::Modules::Farm::FarmLandItem;
using QuenGame::Farm::FarmManager;
using ::Modules::Farm::FarmLandManager;

inline constexpr int32_t Master = 10001;       // the signed-in user of farm_host.json
inline constexpr int32_t Friend = 20001;       // a friend, also the couple partner
inline constexpr int32_t Protected = 20002;    // a friend whose lands are under protection

// Every message of the ids it listens to, in delivery order.
class EventLog final : public QuenFramework::Core::EventMessageHandler {
public:
    EventLog(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.push_back(message); }
    [[nodiscard]] size_t Count(int id) const {
        size_t count = 0;
        for (const auto& message : messages) count += message.Type == id ? 1 : 0;
        return count;
    }
    template <class T>
    [[nodiscard]] const T* Last(int id) const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if (it->Type == id) return std::any_cast<T>(&it->Data);
        }
        return nullptr;
    }

    std::vector<QuenFramework::Core::EventMessage> messages;
};

// A land record as the host writes it.
inline Json LandJson(int32_t id, int status, int plant = 0, int left = 0, int farmer = Master) {
    return {{"_landID", id}, {"_landStatus", status}, {"_plantStatus", plant}, {"_farmerID", farmer}, {"_matureLeftDT", left},
            {"_showMatureLeftDT", left}, {"_vegID", status == 3 ? 1 : 0}};
}
// A land list of that farm with the given lands (the rest are left out).
inline Json LandList(int32_t userID, Json lands, int lease = 0, int speedStatus = 1, int speedLeft = 0) {
    return {{"_farmID", userID}, {"_userID", userID}, {"_speedStatus", speedStatus}, {"_speedLeftDT", speedLeft}, {"_list", std::move(lands)},
            {"_leaseState", lease}};
}
// The lands written in braces: always an array, even of one land (a braced single JSON value
// is that value itself with one compiler and an array of it with another).
inline Json LandList(int32_t userID, std::initializer_list<Json> lands, int lease = 0, int speedStatus = 1, int speedLeft = 0) {
    Json list = Json::array();
    for (const auto& land : lands) list.push_back(land);
    return LandList(userID, std::move(list), lease, speedStatus, speedLeft);
}

class FarmSceneTest : public ModuleBoot {
protected:
    void SetUp() override {
        ModuleBoot::SetUp();
        UseScenario(Host::Scenario::Load(FARM_HOST_SCENARIO));
        QuenGame::Farm::FarmScene::Register();
    }
    void TearDown() override {
        ModuleBoot::TearDown();
        SceneFeatureRegistry::Register(SceneType::Farm, SceneFeature::Of<E2eSceneController>());
    }

    // The host's script from here on, its farm host on the test's clock from its first answer:
    // set afterwards, an answer in between would grow the crops by the real time passed.
    void UseScenario(Host::Scenario scenario) {
        host.SetScenario(std::move(scenario), [clock = _peerClock] { return clock->load(); });
    }
    // From here on the farm host leaves these requests unanswered (they are still recorded), so
    // that its own state does not replace what a test sent as the host.
    void Unanswered(const std::vector<std::string>& funcs) {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        LeaveUnanswered(scenario, funcs);
        UseScenario(std::move(scenario));
    }
    static void LeaveUnanswered(Host::Scenario& scenario, const std::vector<std::string>& funcs) {
        for (const auto& func : funcs) scenario.Answers[func] = {Host::BridgeType::CppResponse, "onLeftUnanswered", 0, "{}"};
    }
    // The start-up script with the open-scene request for that user's farm.
    void OpenSceneFor(int32_t userID, bool isFriend) {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        for (auto& op : scenario.Init) {
            if (op.Name != "openScene") continue;
            auto data = nlohmann::json::parse(op.Text);
            data["user_id"] = userID;
            data["is_friend"] = isFriend;
            op.Text = data.dump();
        }
        UseScenario(std::move(scenario));
    }

    static bool InFarm() {
        return SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>() != nullptr &&
               TesselEngine::SceneManager::GetActiveScene().name() == "FarmScene" &&
               !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
    }

    // Boots into the farm (agreeing to the download) and waits, without moving the clock, until
    // the farm host's answers to the home page's first requests have all been handled, so that
    // none of them lands in the middle of a test.
    bool OpenFarm() {
        const size_t from = host.FrameCount();
        LoadModule();
        if (!StepUntil([] { return InFarm() || QuestionShown(); })) return false;
        if (QuestionShown()) ClickDownload();
        if (!StepUntil(InFarm)) return false;
        if (!Pump([] { return Lands().LandData().size() == 9; })) return false;
        return AnsweredRequests(Farm().IsOwner() ? "getFarmLotteryDrawCfg" : "queryPetState", 1, from);
    }

    // Steps frames of no game time until done holds; the link's threads run meanwhile.
    bool Pump(const std::function<bool()>& done) { return StepUntil(done); }
    // Every envelope the host sent before returns once the module has handled it.
    bool Settle() {
        host.SendBridgeData(QuenTest::HostMarker::BridgeType, _marker.Next());
        const bool handled = Pump([this] { return _marker.LastHandled(); });
        EXPECT_TRUE(handled) << "the host's envelopes were not handled";
        return handled;
    }
    // Everything the module wrote before the call has reached the host (is in host.Frames()): the
    // module answers the host's echo on the same ordered link, behind whatever it had written.
    bool HostReadAll() {
        const size_t from = host.FrameCount();
        const auto value = static_cast<int64_t>(from);
        host.SendEcho(value);
        const bool read = Pump([&] {
            const auto frames = host.Frames();
            return std::any_of(frames.begin(), frames.end(), [&](const auto& frame) {
                return frame.Index >= from && frame.Is(Host::PacketType::EchoReply) && frame.EchoValue == value;
            });
        });
        EXPECT_TRUE(read) << "the module never answered the host's echo";
        return read;
    }
    // The host's answer, handled when this returns.
    void Answer(const std::string& func, const Json& json, int result = 0) {
        host.SendCppResponse(func, result, json);
        Settle();
    }
    void Operation(const std::string& name, const Json& data, int result = 0) {
        host.SendFromNativeOp(name, result, data);
        Settle();
    }
    // Waits until the module has sent that many requests of a name and the farm host's answers
    // to them have been handled: the peer answers a request before it writes anything sent later.
    bool AnsweredRequests(const std::string& func, size_t count, size_t from = 0) {
        return WaitForRequests(func, count, from) && Settle();
    }

    // Moves game time in steps of dt until seconds have passed.
    void Advance(double seconds, double dt) {
        for (double passed = 0; passed < seconds - 1e-9; passed += dt) engine->Step(dt);
    }
    void AdvancePeer(double seconds) { _peerClock->store(_peerClock->load() + seconds); }

    // The module's requests of that name since the frame index, their payloads in order.
    [[nodiscard]] std::vector<Json> Requests(const std::string& func, size_t from = 0) const {
        std::vector<Json> payloads;
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::CppRequest) && frame.Name() == func) payloads.push_back(frame.Payload);
        }
        return payloads;
    }
    [[nodiscard]] std::vector<std::string> RequestNames(size_t from = 0) const {
        std::vector<std::string> names;
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::CppRequest)) names.push_back(frame.Name());
        }
        return names;
    }
    // The module's host operations of that name since the frame index, each as the peer
    // recorded its envelope: the operation's name and its data.
    [[nodiscard]] std::vector<Json> Ops(const std::string& name, size_t from) const {
        std::vector<Json> envelopes;
        for (const auto& frame : host.Frames()) {
            if (frame.Index < from || !frame.IsBridgeData(Host::BridgeType::ToNativeOp) || frame.Name() != name) continue;
            EXPECT_EQ(frame.Envelope.size(), 2u) << frame.Text;
            envelopes.push_back({{"op_name", frame.Envelope.value("op_name", "")}, {"data", frame.Payload}});
        }
        return envelopes;
    }
    // Waits (without moving the clock) until the module has sent that many requests of a name.
    bool WaitForRequests(const std::string& func, size_t count, size_t from = 0) {
        return Pump([&] { return Requests(func, from).size() >= count; });
    }

    [[nodiscard]] static FarmManager& Farm() { return FarmManager::Get(); }
    [[nodiscard]] static FarmLandManager& Lands() { return FarmLandManager::Get(); }
    [[nodiscard]] static const LandItem& Land(int32_t id) { return *Lands().GetLand(id); }
    [[nodiscard]] static std::vector<std::string> Toasts() { return TesselEngine::Kits::Toast::Current().Shown(); }
    [[nodiscard]] static std::string Text(const char* key) { return QuenFramework::LocalizedString::Get(key); }

private:
    QuenTest::HostMarker _marker;
    std::shared_ptr<std::atomic<double>> _peerClock = std::make_shared<std::atomic<double>>(0);
};

} // namespace QuenFarmTest
