// The farm's answers: its state, plots, harvests, seeds, friends, tasks, backpack and lottery.
#include "comm/API/CppResponse/Model/Farm/FarmFriendItem.h"
#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmListInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmLotteryModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmVegetableModels.h"
#include "comm/API/CppResponse/Model/Farm/GiftBackpackItem.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace Json = QuenFramework::Network::Json;
using namespace QuenFramework::API::CppResponse::Model::Farm;
using QuenFramework::Modules::Farm::FarmVegetableOrderType;
using QuenTest::Case;

// Covers the farm's totals and the small records that report one change, such as a new level or a
// purchase.
TEST(FarmModels, DecodeTheFarmsState) {
    QuenTest::RunCases({
        Case<FarmInfo>("FarmInfo",
            R"({"_curExp":5000000000,"_curLevel":12,"_curLevelMaxExp":6000000000,"_totalCoin":300,)"
            R"("_star":7000000000,"_totalStar":8000000000,"_unLockStar":40,"_userID":1001,"_fertilizer":5})",
            [](const FarmInfo& r) {
                // Experience and stars use values above 2147483647 to prove 64-bit fields. Level,
                // coins and fertilizer stay small here, so these cases say nothing about their
                // width.
                EXPECT_EQ(r.CurrentExp, 5000000000);
                EXPECT_EQ(r.CurrentLevel, 12);
                EXPECT_EQ(r.CurrentLevelMaxExp, 6000000000);
                EXPECT_EQ(r.TotalCoin, 300);
                EXPECT_EQ(r.Star, 7000000000);
                EXPECT_EQ(r.TotalStar, 8000000000);
                // The key is spelled _unLockStar with a capital L, whereas a plot uses
                // _unlockStar. Key names are not interchangeable between the records.
                EXPECT_EQ(r.UnlockStar, 40);
                EXPECT_EQ(r.UserID, 1001);
                // Stored as a count, although the key is just _fertilizer.
                EXPECT_EQ(r.FertilizerCount, 5);
            }),
        Case<FarmLevelInfo>("FarmLevelInfo", R"({"_curLevel":13})",
            [](const FarmLevelInfo& r) { EXPECT_EQ(r.CurLevel, 13); }),
        Case<FarmCpFertilizerInfo>("FarmCpFertilizerInfo", R"({"_peerID":8,"_cpFertilizer":2})",
            [](const FarmCpFertilizerInfo& r) {
                EXPECT_EQ(r.PeerID, 8);
                EXPECT_EQ(r.CpFertilizer, 2);
            }),
        Case<FarmEventInfo>("FarmEventInfo", R"({"_eventType":6})",
            [](const FarmEventInfo& r) { EXPECT_EQ(r.EventType, FarmEventInfo::FarmEventType::Fertilization); }),
        Case<FarmBuyProductInfo>("FarmBuyProductInfo",
            R"({"_ornamentID":1,"_ornamentType":2,"_payType":3,"_peerID":4,"_productID":5,"_bubbleID":6})",
            [](const FarmBuyProductInfo& r) {
                EXPECT_EQ(r.OrnamentID, 1);
                EXPECT_EQ(r.OrnamentType, 2);
                EXPECT_EQ(r.PayType, 3);
                EXPECT_EQ(r.PeerID, 4);
                EXPECT_EQ(r.ProductID, 5);
                EXPECT_EQ(r.BubbleID, 6);
                // No key in the JSON names the kind of purchase, so Ornament is what the record
                // holds without one.
                EXPECT_EQ(r.BuyType, FarmBuyProductInfo::Type::Ornament);
            }),
    });
}

