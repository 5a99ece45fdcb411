// The land table over the link: the host's land answers for the shown farm change it, answers for
// another farm leave it alone, every failure code shows its toast and asks for the lands again,
// a harvest completes once with its thieves merged, and the pickers choose the right land.
#include "farm/support/FarmSceneFixture.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tests/support/Wait.h"

using namespace QuenFarmTest;
using QuenFramework::API::CppRequest::FarmCppRequest;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;
namespace FarmModel = QuenFramework::API::CppResponse::Model::Farm;
using Status = LandItem::Status;
using Plant = LandItem::LandPlantStatus;

namespace {

// Plain numbers for LandJson: Planting and Empty are passed as its second argument and Mature as
// its third, so land status and plant status are two separate sets of values.
constexpr int Planting = 3;
constexpr int Empty = 2;
constexpr int Mature = 1;

} // namespace

TEST_F(FarmSceneTest, AnswersAboutAnotherFarmLeaveTheShownFarmAlone) {
    ASSERT_TRUE(OpenFarm());
    // The log is opened before the answers go in, so an event raised by one of them could not be
    // missed.
    EventLog events{Ids::OnGetFarmLandList, Ids::OnPlantVegetables, Ids::OnHarvestVegetables};
    const auto before = Land(3).LandStatus;
    const auto toasts = Toasts().size();
    // The frame count marks a starting point: requests are looked up from here on, which leaves
    // out the ones that opening the farm sent.
    const size_t from = host.FrameCount();

    // Each answer is built to leave a trace if it were applied. This one would cut the nine lands
    // to one and set a lease state other than None.
    Answer("onGetFarmlandList", LandList(Friend, Json::array({LandJson(1, Empty)}), 3));
    // On the shown farm this code brings both a toast and a new request for the lands, so the
    // toast count and the request check cover it.
    Answer("onPlantVegetables", {{"_farmID", Friend}, {"_list", Json::array({LandJson(4, Planting)})}}, 1020055);
    // Land 3 is planted on the shown farm, so applying this Empty record would change the status
    // saved in before.
    Answer("onHarvestVegetables", {{"_farmID", Friend}, {"_landList", Json::array({LandJson(3, Empty)})}});

    EXPECT_EQ(Lands().LandData().size(), 9u);
    EXPECT_EQ(Land(3).LandStatus, before);
    EXPECT_EQ(Lands().LeaseState(), FarmModel::FarmLeaseState::None);
    EXPECT_TRUE(events.messages.empty());
    EXPECT_EQ(Toasts().size(), toasts) << "no toast for another farm's refusal";
    EXPECT_TRUE(Requests("getFarmlandList", from).empty());
}

// Each refusal shows its toast; those that say the client is behind ask for the lands again.
TEST_F(FarmSceneTest, RefusalsShowTheirToastAndAskForTheLandsAgain) {
    struct Case {
        const char* answer;
        int result;
        const char* toast;  // null: none
        bool requery;
    };
    // The meaning of a code depends on the answer carrying it. 1020055 gives a toast and a new
    // request for planting and harvesting, a toast alone for stealing, and a request alone for
    // fertilizer. Code 7 shows the general failure toast for planting and does nothing for
    // stealing or fertilizer.
    const Case cases[] = {
        {"onPlantVegetables", 1020014, "farm_plant_not_unlock", true},
        {"onPlantVegetables", 1020048, "farm_plant_fail", true},
        {"onPlantVegetables", 1020052, "farm_plant_fail", true},
        {"onPlantVegetables", 1020055, "farm_all_land_has_plant", true},
        {"onPlantVegetables", 7, "farm_plant_fail", true},
        {"onHarvestVegetables", 1020055, "farm_harvest_late", true},
        {"onHarvestVegetables", 1020014, nullptr, false},
        {"onStealVegetables", 1020048, "farm_plant_has_harvest", true},
        {"onStealVegetables", 1020050, "farm_plant_has_harvest", true},
        {"onStealVegetables", 1020055, "farm_has_steal_tip", false},
        {"onStealVegetables", 1020058, "farm_steal_protect_tip", false},
        {"onStealVegetables", 7, nullptr, false},
        {"onApplyFertilizer", 1020052, "farm_props_fertilizer_version_tip", false},
        {"onApplyFertilizer", 1020055, nullptr, true},
        {"onApplyFertilizer", 7, nullptr, false},
    };
    ASSERT_TRUE(OpenFarm());
    // The lands asked for again get no reply, so the land checks at the end of each round see what
    // the refusal did and not a fresh list from the host.
    Unanswered({"getFarmlandList"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(c.result));
        // Toasts and frames pile up over the whole table, so both counts are taken anew for each
        // row.
        const auto toasts = Toasts().size();
        const size_t from = host.FrameCount();
        // One body serves all four answers. It carries land 4 as planted and land 3 as emptied,
        // the opposite of how both stand, so a refusal that applied its lands would fail the two
        // status checks below.
        const Json json = {{"_farmID", Master}, {"_userID", Master}, {"_landID", 3}, {"_list", Json::array({LandJson(4, Planting)})},
                           {"_landList", Json::array({LandJson(3, Empty)})}};
        Answer(c.answer, json, c.result);
        if (c.toast != nullptr) {
            // This has to be an ASSERT: it guarantees a toast exists before back() reads it.
            ASSERT_EQ(Toasts().size(), toasts + 1);
            EXPECT_EQ(Toasts().back(), Text(c.toast));
        } else {
            EXPECT_EQ(Toasts().size(), toasts);
        }
        if (c.requery) {
            ASSERT_TRUE(AnsweredRequests("getFarmlandList", 1, from));
            EXPECT_EQ(Requests("getFarmlandList", from).front(), Json({{"_userID", Master}}));
        } else {
            EXPECT_TRUE(Requests("getFarmlandList", from).empty());
        }
        EXPECT_EQ(Land(3).LandStatus, Status::Planting) << "a refusal changes no land";
        EXPECT_EQ(Land(4).LandStatus, Status::Empty);
    }
}

