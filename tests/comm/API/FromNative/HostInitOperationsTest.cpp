// The host's start-up and scene operations as they arrive: the application state, the device,
// the server environment and the signed-in user filled in order; the scene parameters made to
// name the user; and what happens when the host sends them out of order or twice.
#include "tests/comm/support/HostTestSupport.h"

#include "comm/API/FromNative/FarmOpenScene.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "engine/CrashReport/CrashReporter.h"
#include "engine/Kits/VideoCapture/VideoCapture.h"
#include "framework/DeviceInfo.h"
#include "framework/FrameworkMessageTypes.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Server.h"

using namespace QuenTest;
using QuenFramework::FrameworkMessageTypes;
using QuenFramework::Server;
using QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::FromNative::FarmOpenScene;

namespace {

// Drives the host's start-up and scene operations and checks the process-wide state and the
// messages they leave behind. Most tests call Op with an operation name and its text, then look at
// the application, the signed-in user or an EventLog that collects messages; the last one lets the
// host peer send the whole sequence. Order matters throughout, as master data must come before the
// config table and the scene. Params returns a pointer into the log's own storage, or null when
// the index is out of range or the payload has another type.
const OpenSceneParams* Params(const EventLog& events, size_t index) {
    if (index >= events.messages.size()) return nullptr;
    return std::any_cast<OpenSceneParams>(&events.messages[index].Data);
}

} // namespace

// Walks through the start in its working order and checks after the steps what has been filled in.
// The state moves to BridgeInitialized with the master data and stays there when the scene is
// opened.
TEST_F(HostHandlerTest, StartSequenceFillsTheProcessStateAndReachesBridgeInitialized) {
    EventLog events{FrameworkMessageTypes::InitDone};

    Op("initServerEnv", "2");
    EXPECT_EQ(App::Current().Server()->Env(), Server::ServerEnv::Production);
    Op("initDeviceInfo", R"({"status_bar_height":88,"andriod_sdk_version":31,"machine":"Pixel 7"})");
    const auto& device = *App::Current().DeviceInfo();
    EXPECT_EQ(device.StatusBarHeight, 88);
    EXPECT_EQ(device.AndriodSDKVersion, 31);
    EXPECT_EQ(device.Machine, "Pixel 7");
    // The SDK version is also handed on to video capture, not just kept in the device record.
    EXPECT_EQ(TesselEngine::Kits::VideoCapture::Current().AndroidSdkVersion(), 31);
    // Environment and device alone do not advance the state; the master data below does.
    EXPECT_EQ(App::Current().State(), App::AppState::Initializing);

    Op("initMasterData", R"({"master_id":1001,"session_id":"s-1","gold_coins":-5,"bind_coins":7,"farm_stamp":3,"gift_shard":2,"ver":9,"gender":2})");
    EXPECT_EQ(App::Current().State(), App::AppState::BridgeInitialized);
    // The crash reporter receives the user id as text.
    EXPECT_EQ(TesselEngine::CrashReporter::Current().userId, "1001");
    auto& master = Master();
    EXPECT_EQ(master.UserID(), 1001);
    EXPECT_EQ(master.SessionID(), "s-1");
    EXPECT_EQ(master.GoldCoinCount(), -5);
    EXPECT_EQ(master.BindCoinCount(), 7);
    // The total is the sum of both coin counts, and a negative one is not clamped: -5 + 7 = 2.
    EXPECT_EQ(master.TotalGoldCoinCount(), 2);
    EXPECT_EQ(master.FarmStamp(), 3);
    EXPECT_EQ(master.GiftSharedCount(), 2);
    EXPECT_EQ(master.Version(), 9);
    EXPECT_EQ(master.Gender(), MasterManager::GenderType::Female);

    Op("initConfigTableInfo", R"({"config_token":12,"config_md5":"ab12"})");
    const auto& tables = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>();
    EXPECT_EQ(tables.ServerToken(), 12);
    EXPECT_EQ(tables.ServerMd5(), std::optional<std::string>("ab12"));

    Op("openScene", R"({"user_id":0,"is_friend":false,"scene_type":1,"from_module":3})");
    ASSERT_EQ(events.messages.size(), 1U);
    const auto* params = Params(events, 0);
    ASSERT_NE(params, nullptr);
    // A user id of 0 is replaced by the signed-in 1001, and the friend flag sent as false turns
    // true, since the scene is the user's own.
    EXPECT_EQ(params->UserID, 1001);
    EXPECT_TRUE(params->IsFriend);
    EXPECT_EQ(params->Type, QuenFramework::API::FromNative::Model::Init::SceneType::Character);
    EXPECT_EQ(params->Module, OpenSceneParams::FromModule::PubGuide);
    EXPECT_EQ(App::Current().State(), App::AppState::BridgeInitialized) << "the splash, not the host, finishes the start";
}