// Covers a full plot, the list of plots, and the records for harvesting, stealing, cancelling and
// fertilizing.
TEST(FarmModels, DecodeThePlots) {
    QuenTest::RunCases({
        Case<FarmLandItem>("FarmLandItem",
            R"({"_landID":3,"_landStatus":3,"_plantStatus":2,"_farmerID":1001,"_leaseLeftDT":11,"_matureDT":12,)"
            R"("_matureLeftDT":13,"_moleState":1,"_pestState":1,"_unlockLevel":14,"_unlockStar":5000000000,)"
            R"("_vegID":15,"_plantDT":16,"_plantID":6000000000,"_showMatureLeftDT":17,"_growDur":18,)"
            R"("_specialVegCnt":19,"_productID":20,"_productCnt":21,)"
            R"("_thiefList":[{"_thiefID":31,"_thiefStar":32,"_thiefCoin":33}],)"
            R"("_rewardCoin":22,"_totalExp":23,"_rewardStar":24})",
            [](const FarmLandItem& r) {
                EXPECT_EQ(r.LandID, 3);
                // Three neighbouring numbers go to three enums: land status 3 is Planting, plant
                // status 2 is Stolen, and mole state 1 is Mole. Renumbering one of these enums
                // would change the meaning of what the host sends.
                EXPECT_EQ(r.LandStatus, FarmLandItem::Status::Planting);
                EXPECT_EQ(r.PlantStatus, FarmLandItem::LandPlantStatus::Stolen);
                EXPECT_EQ(r.FarmerID, 1001);
                EXPECT_EQ(r.LeaseLeftDT, 11);
                EXPECT_EQ(r.MatureDT, 12);
                EXPECT_EQ(r.MatureLeftDT, 13);
                EXPECT_EQ(r.MoleState, FarmLandItem::LandMoleState::Mole);
                EXPECT_EQ(r.PestState, FarmLandItem::LandPestState::Pest);
                EXPECT_EQ(r.UnlockLevel, 14);
                EXPECT_EQ(r.UnlockStar, 5000000000);
                EXPECT_EQ(r.VegID, 15);
                EXPECT_EQ(r.PlantDT, 16);
                // The plant's own ID needs 64 bits, unlike the small vegetable ID in the same
                // plot.
                EXPECT_EQ(r.PlantID, 6000000000);
                EXPECT_EQ(r.ShowMatureLeftDT, 17);
                EXPECT_EQ(r.GrowDur, 18);
                EXPECT_EQ(r.SpecialVegCnt, 19);
                EXPECT_EQ(r.ProductID, 20);
                EXPECT_EQ(r.ProductCnt, 21);
                // The list is optional, so its presence is asserted before it is dereferenced, and
                // its size before the first thief is read.
                ASSERT_TRUE(r.ThiefList);
                ASSERT_EQ(r.ThiefList->size(), 1u);
                EXPECT_EQ((*r.ThiefList)[0].ThiefID, 31);
                EXPECT_EQ((*r.ThiefList)[0].ThiefStar, 32);
                EXPECT_EQ((*r.ThiefList)[0].ThiefCoin, 33);
                // These three keys follow the nested list in the text, so they also show that
                // parsing returns correctly to the plot after the thieves.
                EXPECT_EQ(r.RewardCoin, 22);
                EXPECT_EQ(r.TotalExp, 23);
                EXPECT_EQ(r.RewardStar, 24);
                // The JSON has no key for this interval, so it must stay at 0. The member's
                // spelling is AnimaitonTimeInterval.
                EXPECT_EQ(r.AnimaitonTimeInterval, 0);
            }),
        Case<FarmLandInfo>("FarmLandInfo",
            R"({"_farmID":2,"_userID":1001,"_speedStatus":1,"_speedLeftDT":600,"_list":[{"_landID":1},{"_landID":2}],)"
            R"("_leaseState":4})",
            [](const FarmLandInfo& r) {
                // In this record the farm and the user have separate fields, 2 and 1001. The
                // harvest, cancel and fertilizer records below put _farmID into UserID instead.
                EXPECT_EQ(r.FarmID, 2);
                EXPECT_EQ(r.UserID, 1001);
                EXPECT_EQ(r.SpeedStatus, 1);
                EXPECT_EQ(r.SpeedLeftDT, 600);
                ASSERT_TRUE(r.LandItems);
                ASSERT_EQ(r.LandItems->size(), 2u);
                EXPECT_EQ((*r.LandItems)[1].LandID, 2);
                // A missing list stays an empty optional, which callers can tell apart from a list
                // that was sent without entries.
                EXPECT_FALSE((*r.LandItems)[1].ThiefList.has_value());
                // Lease state 4 is a named member; the harvest case below uses the negative one.
                EXPECT_EQ(r.LeaseState, FarmLeaseState::HasPlanted);
            }),
        Case<FarmHarvestVegetableInfo>("FarmHarvestVegetableInfo",
            R"({"_farmID":1001,"_leaseState":-1,"_rewardStar":5000000000,"_rewardCoin":2,"_totalStar":6000000000,)"
            R"("_totalCoin":3,"_totalExp":7000000000,"_harvestType":2,"_pestStar":4,"_landList":[{"_landID":5}]})",
            [](const FarmHarvestVegetableInfo& r) {
                // There is no user key in this JSON: the owner comes from _farmID.
                EXPECT_EQ(r.UserID, 1001);
                // The host's -1 maps to the Unknown member, so the enum has to accept negative
                // numbers.
                EXPECT_EQ(r.LeaseState, FarmLeaseState::Unknown);
                EXPECT_EQ(r.RewardStar, 5000000000);
                EXPECT_EQ(r.RewardCoin, 2);
                EXPECT_EQ(r.TotalStar, 6000000000);
                EXPECT_EQ(r.TotalCoin, 3);
                EXPECT_EQ(r.TotalExp, 7000000000);
                EXPECT_EQ(r.HarvestType, FarmHarvestVegetableInfo::FarmHarvestType::Helper);
                EXPECT_EQ(r.PestStar, 4);
                ASSERT_TRUE(r.LandItems);
                // The plots arrive under _landList here and under _list in the land record, yet
                // both end up in LandItems.
                EXPECT_EQ((*r.LandItems)[0].LandID, 5);
                // The JSON names no thieves, so the optional must be empty rather than hold an
                // empty list.
                EXPECT_FALSE(r.ThiefInfos.has_value());
            }),
        Case<FarmStealVegetableInfo>("FarmStealVegetableInfo",
            R"({"_userID":7,"_landID":4,"_thiefStar":5000000000,"_thiefCoin":6000000000,"_pestStar":3})",
            [](const FarmStealVegetableInfo& r) {
                // Here the user comes from _userID, while the cancel record just below reads the
                // same field from _farmID.
                EXPECT_EQ(r.UserID, 7);
                EXPECT_EQ(r.LandID, 4);
                // Both stolen amounts exceed 32 bits and differ from each other, so narrowing and
                // swapping are both caught.
                EXPECT_EQ(r.ThiefStar, 5000000000);
                EXPECT_EQ(r.ThiefCoin, 6000000000);
                EXPECT_EQ(r.PestStar, 3);
            }),
        Case<FarmCancelPlantInfo>("FarmCancelPlantInfo", R"({"_farmID":1001,"_landID":6})",
            [](const FarmCancelPlantInfo& r) {
                EXPECT_EQ(r.UserID, 1001);
                EXPECT_EQ(r.LandID, 6);
            }),
        Case<FarmApplyFertilizerInfo>("FarmApplyFertilizerInfo", R"({"_farmID":1001,"_speedLeftDT":900,"_speedStatus":1})",
            [](const FarmApplyFertilizerInfo& r) {
                EXPECT_EQ(r.UserID, 1001);
                EXPECT_EQ(r.SpeedLeftDT, 900);
                EXPECT_EQ(r.SpeedStatus, 1);
            }),
    });
}