// A harvest of every ripe land through the farm host: the ripe land empties, the answer's
// thieves are summed per thief, the event comes once and the top bar is free again.
TEST_F(FarmSceneTest, HarvestEmptiesTheRipeLandAndCompletesOnceWithItsThieves) {
    ASSERT_TRUE(OpenFarm());
    EventLog events{Ids::OnHarvestVegetables};
    ASSERT_TRUE(Land(3).Matured());
    const size_t from = host.FrameCount();
    // Land id 0 asks for all ripe lands at once, and it goes to the host as 0 instead of being
    // expanded into ids.
    FarmCppRequest::HarvestVegetables(Master, 0);
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    // Despite its name, the flag is true while the top bar is held and goes back to false once the
    // harvest has completed.
    EXPECT_TRUE(Lands().VegAnimatorOver) << "the top bar waits while the harvested crop shrinks";
    // The event follows the animation and not the answer itself, so game time has to be stepped
    // until it arrives.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return events.Count(Ids::OnHarvestVegetables) == 1; }, 0.05));

    EXPECT_EQ(Requests("harvestVegetables", from).front(), Json({{"_farmID", Master}, {"_landID", 0}}));
    EXPECT_EQ(Land(3).LandStatus, Status::Empty);
    EXPECT_EQ(Land(3).PlantStatus, Plant::Mature) << "the record keeps its plant status";
    // 0 means no land qualifies. Since the record still says Mature, the picker cannot go by plant
    // status alone.
    EXPECT_EQ(Lands().GetMinMeturedLand(), 0) << "an emptied land is not ripe any more";
    EXPECT_FALSE(Lands().VegAnimatorOver);
    ASSERT_EQ(events.Count(Ids::OnHarvestVegetables), 1u);
    const auto* info = events.Last<FarmModel::FarmHarvestVegetableInfo>(Ids::OnHarvestVegetables);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->ThiefInfos);
    ASSERT_EQ(info->ThiefInfos->size(), 1u);
    EXPECT_EQ(info->ThiefInfos->front().ThiefID, Friend);

    // Two lands robbed by the same thief, and another thief: one entry each, summed.
    const Json thief = {{"_thiefID", 7}, {"_thiefStar", 2}, {"_thiefCoin", 3}};
    const Json other = {{"_thiefID", 8}, {"_thiefStar", 1}, {"_thiefCoin", 1}};
    Json first = LandJson(2, Empty);
    first["_thiefList"] = Json::array({thief, other});
    Json second = LandJson(5, Empty);
    // Thief 7 now appears under lands 2 and 5 with 2 stars and 3 coins each, which must merge into
    // 4 stars and 6 coins. Thief 8 appears once and stays second, in the order first met.
    second["_thiefList"] = Json::array({thief});
    // The lands the answer does not list, as they stand before it.
    const auto unlisted = [&] {
        std::vector<std::pair<int, int>> states;
        // These are the nine lands without 2 and 5, the two that the next answer lists.
        for (int id : {1, 3, 4, 6, 7, 8, 9}) states.emplace_back(static_cast<int>(Land(id).LandStatus), static_cast<int>(Land(id).PlantStatus));
        return states;
    };
    const auto unlistedBefore = unlisted();
    Answer("onHarvestVegetables", {{"_farmID", Master}, {"_harvestType", 1}, {"_landList", Json::array({first, second})}});
    // Waiting for at least two lets an extra event end the wait too, and the exact count that
    // follows then reports it.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return events.Count(Ids::OnHarvestVegetables) >= 2; }, 0.05));
    ASSERT_EQ(events.Count(Ids::OnHarvestVegetables), 2u);
    // The pointer is fetched again because the earlier one belongs to the first harvest's event.
    info = events.Last<FarmModel::FarmHarvestVegetableInfo>(Ids::OnHarvestVegetables);
    ASSERT_TRUE(info->ThiefInfos);
    ASSERT_EQ(info->ThiefInfos->size(), 2u);
    EXPECT_EQ(info->ThiefInfos->at(0).ThiefID, 7);
    EXPECT_EQ(info->ThiefInfos->at(0).ThiefStar, 4);
    EXPECT_EQ(info->ThiefInfos->at(0).ThiefCoin, 6);
    EXPECT_EQ(info->ThiefInfos->at(1).ThiefID, 8);
    EXPECT_EQ(Land(2).LandStatus, Status::Empty);
    EXPECT_EQ(Land(5).LandStatus, Status::Empty);
    EXPECT_EQ(unlisted(), unlistedBefore) << "a land the answer does not list keeps its state";
}

