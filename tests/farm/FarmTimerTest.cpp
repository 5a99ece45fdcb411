// The farm timer on the engine's clock: ticks at the fertilizer's speed factor while a crop grows,
// whole seconds for the fertilizer and the friends, ripening (for the couple on the partner's
// farm), the random idle animation and the routine's end when nothing is left to count.
#include "farm/support/FarmSceneFixture.h"

#include "engine/Core/Random.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"
#include "framework/Modules/EventMsgTypes.h"

using namespace QuenFarmTest;
using ::Modules::Farm::CropAnimState;
using ::Modules::Farm::FarmCreatureManager;
using ::Modules::Farm::FarmFriendManager;
using ::Modules::Farm::Timer::FarmTimerManager;
using ::Modules::Farm::Timer::FertilTimerEvent;
using ::Modules::Farm::Timer::FriendTimerEvent;
using ::Modules::Farm::Timer::VegetableGrowTimerEvent;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;
using Plant = LandItem::LandPlantStatus;

namespace {

// Land states as they go into LandJson's second argument. The plant's own state is a separate
// value, the 0 that Growing passes after it.
constexpr int Planting = 3;
constexpr int Empty = 2;

// Builds one land entry whose crop has `left` seconds to go. The farmer decides how the crop
// ripens, so it is a parameter, with the signed-in user as the default. The vegetable is written
// into the finished entry afterwards; only the idle animation test needs one other than 1.
Json Growing(int32_t id, int left, int32_t farmer = Master, int vegID = 1) {
    Json land = LandJson(id, Planting, 0, left, farmer);
    land["_vegID"] = vegID;
    return land;
}

} // namespace

TEST_F(FarmSceneTest, SpeedFactorTwoTicksTwiceASecondUntilTheSpeedTimeRunsOut) {
    ASSERT_TRUE(OpenFarm());
    EventLog events{Ids::OnNotifyFertilRefresh};
    int fertilRedraws = 0;
    FarmTimerManager::Get().GetEvent<FertilTimerEvent>().AddFertilListener([&] { ++fertilRedraws; });
    // The last two arguments are the speed factor and the seconds it still lasts: factor 2 for 5
    // s. The ten half-second steps below use that up exactly.
    Answer("onGetFarmlandList", LandList(Master, Json::array({Growing(1, 100)}), 0, 2, 5));
    // GetInterval counts ticks per second, not the seconds between them: 2 here means a tick every
    // 0.5 s.
    EXPECT_EQ(FarmTimerManager::Get().GetInterval(), 2);
    for (int tick = 1; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        engine->Step(0.5);
        EXPECT_EQ(Land(1).ShowMatureLeftDT, 100 - tick) << "the crop counts a second per tick";
        // Integer division gives the whole seconds passed: after tick 1 still 5, after ticks 2 and
        // 3 it is 4, after tick 10 it is 0. The crop has lost 10 by then, twice the 5 s of real
        // time.
        EXPECT_EQ(Lands().SpeedState().SpeedLeftDT, 5 - tick / 2) << "the speed time counts whole seconds";
        EXPECT_EQ(fertilRedraws, tick / 2);
    }
    EXPECT_EQ(Lands().SpeedState().SpeedStatus, 1);
    EXPECT_EQ(events.Count(Ids::OnNotifyFertilRefresh), 1u);
    EXPECT_EQ(FarmTimerManager::Get().GetInterval(), 1);
    // At one tick a second, half a second is not enough for a tick, so the crop stays at 90; the
    // second half completes it.
    engine->Step(0.5);
    EXPECT_EQ(Land(1).ShowMatureLeftDT, 90) << "back to one tick a second";
    engine->Step(0.5);
    EXPECT_EQ(Land(1).ShowMatureLeftDT, 89);
    EXPECT_EQ(fertilRedraws, 5) << "no speed time left, no fertilizer tick";
}