// Friends, tasks, backpack and lottery rewards share the template FarmListInfo and the key _list;
// the seed list and the lottery settings have records of their own because they carry further
// fields.
TEST(FarmModels, DecodeListsOfSeedsFriendsTasksBackpackAndLottery) {
    QuenTest::RunCases({
        Case<FarmVegetablesInfo>("FarmVegetablesInfo",
            R"({"_list":[{"_vegID":101,"_vegStatus":2,"_unlockLevel":8,"_unlockStar":5000000000,"_firstReward":1}],)"
            R"("_farmID":1001,"_orderType":1})",
            [](const FarmVegetablesInfo& r) {
                ASSERT_TRUE(r.VegetableItems);
                ASSERT_EQ(r.VegetableItems->size(), 1u);
                const auto& veg = (*r.VegetableItems)[0];
                EXPECT_EQ(veg.VegID, 101);
                // Status 2 is Locked. The enum's name is spelled FarmVegatableStatus.
                EXPECT_EQ(veg.VegStatus, FarmVegetableItem::FarmVegatableStatus::Locked);
                EXPECT_EQ(veg.UnlockLevel, 8);
                EXPECT_EQ(veg.UnlockStar, 5000000000);
                EXPECT_EQ(veg.FirstReward, 1);
                // The host sends no cell type; a decoded row is Normal by default.
                EXPECT_EQ(veg.CellType, FarmVegetableItem::Type::Normal);
                EXPECT_EQ(r.UserID, 1001);
                // Order type 1 is Speed. This enum belongs to the farm module and not to the
                // record.
                EXPECT_EQ(r.OrderType, FarmVegetableOrderType::Speed);
            }),
        Case<FarmListInfo<FarmFriendItem>>("FarmListInfo of FarmFriendItem",
            R"({"_list":[{"_userID":7,"_farmLevel":3,"_status":3,"_matureLeftDT":120,"_moleState":1}]})",
            [](const FarmListInfo<FarmFriendItem>& r) {
                ASSERT_TRUE(r.List);
                const auto& friendItem = (*r.List)[0];
                EXPECT_EQ(friendItem.UserID, 7);
                EXPECT_EQ(friendItem.FarmLevel, 3);
                EXPECT_EQ(friendItem.Status, FarmFriendItem::FriendStatus::HasEmptyLand);
                EXPECT_EQ(friendItem.MatureLeftDT, 120);
                EXPECT_EQ(friendItem.MoleState, FarmFriendItem::FriendMoleState::Appear);
                // No key for it is in the JSON, so a friend counts as not a couple partner until
                // something sets the mark.
                EXPECT_FALSE(friendItem.IsCp);
            }),
        Case<FarmListInfo<FarmTaskItem>>("FarmListInfo of FarmTaskItem",
            R"({"_list":[{"_taskStatus":1,"_rewardCnt":50,"_taskText":"Water 3 plots","_leftDur":3600,)"
            R"("_rewardType":4,"_totalCnt":3,"_curCnt":2,"_taskID":77}]})",
            [](const FarmListInfo<FarmTaskItem>& r) {
                ASSERT_TRUE(r.List);
                const auto& task = (*r.List)[0];
                // Task status 1 is Reward, and the separate reward record below shows 2 as
                // Finished.
                EXPECT_EQ(task.TaskStatus, FarmTaskStatus::Reward);
                EXPECT_EQ(task.RewardCnt, 50);
                EXPECT_EQ(task.TaskText, "Water 3 plots");
                EXPECT_EQ(task.LeftDur, 3600);
                // Reward type 4 is Fertilizer. The lottery cases below use the same enum, with 1
                // for Gold and 3 for Voucher, so a change to it touches tasks and lottery alike.
                EXPECT_EQ(task.RewardType, FarmRewardType::Fertilizer);
                EXPECT_EQ(task.TotalCnt, 3);
                EXPECT_EQ(task.CurCnt, 2);
                EXPECT_EQ(task.TaskID, 77);
            }),
        Case<FarmTaskReward>("FarmTaskReward", R"({"_taskStatus":2,"_rewardCnt":10,"_rewardType":-1,"_taskID":78})",
            [](const FarmTaskReward& r) {
                EXPECT_EQ(r.TaskStatus, FarmTaskStatus::Finished);
                EXPECT_EQ(r.RewardCnt, 10);
                // The host's -1 is the None member, so this enum must take negative numbers as
                // well.
                EXPECT_EQ(r.RewardType, FarmRewardType::None);
                EXPECT_EQ(r.TaskID, 78);
            }),
        Case<FarmListInfo<GiftBackpackItem>>("FarmListInfo of GiftBackpackItem",
            R"({"_list":[{"_backpackID":9000000000,"_leftDur":86400,"_productCnt":7000000000,"_productID":12}]})",
            [](const FarmListInfo<GiftBackpackItem>& r) {
                ASSERT_TRUE(r.List);
                const auto& item = (*r.List)[0];
                // Both the backpack entry's ID and its product count need 64 bits, while the
                // product ID is small.
                EXPECT_EQ(item.BackpackID, 9000000000);
                EXPECT_EQ(item.LeftDur, 86400);
                EXPECT_EQ(item.ProductCnt, 7000000000);
                EXPECT_EQ(item.ProductID, 12);
            }),
        Case<FarmLotteryConfigInfo>("FarmLotteryConfigInfo",
            R"({"_hasFree":1,"_list":[{"_rewardID":1,"_rewardCnt":2,"_rewardType":1,"_rewardWeight":3,"_productID":4}],)"
            R"("_goldList":[{"_drawCnt":10,"_originalPrice":100,"_price":90}]})",
            [](const FarmLotteryConfigInfo& r) {
                // Compared as a number, not as a bool.
                EXPECT_EQ(r.HasFree, 1);
                // The lottery's two lists have different sources: _list fills RewardList and
                // _goldList fills TimesList.
                ASSERT_TRUE(r.RewardList);
                const auto& reward = (*r.RewardList)[0];
                EXPECT_EQ(reward.RewardID, 1);
                EXPECT_EQ(reward.RewardCnt, 2);
                EXPECT_EQ(reward.RewardType, FarmRewardType::Gold);
                EXPECT_EQ(reward.RewardWeight, 3);
                EXPECT_EQ(reward.ProductID, 4);
                ASSERT_TRUE(r.TimesList);
                const auto& times = (*r.TimesList)[0];
                // One offer of ten draws, with the original price of 100 and the asked price of 90
                // in separate fields.
                EXPECT_EQ(times.DrawCnt, 10);
                EXPECT_EQ(times.OriginalPrice, 100);
                EXPECT_EQ(times.Price, 90);
            }),
        Case<FarmListInfo<FarmLotteryRewardModel>>("FarmListInfo of FarmLotteryRewardModel",
            R"({"_list":[{"_rewardID":5,"_rewardCnt":1,"_rewardType":3,"_rewardWeight":0,"_productID":0}]})",
            [](const FarmListInfo<FarmLotteryRewardModel>& r) {
                ASSERT_TRUE(r.List);
                EXPECT_EQ((*r.List)[0].RewardType, FarmRewardType::Voucher);
            }),
    });
}