// The rule for whose scene is shown: id 0 or the user's own id gives 1001 with the friend flag
// set, and another id passes through with the flag as sent.
TEST_F(HostHandlerTest, SceneParametersNameTheUserWhoseSceneIsShown) {
    struct Case {
        const char* name;
        std::string data;
        int32_t userID;
        bool isFriend;
    };
    const Case cases[] = {
        {"no user: the signed-in one", R"({"user_id":0,"is_friend":false})", 1001, true},
        {"the signed-in user's own id", R"({"user_id":1001,"is_friend":false})", 1001, true},
        {"another user, as sent", R"({"user_id":2002,"is_friend":false})", 2002, false},
        {"another user who is a friend", R"({"user_id":3003,"is_friend":true})", 3003, true},
    };
    MasterData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A log made anew for each row starts empty, so index 0 is the message this row caused.
        EventLog events{FrameworkMessageTypes::InitDone};
        Op("openScene", c.data);
        const auto* params = Params(events, 0);
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->UserID, c.userID);
        EXPECT_EQ(params->IsFriend, c.isFriend);
        ASSERT_TRUE(FarmOpenScene::Params());
        EXPECT_EQ(FarmOpenScene::Params()->UserID, c.userID);
        // FriendID is checked just for the rows that show somebody else's scene.
        if (c.userID != 1001) {
            EXPECT_EQ(FarmOpenScene::FriendID(), c.userID);
        }
    }
}

// Master data is enough for openScene but not for changeScene, which is intercepted with a log
// line until the state is AllInitialized.
TEST_F(HostHandlerTest, ChangeSceneWaitsForTheFullStart) {
    MasterData();
    EventLog events{EventMsgTypes::App::OnNotifySceneParamsChanged};

    Op("changeScene", R"({"user_id":0,"scene_type":0})");
    EXPECT_TRUE(events.messages.empty());
    EXPECT_TRUE(log.Contains("Uninitialized, packet interception"));

    // The state is set by hand, because the host's operations do not bring it this far.
    App::Current().SetState(App::AppState::AllInitialized);
    Op("changeScene", R"({"user_id":2002,"scene_type":1})");
    ASSERT_EQ(events.messages.size(), 1U);
    const auto* params = Params(events, 0);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->UserID, 2002);
    EXPECT_EQ(FarmOpenScene::FriendID(), 2002);
}

// Operations that need the signed-in user are dropped with a line, not thrown on the main thread.
TEST_F(HostHandlerTest, OperationsBeforeTheMasterDataAreDropped) {
    EventLog events{FrameworkMessageTypes::InitDone};
    Op("initConfigTableInfo", R"({"config_token":12,"config_md5":"ab12"})");
    Op("openScene", R"({"user_id":0})");

    EXPECT_TRUE(events.messages.empty());
    EXPECT_TRUE(features.calls.empty());
    EXPECT_TRUE(log.Contains("initConfigTableInfo before initMasterData, dropped"));
    EXPECT_TRUE(log.Contains("openScene before initMasterData, dropped"));
    // Dropping the operations must not create a signed-in user as a side effect.
    EXPECT_EQ(MasterManager::TryGet(), nullptr);
}

// The host may send its master data twice in one load: the second refreshes the first.
TEST_F(HostHandlerTest, RepeatedMasterDataRefreshesTheSignedInUser) {
    MasterData();
    // The address is kept to show that the second master data updates the same object; a
    // replacement would leave pointers held elsewhere dangling.
    MasterManager* first = &Master();
    App::Current().SetState(App::AppState::AllInitialized);

    Op("initMasterData", R"({"master_id":1001,"session_id":"s-2","gold_coins":80})");
    EXPECT_EQ(&Master(), first);
    EXPECT_EQ(Master().SessionID(), "s-2");
    EXPECT_EQ(Master().GoldCoinCount(), 80);
    // The second message has no bind_coins, so the count must read 0.
    EXPECT_EQ(Master().BindCoinCount(), 0);
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized) << "the gate stays open";
}