TEST_F(FarmSceneTest, PickersChooseTheFirstQualifyingLand) {
    struct Case {
        const char* name;
        std::vector<int> matured;
        int expected;
    };
    // An expected 0 stands for no ripe land, the value the pickers return when nothing qualifies.
    const Case cases[] = {{"1 and 3", {1, 3}, 1}, {"3 and 7", {3, 7}, 3}, {"none", {}, 0}};
    ASSERT_TRUE(OpenFarm());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json lands = Json::array();
        for (int id = 9; id >= 1; --id) {  // the host's order is not the picking order
            const bool ripe = std::find(c.matured.begin(), c.matured.end(), id) != c.matured.end();
            lands.push_back(ripe ? LandJson(id, Planting, Mature) : LandJson(id, Planting, 0, 50));
        }
        Answer("onGetFarmlandList", LandList(Master, lands));
        EXPECT_EQ(Lands().GetMinMeturedLand(), c.expected);
        // Every one of the nine lands is planted in each case, ripe or not, so there is no empty
        // one to pick.
        EXPECT_EQ(Lands().GetMinEmptyLand(), 0);
        EXPECT_EQ(Lands().GetMinPlantLand(), 0) << "never on the own farm";
        EXPECT_EQ(Lands().GetHelpHarvestLand(), 0) << "never on the own farm";
    }
    // Land 6 is listed before land 4, yet 4 must win as the lowest empty id. Land 2 is the only
    // one growing, which makes it the single entry that can be cancelled.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(6, Empty), LandJson(4, Empty), LandJson(2, Planting, 0, 9)})));
    EXPECT_EQ(Lands().GetMinEmptyLand(), 4);
    EXPECT_EQ(Lands().GetEnableCancelVegetables().size(), 1u);
    EXPECT_TRUE(Lands().HasEmptyLand());
    EXPECT_TRUE(Lands().HasGrowingVegetable());
}

// Land ids come from the host; one outside 1..9 is an error line and changes nothing.
TEST_F(FarmSceneTest, LandIdsOutsideTheFarmAreRefused) {
    ASSERT_TRUE(OpenFarm());
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), LandJson(12, Empty), LandJson(0, Empty), LandJson(2, Planting, 0, 9)})));
    // A bad id drops its own record and not the whole answer: lands 1 and 2 are kept, 12 and 0 are
    // left out, and the list replaces the nine lands that were there.
    EXPECT_EQ(Lands().LandData().size(), 2u);
    EXPECT_EQ(Lands().GetLand(12), nullptr);
    EXPECT_GE(IndexOf("FarmLandManager: land id 12 is outside the farm's lands 1 to 9"), 0);
    // 10 is the first id past the upper limit, so unlocking goes through the same range check as
    // the list.
    Answer("onUnlockLand", LandJson(10, Empty));
    EXPECT_EQ(Lands().LandData().size(), 2u);
    // Unlocking a valid id that the last list lacked adds it to the table, taking it from two
    // lands to three.
    Answer("onUnlockLand", LandJson(3, Empty));
    EXPECT_EQ(Lands().LandData().size(), 3u);
    EXPECT_EQ(Land(3).LandStatus, Status::Empty);
}

