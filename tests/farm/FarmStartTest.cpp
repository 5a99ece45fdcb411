// The farm from the host's openScene through the splash and the loading scene: whose farm opens
// in which role, every request the farm sends on entry in its exact envelope, the nine lands as
// the farm host keeps them, and a clean unload.
#include "farm/support/FarmSceneFixture.h"

#include "comm/API/FromNative/FarmOpenScene.h"

using namespace QuenFarmTest;

namespace {

enum class Role { Owner, Friend, Visitor };

Role RoleOf(const FarmManager& farm) {
    if (farm.IsOwner()) return Role::Owner;
    return farm.ISVisitor() ? Role::Visitor : Role::Friend;
}

} // namespace

TEST_F(FarmSceneTest, OwnFarmOpensWithItsNineLandsAndAsksForEverythingOnItsHomePage) {
    ASSERT_TRUE(OpenFarm());
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoadingScene", "FarmScene"}));
    EXPECT_EQ(Farm().UserID(), Master);
    EXPECT_EQ(RoleOf(Farm()), Role::Owner);
    ASSERT_TRUE(AnsweredRequests("getFarmLotteryDrawCfg", 1));

    // The requests of the first load, in order and byte for byte as the host reads them.
    std::vector<std::string> sent;
    for (const auto& frame : host.Frames()) {
        if (frame.IsBridgeData(Host::BridgeType::CppRequest)) sent.push_back(frame.Name() + " " + frame.PayloadText());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(getCurrencyInfo {"_userID":10001,"_queryUserID":10001})",
                        R"(getFarmInfo {"_userID":10001})",
                        R"(getFarmlandList {"_userID":10001})",
                        R"(queryCouple {"_module":0,"_beQueryID":10001})",
                        R"(queryPetState {"_peerID":10001})",
                        R"(getFriendFarmList {})",
                        R"(getFarmTaskList {})",
                        R"(getVegetables {"_farmID":10001,"_orderType":0})",
                        R"(getFarmLotteryDrawCfg {})",
                    }));

    // The lands as the farm host keeps them.
    const auto state = host.Farm()->Snapshot();
    ASSERT_FALSE(state.Farms.empty());
    for (const auto& kept : state.Farms.front().Lands) {
        SCOPED_TRACE(kept.LandID);
        const auto& land = Land(kept.LandID);
        EXPECT_EQ(static_cast<int>(land.LandStatus), kept.Status);
        EXPECT_EQ(static_cast<int>(land.PlantStatus), kept.PlantStatus);
        EXPECT_EQ(land.VegID, kept.VegID);
    }
    EXPECT_EQ(Farm().Info().UserID, Master);
    EXPECT_EQ(Farm().Info().CurrentLevel, state.Farms.front().Level);
    ASSERT_TRUE(Farm().MasterCouleInfo());
    EXPECT_EQ(Farm().MasterCouleInfo()->PeerID, Friend);
    EXPECT_EQ(Farm().CPFertilizerInfo().PeerID, Friend);

    // The business managers in the farm's fixed order (the ones built so far).
    EXPECT_EQ(Matching("====== Register "),
              (std::vector<std::string>{"====== Register FarmVegetableConfig and onCreate", "====== Register FarmManager and onCreate",
                                        "====== Register SetPanelManager and onCreate",
                                        "====== Register FarmCreatureManager and onCreate", "====== Register FarmEffectManager and onCreate",
                                        "====== Register FarmVegetableManager and onCreate", "====== Register FarmTaskManager and onCreate",
                                        "====== Register FarmLandManager and onCreate",
                                        "====== Register FarmFriendManager and onCreate", "====== Register FarmBackpackManager and onCreate",
                                        "====== Register FarmTimerManager and onCreate", "====== Register FarmTurntableManager and onCreate",
                                        "====== Register FarmGuideManager and onCreate", "====== Register PetCreatureManager and onCreate",
                                        "====== Register PetManager and onCreate", "====== Register PetConfigManager and onCreate"}));

    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_EQ(SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>(), nullptr);
}

// The role follows the open-scene request: the own farm is never a visitor's, another user's is
// a friend's only when the host marks it so. A friend's farm also asks for the signed-in user's
// couple, friends and farm info before the shown farm's data.
TEST_F(FarmSceneTest, OpenSceneChoosesTheShownFarmAndTheRole) {
    struct Case {
        const char* name;
        int32_t userID;
        bool isFriend;
        int32_t shown;
        Role role;
        std::vector<std::string> requests;
    };
    const std::vector<std::string> own = {R"(getCurrencyInfo {"_userID":10001,"_queryUserID":10001})",        R"(getFarmInfo {"_userID":10001})",
                                          R"(getFarmlandList {"_userID":10001})", R"(queryCouple {"_module":0,"_beQueryID":10001})",
                                          R"(queryPetState {"_peerID":10001})"};
    const Case cases[] = {
        {"user 0", 0, true, Master, Role::Owner, own},
        {"own id, not marked a friend", Master, false, Master, Role::Owner, own},
        {"a friend", Friend, true, Friend, Role::Friend,
         {R"(getCurrencyInfo {"_userID":10001,"_queryUserID":10001})", R"(queryCouple {"_module":0,"_beQueryID":10001})", "getFriendFarmList {}", R"(getFarmInfo {"_userID":10001})",
          R"(getFarmInfo {"_userID":20001})", R"(getFarmlandList {"_userID":20001})", R"(queryCouple {"_module":0,"_beQueryID":20001})",
          R"(queryPetState {"_peerID":20001})"}},
        {"another user, not marked a friend", Protected, false, Protected, Role::Visitor,
         {R"(getCurrencyInfo {"_userID":10001,"_queryUserID":10001})", R"(getFarmInfo {"_userID":10001})", R"(getFarmInfo {"_userID":20002})", R"(getFarmlandList {"_userID":20002})",
          R"(queryCouple {"_module":0,"_beQueryID":20002})", R"(queryPetState {"_peerID":20002})"}},
    };
    int32_t friendBefore = QuenFramework::API::FromNative::FarmOpenScene::FriendID();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSceneFor(c.userID, c.isFriend);
        const size_t from = host.FrameCount();
        ASSERT_TRUE(OpenFarm());
        EXPECT_EQ(Farm().UserID(), c.shown);
        EXPECT_EQ(RoleOf(Farm()), c.role);
        // FriendID names the last friend's farm opened, until the friend strip (shown on a friend's
        // farm) has scrolled to that friend.
        const int32_t opened = c.shown == Master ? friendBefore : c.shown;
        EXPECT_EQ(FarmManager::FriendID(), c.role == Role::Friend ? 0 : opened);
        friendBefore = FarmManager::FriendID();
        ASSERT_TRUE(AnsweredRequests("queryPetState", 1, from));
        std::vector<std::string> sent;
        for (const auto& frame : host.Frames()) {
            if (frame.Index < from || !frame.IsBridgeData(Host::BridgeType::CppRequest)) continue;
            if (frame.Name() == "getFriendFarmList" && c.role == Role::Owner) break;  // the owner's extra requests follow
            sent.push_back(frame.Name() + " " + frame.PayloadText());
        }
        EXPECT_EQ(sent, c.requests);

        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        ASSERT_TRUE(StepUntilLinkEnded());
    }
}