TEST_F(HostHandlerTest, ServerEnvironmentIsStoredAsSentAndReplaced) {
    Op("initServerEnv", "1");
    EXPECT_EQ(App::Current().Server()->Env(), Server::ServerEnv::Test);
    Op("initServerEnv", "7");
    // Compared as an int because the number is stored as sent, without being limited to the
    // environments named above.
    EXPECT_EQ(static_cast<int>(App::Current().Server()->Env()), 7);
    Op("initServerEnv", "letters");
    EXPECT_EQ(static_cast<int>(App::Current().Server()->Env()), 7) << "a text that is no number reaches no handler";
}

// While unloading, the operation is dropped without the interception line that a too early
// operation leaves, so the two cases can be told apart in the log.
TEST_F(HostHandlerTest, NothingRunsWhileTheModuleUnloads) {
    App::Current().SetState(App::AppState::Unloading);
    Op("initMasterData", R"({"master_id":1001})");
    EXPECT_EQ(MasterManager::TryGet(), nullptr);
    EXPECT_FALSE(log.Contains("Uninitialized, packet interception"));
}

// The host peer's start-up sequence, sent on demand with data this test chooses, does over the
// link what the operations do one by one, in the order the host sent them.
TEST_F(HostHandlerTest, TheHostPeersStartSequenceReachesBridgeInitialized) {
    using QuenTools::Host::BridgeType;
    QuenTools::Host::Scenario scenario;
    // Connecting must not start the sequence, or the check for a missing user further down would
    // fail.
    scenario.InitOnConnect = false;
    scenario.Init = {
        {BridgeType::FromNativeOp, "initServerEnv", 0, "2"},
        {BridgeType::FromNativeOp, "initDeviceInfo", 0, R"({"status_bar_height":61,"andriod_sdk_version":29,"machine":"Host \u00e9 Phone"})"},
        {BridgeType::FromNativeOp, "initMasterData", 0, R"({"master_id":4242,"session_id":"s-42","gold_coins":2147483647,"bind_coins":1,"gender":1,"ver":5})"},
        {BridgeType::FromNativeOp, "initConfigTableInfo", 0, R"({"config_token":31,"config_md5":"cd"})"},
        {BridgeType::FromNativeOp, "openScene", 0, R"({"user_id":77,"is_friend":true,"scene_type":2,"from_module":1})"},
    };
    peer.SetScenario(scenario);
    // The log has to exist before the sequence is sent, or the scene message would be missed.
    EventLog events{FrameworkMessageTypes::InitDone};
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MasterManager::TryGet(), nullptr) << "nothing is sent before the test asks";

    peer.SendInitSequence();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(App::Current().State(), App::AppState::BridgeInitialized);
    EXPECT_EQ(App::Current().Server()->Env(), Server::ServerEnv::Production);
    const auto& device = *App::Current().DeviceInfo();
    EXPECT_EQ(device.StatusBarHeight, 61);
    EXPECT_EQ(device.AndriodSDKVersion, 29);
    EXPECT_EQ(device.Machine, "Host \xC3\xA9 Phone");
    EXPECT_EQ(Master().UserID(), 4242);
    EXPECT_EQ(Master().SessionID(), "s-42");
    EXPECT_EQ(Master().GoldCoinCount(), 2147483647);
    // 2147483647 + 1 does not fit in a signed 32-bit integer, so the total has to be added up in a
    // wider type.
    EXPECT_EQ(Master().TotalGoldCoinCount(), 2147483648);
    EXPECT_EQ(Master().Version(), 5);
    EXPECT_EQ(Master().Gender(), MasterManager::GenderType::Male);
    EXPECT_EQ(QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>().ServerToken(), 31);
    ASSERT_EQ(events.messages.size(), 1U);
    const auto* params = Params(events, 0);
    ASSERT_NE(params, nullptr);
    // User 77 is not the signed-in 4242, so the id stays as sent.
    EXPECT_EQ(params->UserID, 77);
    EXPECT_EQ(params->Type, QuenFramework::API::FromNative::Model::Init::SceneType::MaskedBall);
}
