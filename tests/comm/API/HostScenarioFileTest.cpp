// The host played from one of the host peer's scenario files: its start-up operations on
// connect, its scripted answer to the module's request with the notice that answer cues, and a
// notice sent on demand, each reaching the module over the link.
#include "tests/comm/support/HostTestSupport.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "framework/DeviceInfo.h"
#include "framework/FrameworkMessageTypes.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Server.h"
#include "TestPaths.h"

using namespace QuenTest;
using QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
using QuenFramework::API::FromNative::Model::Init::SceneType;
namespace FarmModel = QuenFramework::API::CppResponse::Model::Farm;

namespace {

// Runs the module against a host whose behaviour comes from a scenario file, and checks both ends
// of the link. The fixture names the file; its start-up operations are sent on connect and take
// effect once a test calls Settle. The first test looks at the state they leave behind. The other
// two call FinishStart first, then send a request or ask the peer for a notice, and read the
// outcome from the recorded feature calls, the logged events and the frames the peer received.
class HostScenarioFile : public HostHandlerTest {
protected:
    [[nodiscard]] QuenTools::Host::Scenario HostScenario() const override {
        // The values expected in the tests, such as user 20002 or 120 gold coins, aren't set in
        // the code; they depend on this file, so the two must change together.
        return QuenTools::Host::Scenario::Load(std::string(HOST_PEER_SCENARIOS_DIR) + "/farm_harvest.json");
    }

    // The start-up the file sent on connect, handled, and the module let through its gate.
    void FinishStart() {
        ASSERT_TRUE(Settle());
        // A non-null manager shows that the master data from the start-up operations has been
        // handled.
        ASSERT_NE(MasterManager::TryGet(), nullptr);
        // From here on farm calls are recorded in `features`, whose `calls` and `lastModel` the
        // harvest test reads.
        features.RegisterOverGlobalManagers();
        // Start-up alone stops at BridgeInitialized, as the first test checks, so the last state
        // is set by hand.
        App::Current().SetState(App::AppState::AllInitialized);
    }
};

} // namespace

TEST_F(HostScenarioFile, StartUpOperationsSentOnConnectFillTheProcessState) {
    // The log has to exist before Settle, because InitDone is sent while the start-up is being
    // handled.
    EventLog events{QuenFramework::FrameworkMessageTypes::InitDone};
    ASSERT_TRUE(Settle());

    EXPECT_EQ(App::Current().State(), App::AppState::BridgeInitialized);
    EXPECT_EQ(App::Current().Server()->Env(), QuenFramework::Server::ServerEnv::Test);
    const auto& device = *App::Current().DeviceInfo();
    EXPECT_EQ(device.StatusBarHeight, 64);
    EXPECT_EQ(device.AndriodSDKVersion, 33);
    EXPECT_EQ(device.Machine, "Harvest Phone");
    auto& master = Master();
    EXPECT_EQ(master.UserID(), 20002);
    EXPECT_EQ(master.SessionID(), "s-20002");
    EXPECT_EQ(master.GoldCoinCount(), 120);
    EXPECT_EQ(master.BindCoinCount(), 4);
    EXPECT_EQ(master.FarmStamp(), 6);
    EXPECT_EQ(master.GiftSharedCount(), 2);
    EXPECT_EQ(master.Version(), 3);
    EXPECT_EQ(master.Gender(), MasterManager::GenderType::Male);
    const auto& tables = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>();
    EXPECT_EQ(tables.ServerToken(), 7);
    EXPECT_EQ(tables.ServerMd5(), std::optional<std::string>("9e107d9d372bb6826bd81d3542a419d6"));
    ASSERT_EQ(events.messages.size(), 1U);
    // Given a pointer, any_cast returns null for another type instead of throwing, so a wrong
    // payload fails the next line cleanly.
    const auto* params = std::any_cast<OpenSceneParams>(&events.messages[0].Data);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->UserID, 20002);
    EXPECT_EQ(params->Type, SceneType::Farm);
}

TEST_F(HostScenarioFile, TheScriptedAnswerAndTheNoticeItCuesReachTheFarm) {
    FinishStart();
    LoadScene("FarmScene");
    // Drops calls recorded during start-up and scene loading, which would otherwise count towards
    // the two awaited below.
    features.calls.clear();
    const auto harvest = QuenFramework::API::CppRequest::FarmCppRequest::BuildHarvestVegetables(20002, 2);
    Proxy().SendCppRequest(harvest.Name, harvest.Params);

    ASSERT_TRUE(PumpUntil([&] { return features.calls.size() >= 2; }));
    // The wait ends at two calls; settling afterwards gives a surplus third one time to arrive and
    // break the exact comparison.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(features.calls, (std::vector<std::string>{"OnHarvestVegetables(0)", "OnNotifyFarmInfoChg"}));
    // The notice is the last call, so the model kept here is the one it brought, not the one from
    // the answer.
    const auto* farm = std::any_cast<FarmModel::FarmInfo>(&features.lastModel);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->UserID, 20002);
    EXPECT_EQ(farm->CurrentLevel, 4);
    EXPECT_EQ(farm->TotalCoin, 135);
    // Checks the same request from the peer's side: arguments 20002 and 2 must arrive as "_farmID"
    // and "_landID".
    const auto request = peer.WaitForFrame(QuenTools::Host::IsRequest("harvestVegetables"), LinkGuard);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->Payload, (QuenTools::Host::Json{{"_farmID", 20002}, {"_landID", 2}}));
}

TEST_F(HostScenarioFile, ANoticeSentOnDemandChangesTheScene) {
    FinishStart();
    // Opened after FinishStart, so the one message counted below comes from the notice and not
    // from start-up.
    EventLog events{QuenFramework::Modules::EventMsgTypes::App::OnNotifySceneParamsChanged};
    peer.SendNotice("toCharacter");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(events.messages.size(), 1U);
    const auto* params = std::any_cast<OpenSceneParams>(&events.messages[0].Data);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Type, SceneType::Character);
    EXPECT_EQ(params->UserID, 20002) << "no user named: the signed-in one";
    EXPECT_TRUE(params->IsFriend);
}