// A successful plant on the own farm asks for the lands again only while a land is still empty.
TEST_F(FarmSceneTest, PlantingAsksForTheLandsWhileAnEmptyLandIsLeft) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    EventLog events{Ids::OnPlantVegetables};
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), LandJson(2, Empty)})));
    size_t from = host.FrameCount();
    // Planting land 1 leaves land 2 empty, so the lands are asked for again. The record's last
    // argument is 0, and the land still ends up with the signed-in user as its farmer.
    Answer("onPlantVegetables", {{"_farmID", Master}, {"_list", Json::array({LandJson(1, Planting, 0, 30, 0)})}});
    EXPECT_EQ(Land(1).FarmerID, Master) << "the planter is the signed-in user";
    EXPECT_EQ(Land(1).LandStatus, Status::Planting);
    EXPECT_TRUE(AnsweredRequests("getFarmlandList", 1, from));
    EXPECT_EQ(events.Count(Ids::OnPlantVegetables), 1u);

    // The table is set by hand because the request just sent gets no reply. Land 2 is now the last
    // empty land, and planting it must send nothing.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Planting, 0, 30), LandJson(2, Empty)})));
    from = host.FrameCount();
    Answer("onPlantVegetables", {{"_farmID", Master}, {"_list", Json::array({LandJson(2, Planting, 0, 30, 0)})}});
    // A request could still be on its way, so the link is given time to settle before its absence
    // is checked.
    Settle();
    EXPECT_TRUE(Requests("getFarmlandList", from).empty());
}

// On a friend's farm the friend list is asked for when protection begins and when it ends.
TEST_F(FarmSceneTest, LeaseProtectionChangesOnAFriendsFarmAskForTheFriendList) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    // The request made on opening is waited for first, so that it falls before the mark and is not
    // counted with the lease changes.
    ASSERT_TRUE(AnsweredRequests("getFriendFarmList", 1));
    const size_t from = host.FrameCount();
    // Only a change of state counts: the first 0 asks for nothing, 0 to 3 asks once, 3 to 3 does
    // nothing and 3 to 0 asks again, which makes two requests.
    for (int lease : {0, 3, 3, 0}) Answer("onGetFarmlandList", LandList(Friend, Json::array({LandJson(1, Empty)}), lease));
    ASSERT_TRUE(AnsweredRequests("getFriendFarmList", 2, from));
    // The wait above is satisfied by two requests, so the exact count is what catches a third.
    EXPECT_EQ(Requests("getFriendFarmList", from).size(), 2u);
}

// The popups a harvest opens follow its type, its thieves, coins and gifts.
TEST_F(FarmSceneTest, HarvestResultPopupsFollowTheAnswer) {
    using Show = FarmLandManager::HarvestShowType;
    ASSERT_TRUE(OpenFarm());
    FarmModel::FarmHarvestVegetableInfo info;
    info.HarvestType = FarmModel::FarmHarvestVegetableInfo::FarmHarvestType::Default;
    // The handler is called directly, with no answer from the host. With no gifts, coins or
    // thieves, the vegetables popup is the only one.
    EXPECT_EQ(Lands().HandleHarvestVegetablesData(info).List, (std::vector<Show>{Show::Vegetables}));
    // Gifts keep the order they were found in, one entry per product with its counts summed.
    auto gift = [](int32_t land, int32_t product, int32_t count) {
        FarmModel::FarmLandItem item;
        item.LandID = land;
        item.ProductID = product;
        item.ProductCnt = count;
        return item;
    };
    // Product 90 comes from lands 1 and 4 and sums to 2 + 3 = 5, ahead of product 55 because it
    // was found first. Product 0 means no gift, so its count of 7 is ignored.
    info.LandItems = std::vector<FarmModel::FarmLandItem>{gift(1, 90, 2), gift(2, 55, 1), gift(3, 0, 7), gift(4, 90, 3)};
    auto params = Lands().HandleHarvestVegetablesData(info);
    EXPECT_EQ(params.List, (std::vector<Show>{Show::Gift, Show::Vegetables}));
    EXPECT_EQ(params.Gifts, (std::vector<::Modules::Farm::HarvestVegetableGiftInfo>{{90, 5}, {55, 1}}));
    info.RewardCoin = 3;
    // One thief with default values is enough, as the choice of popup depends on there being a
    // thief and not on what was taken.
    info.ThiefInfos = std::vector<FarmModel::FarmThiefInfo>{{}};
    // The same info is built up from step to step, so the gifts are still in it. With a thief
    // present, the steal popup takes the place of the vegetables one, and the 3 coins add no popup
    // of their own for this type.
    EXPECT_EQ(Lands().HandleHarvestVegetablesData(info).List, (std::vector<Show>{Show::Steal, Show::Gift}));
    info.HarvestType = FarmModel::FarmHarvestVegetableInfo::FarmHarvestType::Farmer;
    // Only the type has changed: for Farmer the same coins and thief open the coin popup in place
    // of the steal one, and the gifts still follow.
    EXPECT_EQ(Lands().HandleHarvestVegetablesData(info).List, (std::vector<Show>{Show::Coin, Show::Gift}));
}