TEST_F(FarmSceneTest, SpeedTimeWithoutAGrowingCropCountsWholeSeconds) {
    ASSERT_TRUE(OpenFarm());
    // Factor 2 alone does not raise the tick rate. With no growing crop on the land the timer
    // stays at one tick a second, so the first half second leaves the 3 s untouched.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty)}), 0, 2, 3));
    EXPECT_EQ(FarmTimerManager::Get().GetInterval(), 1);
    engine->Step(0.5);
    EXPECT_EQ(Lands().SpeedState().SpeedLeftDT, 3);
    engine->Step(0.5);
    EXPECT_EQ(Lands().SpeedState().SpeedLeftDT, 2);
}

TEST_F(FarmSceneTest, FriendsCountDownToTheirHarvestAndTheRoutineEndsWithNothingToCount) {
    ASSERT_TRUE(OpenFarm());
    // The host's own friend list has to be in before the test sends its list, or it could replace
    // the one below.
    ASSERT_TRUE(AnsweredRequests("getFriendFarmList", 1));
    int redraws = 0;
    FarmTimerManager::Get().GetEvent<FriendTimerEvent>().TimerEventExc.push_back([&] { ++redraws; });
    // An empty land and no speed time leave the friends as the only thing for the timer to count.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty)})));
    Answer("onGetFriendFarmList", {{"_list", Json::array({{{"_userID", Master}},
                                                          {{"_userID", Friend}, {"_matureLeftDT", 2}},
                                                          {{"_userID", Protected}, {"_matureLeftDT", 0}, {"_status", 3}}})}});
    const auto& friends = FarmFriendManager::Get().FriendList();
    ASSERT_EQ(friends.size(), 2u) << "the first entry is the signed-in user";
    EXPECT_EQ(friends.front()->UserID, Friend);
    EXPECT_TRUE(friends.front()->IsCp) << "the couple partner leads the list";
    engine->Step(1);
    EXPECT_EQ(friends[0]->MatureLeftDT, 1);
    EXPECT_EQ(friends[0]->Status, ::Modules::Farm::FarmFriendItem::FriendStatus::None);
    // The count reaching 0 is what turns None into Steal. The other friend came in at 0, so the
    // tick passes over it and its status stays as sent.
    engine->Step(1);
    EXPECT_EQ(friends[0]->MatureLeftDT, 0);
    EXPECT_EQ(friends[0]->Status, ::Modules::Farm::FarmFriendItem::FriendStatus::Steal);
    EXPECT_EQ(friends[1]->Status, ::Modules::Farm::FarmFriendItem::FriendStatus::HasEmptyLand) << "only ripening friends are counted";
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(FarmTimerManager::Get().IsRunning());
    // The routine does not stop on the tick that brings the last count to 0. It needs one more,
    // which finds nothing to count, ends it and raises no friend event.
    engine->Step(1);
    EXPECT_FALSE(FarmTimerManager::Get().IsRunning()) << "a tick with nothing to count ends the routine";
    EXPECT_EQ(redraws, 2);
}