// Pins down two questions asked of a plot. Both depend on the land status and the plant status
// together, and no combination in the table answers yes to both.
TEST(FarmModels, TellsMaturedAndHelpHarvestPlotsApart) {
    using S = FarmLandItem::Status;
    using P = FarmLandItem::LandPlantStatus;
    // This local struct hides the Case template brought in at the top of the file for the length
    // of this test.
    struct Case { S land; P plant; bool matured; bool helpHarvest; };
    // Only land in Planting can say yes. Mature and Stolen then count as matured, while
    // EnableCollected and CPCollected allow a helping harvest. The Protected rows repeat three of
    // these plant states and must say no, as must Empty and Locked land.
    const Case cases[] = {
        {S::Planting, P::Growing, false, false},
        {S::Planting, P::Mature, true, false},
        {S::Planting, P::Stolen, true, false},
        {S::Planting, P::EnableCollected, false, true},
        {S::Planting, P::CPCollected, false, true},
        {S::Protected, P::Mature, false, false},
        {S::Protected, P::Stolen, false, false},
        {S::Protected, P::EnableCollected, false, false},
        {S::Empty, P::Mature, false, false},
        {S::Locked, P::CPCollected, false, false},
    };
    for (const auto& c : cases) {
        // The enums are printed as numbers, so a failing row can be found in the table by its two
        // values.
        SCOPED_TRACE(testing::Message() << "land " << static_cast<int>(c.land) << " plant " << static_cast<int>(c.plant));
        // A fresh plot per row keeps the statuses of the previous row out of the result; just the
        // two fields the questions depend on are set.
        FarmLandItem plot;
        plot.LandStatus = c.land;
        plot.PlantStatus = c.plant;
        EXPECT_EQ(plot.Matured(), c.matured);
        EXPECT_EQ(plot.EnableHelpHarvest(), c.helpHarvest);
    }
}

