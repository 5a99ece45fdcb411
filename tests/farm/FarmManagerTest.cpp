// The shown farm's records over the link: farm info kept field by field for the shown farm,
// the low-level limit, the farm-event badge callbacks, the couple answers and the farm's notices.
#include "farm/support/FarmSceneFixture.h"

#include "engine/Objects/GameObject.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "framework/Modules/EventMsgTypes.h"

using namespace QuenFarmTest;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;
using CoupleIds = QuenFramework::Modules::EventMsgTypes::Couple;

namespace {

// Derives the experience from the level, so level 5 carries 50 and callers have no separate figure
// to keep in step.
Json FarmInfo(int32_t user, int level, int64_t star, int coin, int fertilizer) {
    return {{"_userID", user}, {"_curLevel", level}, {"_star", star}, {"_totalCoin", coin}, {"_fertilizer", fertilizer}, {"_curExp", level * 10}};
}

} // namespace

// The signed-in user's own figures arrive while a friend's farm is shown; they never replace
// the shown farm's level, coins or owner, and planting keeps asking for the shown farm.
TEST_F(FarmSceneTest, SignedInUsersInfoOnAFriendsFarmKeepsTheFriendsFigures) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    // Logging starts once the farm is open, so info that arrived during the opening is not
    // counted.
    EventLog events{Ids::OnGetFarmInfo};
    Answer("onGetFarmInfo", FarmInfo(Friend, 5, 60, 800, 0));
    // These figures differ from the friend's, so each check shows which record a field came from:
    // level stays 5 and coins 800, while stars go from 60 to 77 and fertilizer from 0 to 4.
    Answer("onGetFarmInfo", FarmInfo(Master, 9, 77, 1, 4));
    // User 999 is neither the shown owner nor signed in; were this record applied, the stars would
    // read 1 instead of 77.
    Answer("onGetFarmInfo", FarmInfo(999, 12, 1, 1, 1));
    EXPECT_EQ(Farm().Info().UserID, Friend);
    EXPECT_EQ(Farm().Info().CurrentLevel, 5);
    EXPECT_EQ(Farm().Info().TotalCoin, 800);
    EXPECT_EQ(Farm().Info().Star, 77) << "stars and fertilizer are the signed-in user's";
    EXPECT_EQ(Farm().Info().FertilizerCount, 4);
    EXPECT_EQ(events.Count(Ids::OnGetFarmInfo), 2u) << "another user's info is dropped without a post";
    EXPECT_EQ(Farm().UserID(), Friend);
}

// Either figure alone lifts the limit, and reaching a threshold exactly is enough. The cases share
// one opened farm and each honour record stays in place for the next, so the case without a record
// has to run first.
TEST_F(FarmSceneTest, LowLevelLimitFollowsTheSignedInUsersHonour) {
    struct Case {
        const char* name;
        std::optional<Json> honor;
        bool limited;
    };
    // Online time is sent in minutes but its threshold is in hours: 200 * 60 = 12000 minutes just
    // reaches it, while 80 * 60 = 4800 falls short, as does wealth 5000 against 10000.
    const Case cases[] = {
        {"no honour record", std::nullopt, true},
        {"wealth at the threshold", Json{{"user_id", Master}, {"wealth", 10000}, {"online_minutes", 0}}, false},
        {"online at the threshold", Json{{"user_id", Master}, {"wealth", 0}, {"online_minutes", 200 * 60}}, false},
        {"both below", Json{{"user_id", Master}, {"wealth", 5000}, {"online_minutes", 80 * 60}}, true},
    };
    ASSERT_TRUE(OpenFarm());
    // Thresholds the shipped level tables reach: wealth level 3 (10000), online level 5 (200 hours).
    auto* config = TesselEngine::GameObject::Find("__Config")->GetComponent<::Scenes::Farm::Home::FarmCommonConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->wealthLevel, 11);
    EXPECT_EQ(config->onlineLevel, 13);
    // The component belongs to the opened scene, so this follows OpenFarm, and it precedes the
    // loop so that every case is judged against levels 3 and 5.
    config->wealthLevel = 3;
    config->onlineLevel = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.honor) Operation("onSyncUserHonor", *c.honor);
        EXPECT_EQ(Farm().IsLowLevelLimit(), c.limited);
    }
}