// On the couple partner's farm the partner's crops ripen for the couple, the signed-in user's
// own plantings there and every crop elsewhere ripen as plain ripe crops.
TEST_F(FarmSceneTest, CropsRipenForTheCoupleOnlyOnThePartnersFarm) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    // Entering a friend's farm asks for two couples, the signed-in user's and the shown farm's.
    // Ripening depends on the first, so both answers are awaited.
    ASSERT_TRUE(AnsweredRequests("queryCouple", 2));
    ASSERT_TRUE(Farm().MasterCouleInfo());
    ASSERT_EQ(Farm().MasterCouleInfo()->PeerID, Friend);
    std::vector<int> ripened;
    FarmTimerManager::Get().GetEvent<VegetableGrowTimerEvent>().AddMetureListener([&](LandItem& land) { ripened.push_back(land.LandID); });
    // This crop has 2 s left, so it ripens one tick after the other two, and it carries a pest and
    // a mole to show that ripening clears both.
    Json pest = Growing(3, 2, Protected);
    pest["_pestState"] = 1;
    pest["_moleState"] = 1;
    Answer("onGetFarmlandList", LandList(Friend, Json::array({Growing(1, 1, Friend), Growing(2, 1, Master), pest})));
    engine->Step(1);
    EXPECT_EQ(Land(1).PlantStatus, Plant::CPCollected);
    EXPECT_EQ(Land(2).PlantStatus, Plant::Mature);
    EXPECT_EQ(Land(3).PlantStatus, Plant::Growing);
    EXPECT_EQ(FarmCreatureManager::Get().CropState(1), CropAnimState::ripe) << "a one-second frame plays the ripening clip through";
    engine->Step(1);
    EXPECT_EQ(Land(3).PlantStatus, Plant::CPCollected) << "planted by someone else than the signed-in user";
    EXPECT_EQ(Land(3).PestState, LandItem::LandPestState::None) << "a ripe crop has no pests";
    EXPECT_EQ(Land(3).MoleState, LandItem::LandMoleState::None);
    EXPECT_EQ(ripened, (std::vector<int>{1, 2, 3}));
}

TEST_F(FarmSceneTest, OwnFarmCropsRipenPlainWhoeverPlantedThem) {
    ASSERT_TRUE(OpenFarm());
    // Land 1 has the partner as its farmer, as in the test above, where it became CPCollected.
    // Here the shown farm is the user's own, so it ends as Mature.
    Answer("onGetFarmlandList", LandList(Master, Json::array({Growing(1, 1, Friend), Growing(2, 1, Master)})));
    engine->Step(1);
    EXPECT_EQ(Land(1).PlantStatus, Plant::Mature);
    EXPECT_EQ(Land(2).PlantStatus, Plant::Mature);
    EXPECT_EQ(Land(1).ShowMatureLeftDT, 0);
}

// The idle animation: only with at least ten speed-factor seconds left, never for a vegetable of
// the file's list, at most once every ten whole seconds.
TEST_F(FarmSceneTest, IdleAnimationsPlayNowAndThenWhileACropHasTimeLeft) {
    ASSERT_TRUE(OpenFarm());
    // A fixed seed makes the random choices repeat from run to run, so the check that some
    // animation played does not depend on luck.
    TesselEngine::Random::InitState(7);
    auto& world = FarmCreatureManager::Get();
    // 25 s left at factor 3: less than 30, no idle animation.
    Answer("onGetFarmlandList", LandList(Master, Json::array({Growing(1, 25)}), 0, 3, 1000));
    // 24 ticks, three a second for 8 s, take the crop from 25 to 1, so it stays below the limit
    // throughout and never ripens inside the loop.
    for (int i = 0; i < 3 * 8; ++i) {
        engine->Step(1.0 / 3);
        ASSERT_NE(world.CropState(1), CropAnimState::growB);
    }

    // 1000 s outlasts the 120 s loop by far, so remaining time never holds an animation back. Land
    // 2 grows vegetable 5, which is on the excluded list.
    Answer("onGetFarmlandList", LandList(Master, Json::array({Growing(1, 1000), Growing(2, 1000, Master, 5)})));
    std::vector<int> played;
    for (int second = 1; second <= 120; ++second) {
        engine->Step(1);
        // An interval standing at 10 after a step marks an animation that began in that step. With
        // a start at second 7, the next may come at 17 at the earliest.
        if (Land(1).AnimaitonTimeInterval == 10) played.push_back(second);
        ASSERT_NE(world.CropState(2), CropAnimState::growB) << "vegetable 5 plays no idle animation";
    }
    ASSERT_FALSE(played.empty());
    for (size_t i = 1; i < played.size(); ++i) EXPECT_GE(played[i] - played[i - 1], 10);
    EXPECT_EQ(world.CropState(1), CropAnimState::growA) << "every idle animation returns to growA when its clip ends";
}