// The record has two origins: the game builds one itself, or the host's answer supplies it. Both
// must leave unset fields at zero.
TEST(FarmModels, BuildsAStealRecordFromAHarvestAndDecodesItFromAnAnswer) {
    // The arguments are plot, coins, stars, in that order. Coins and stars are both plain numbers,
    // so a swapped pair would compile; 120 and 7 tell them apart.
    const FarmStealVegetableInfo built(4, 120, 7);
    EXPECT_EQ(built.LandID, 4);
    EXPECT_EQ(built.ThiefCoin, 120);
    EXPECT_EQ(built.ThiefStar, 7);
    // The constructor takes neither the user nor the pest stars, so both must be 0 and not
    // indeterminate.
    EXPECT_EQ(built.UserID, 0);
    EXPECT_EQ(built.PestStar, 0);

    // Only the plot is sent. The amounts, which the constructor normally demands, must then read
    // 0.
    auto partial = QuenTest::DecodeOrFail<FarmStealVegetableInfo>(R"({"_landID":2})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->LandID, 2);
    EXPECT_EQ(partial->ThiefCoin, 0);
    EXPECT_EQ(partial->ThiefStar, 0);
}

// A lease state the enum does not name must pass through as its number instead of failing the
// decoding or turning into Unknown, which is -1.
TEST(FarmModels, KeepsALeaseStateWithoutAMember) {
    auto land = QuenTest::DecodeOrFail<FarmLandInfo>(R"({"_leaseState":7})");
    ASSERT_TRUE(land);
    // The enum is cast to its number because no member exists to compare with.
    EXPECT_EQ(static_cast<int32_t>(land->LeaseState), 7);
    // The harvest record reads the same key, so it is checked separately and must keep the 7 too.
    auto harvest = QuenTest::DecodeOrFail<FarmHarvestVegetableInfo>(R"({"_leaseState":7})");
    ASSERT_TRUE(harvest);
    EXPECT_EQ(static_cast<int32_t>(harvest->LeaseState), 7);
}

// The type relations are checked while compiling, so a broken one stops the build before any test
// runs. The rest shows at run time that a row can be recovered from its base.
TEST(FarmModels, ListRowsAreItemData) {
    // A list view handles its rows through ItemData, so a record that lost this base could no
    // longer be passed as a row.
    static_assert(std::is_base_of_v<QuenFramework::UI::RecyclerView::ItemData, FarmThiefInfo>);
    static_assert(std::is_base_of_v<QuenFramework::UI::RecyclerView::ItemData, FarmVegetableItem>);
    static_assert(std::is_base_of_v<QuenFramework::UI::RecyclerView::ItemData, FarmFriendItem>);
    static_assert(std::is_base_of_v<QuenFramework::UI::RecyclerView::ItemData, FarmTaskItem>);
    static_assert(std::is_base_of_v<QuenFramework::UI::RecyclerView::ItemData, GiftBackpackItem>);
    // A plot is deliberately held apart from the list rows; giving it this base would break the
    // build here.
    static_assert(!std::is_base_of_v<QuenFramework::UI::RecyclerView::ItemData, FarmLandItem>);
    // A steal record cannot be made without its three values, so generic code must not rely on
    // creating an empty one.
    static_assert(!std::is_default_constructible_v<FarmStealVegetableInfo>);

    GiftBackpackItem shards;
    shards.BackpackID = GiftBackpackItem::GiftSharedID;
    // A reference and not a copy: copying into the base type would slice off the backpack fields
    // and the cast below would find nothing.
    const QuenFramework::UI::RecyclerView::ItemData& row = shards;
    // The pointer form gives null when the row is of another type, which the next line turns into
    // a failure. It also requires ItemData to be polymorphic.
    const auto* back = dynamic_cast<const GiftBackpackItem*>(&row);
    ASSERT_NE(back, nullptr);
    // The constant GiftSharedID is pinned to -100, a negative number apart from the positive
    // backpack ID in the decoding case above.
    EXPECT_EQ(back->BackpackID, -100);
}