// Each caller sends its own request, yet the first answer serves both in the order they asked and
// uses up their callbacks. The second answer finds nobody waiting; otherwise "read" entries would
// follow.
TEST_F(FarmSceneTest, BadgeCallbacksWaitingTogetherHearOneAnswerOnce) {
    ASSERT_TRUE(OpenFarm());
    std::vector<std::string> heard;
    const size_t from = host.FrameCount();
    Farm().GetFarmEventRedBadgeState([&](bool unread) { heard.push_back(std::string("first ") + (unread ? "unread" : "read")); });
    Farm().GetFarmEventRedBadgeState([&](bool unread) { heard.push_back(std::string("second ") + (unread ? "unread" : "read")); });
    // Both requests must have left before anything is answered. The count restarts at zero on each
    // poll because the whole frame list is scanned again.
    ASSERT_TRUE(Pump([&] {
        size_t ops = 0;
        for (const auto& frame : host.Frames()) ops += frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "syncFarmEventRedBadgeState";
        return ops == 2;
    }));
    Operation("onSyncFarmEventRedBadgeState", {{"has_unread", 1}});
    Operation("onSyncFarmEventRedBadgeState", {{"has_unread", 0}});
    EXPECT_EQ(heard, (std::vector<std::string>{"first unread", "second unread"}));
}

TEST_F(FarmSceneTest, CoupleAnswersUpdateTheSignedInUsersRecordAndTellTheShownFarmsOwn) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    // The opening's traffic runs up to this answered request before the log starts.
    ASSERT_TRUE(AnsweredRequests("queryPetState", 1));
    EventLog events{CoupleIds::OnQueryCouple};
    Answer("onQueryCouple", {{"_beQueryID", Master}, {"_peerID", 30003}, {"_cpFertilizer", 6}});
    EXPECT_EQ(Farm().CPFertilizerInfo().PeerID, 30003);
    EXPECT_EQ(Farm().CPFertilizerInfo().CpFertilizer, 6);
    EXPECT_TRUE(events.messages.empty()) << "the signed-in user is not the shown farm's owner";
    Answer("onQueryCouple", {{"_beQueryID", Friend}, {"_peerID", 40004}, {"_cpFertilizer", 1}});
    EXPECT_EQ(events.Count(CoupleIds::OnQueryCouple), 1u);
    EXPECT_EQ(Farm().CPFertilizerInfo().PeerID, 30003) << "the friend's couple leaves the signed-in user's record alone";
    // The record can be absent, so it is checked before it is dereferenced.
    ASSERT_TRUE(Farm().CurCoupleInfo());
    EXPECT_EQ(Farm().CurCoupleInfo()->PeerID, 40004);
    // The third argument is the result code; if this refusal were applied, the peer would become
    // 1.
    Answer("onQueryCouple", {{"_beQueryID", Friend}, {"_peerID", 1}}, 3);
    EXPECT_EQ(Farm().CurCoupleInfo()->PeerID, 40004) << "a refusal changes nothing";
}

TEST_F(FarmSceneTest, FarmNoticesRefreshTheLandsAndLevelUpsTheSeedList) {
    ASSERT_TRUE(OpenFarm());
    // Requests from the opening must be over first, because the checks below compare everything
    // sent since a given frame.
    ASSERT_TRUE(AnsweredRequests("getFarmLotteryDrawCfg", 1));
    EventLog events{Ids::OnNotifyFarmEvent, Ids::OnUnlockLevel, Ids::OnNotifyCoupleFertilizerChanged};
    size_t from = host.FrameCount();
    Answer("onNotifyFarmEvent", {{"_eventType", 4}}, 5);
    EXPECT_EQ(events.Count(Ids::OnNotifyFarmEvent), 1u) << "whatever the result";
    EXPECT_TRUE(AnsweredRequests("getFarmlandList", 1, from));

    // Taken again so the land refresh caused by the notice is not counted. It then stays put
    // across the refused and the accepted level-up, so the final list covers both.
    from = host.FrameCount();
    Answer("onUnlockFarmLevel", {{"_curLevel", 4}}, 2);
    // Gives a wrongly sent request time to leave; without it the empty check could pass too early.
    Settle();
    EXPECT_TRUE(RequestNames(from).empty()) << "a refused level-up asks for nothing";
    Answer("onUnlockFarmLevel", {{"_curLevel", 4}});
    // The seed list is the later of the two requests, so once it is answered both names are in the
    // list.
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    EXPECT_EQ(RequestNames(from), (std::vector<std::string>{"getFarmlandList", "getVegetables"}));
    EXPECT_EQ(events.Count(Ids::OnUnlockLevel), 1u);

    // A nonzero result does not stop this notice from being applied, unlike the refused level-up
    // above.
    Answer("onNotifyCoupleFertilizerChanged", {{"_peerID", Friend}, {"_cpFertilizer", 9}}, 1);
    EXPECT_EQ(Farm().CPFertilizerInfo().CpFertilizer, 9);
    Answer("onBuyFertilizer", {{"_farmID", Master}});
    EXPECT_EQ(Toasts().back(), Text("buy_success"));
}
