// The result popups of the farm: the harvest's coins, stars and experience with the pest line,
// its thieves, its special gifts, the stolen goods and the pesticide reward, each showing the
// figures it was opened with; the harvest popups hand over to the next step as they close.
#include "farm/support/FarmSocialFixture.h"
#include "farm/support/FarmWorld.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "farm/Modules/Farm/Animation/FarmAnimationManager.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestSpecialGiftViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestThiefViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestVegetablesViewController.h"
#include "farm/QuenGame/Farm/Land/StealVegetablesInfoViewController.h"
#include "farm/QuenGame/Farm/Pesticides/PesticidesViewController.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/ConvertUtils.h"
#include "support/Wait.h"

using namespace QuenFarmTest;
using namespace QuenGame::Farm::Land;
using QuenGame::Farm::Pesticides::PesticidesViewController;
namespace FarmModels = QuenFramework::API::CppResponse::Model::Farm;

namespace {

std::shared_ptr<HarvestVegetableParams> Harvest(int32_t coin, int64_t star, int64_t exp, int64_t pest) {
    auto params = std::make_shared<HarvestVegetableParams>();
    params->Info.RewardCoin = coin;
    params->Info.RewardStar = star;
    params->Info.TotalExp = exp;
    params->Info.PestStar = pest;
    return params;
}

std::string Unit(int64_t count) { return QuenFramework::Utils::ConvertUtils::ChineseUnit(count); }

} // namespace

class HarvestPopupTest : public FarmSocialTest {
protected:
    // Steps game time until the spray's reward event, which follows the spray effect; false when
    // it never came.
    [[nodiscard]] bool UntilSprayed(const EventLog& events) {
        if (!QuenTest::AdvanceUntil(*engine, [&] { return events.Count(EventMsgTypes::Farm::OnPesticidesViewOpen) > 0; }, 0.05)) return false;
        engine->RunFrames(2);
        return true;
    }
    static bool RewardFlies() { return TesselEngine::GameObject::Find(::Modules::Farm::FarmAnimationManager::IconName) != nullptr; }

    struct PesticideCase { const char* name; FarmModels::FarmRewardType type; int count; const char* icon; bool flies; };
    // Opens the pesticide popup over the home page with each reward in turn: it shows the reward
    // for a second, closes, and the reward flies to its counter or nothing flies.
    void ExpectPesticideRewards(std::initializer_list<PesticideCase> cases) {
        auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
        ASSERT_NE(home, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            FarmModels::FarmReward reward;
            reward.taskReward.RewardType = c.type;
            reward.taskReward.RewardCnt = c.count;
            reward.animaitonParams = home->AnimationManager();
            Open<PesticidesViewController>(reward);
            auto* popup = Find("PesticidesUI");
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(TextOf(popup, "Content/PesticidesView/TitleText"), Text("farm_Pesticides_Title"));
            EXPECT_EQ(TextOf(popup, "Content/PesticidesView/ValueText"), std::string("x").append(std::to_string(c.count)));
            EXPECT_EQ(Part(popup, "Content/PesticidesView/Icon")->GetComponent<QuenFramework::UI::UriImage>()->Uri(), QuenGame::PathUtils::FarmTexture(c.icon));
            Advance(0.9, 0.1);
            EXPECT_NE(Find("PesticidesUI"), nullptr);
            EXPECT_FALSE(RewardFlies());
            Advance(0.2, 0.1);
            engine->RunFrames(2);
            EXPECT_EQ(Find("PesticidesUI"), nullptr);
            EXPECT_EQ(RewardFlies(), c.flies);
            Advance(1, 0.1);
            ASSERT_FALSE(RewardFlies());
        }
    }
};

TEST_F(HarvestPopupTest, TheHarvestPopupShowsTheRewardsAndThePestLineOnlyWhenPestsAte) {
    ASSERT_TRUE(OpenFarm());
    struct Case { const char* name; int64_t pest; bool pestShown; };
    const Case cases[] = {{"no pests", 0, false}, {"pests ate stars", 25000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto params = Harvest(12, 7, 140, c.pest);
        int next = 0;
        params->OnNext = [&] { ++next; };
        Open<HarvestVegetablesViewController>(params);
        auto* popup = Find("HarvestVegetableUI");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup, "Content/GoldText"), "12");
        EXPECT_EQ(TextOf(popup, "Content/StarText"), "7");
        EXPECT_EQ(TextOf(popup, "Content/ExpText"), "140");
        EXPECT_EQ(Shown(popup, "Content/PestImage"), c.pestShown);
        if (c.pestShown) {
            EXPECT_EQ(TextOf(popup, "Content/PestImage/PestText"), Text("farm_pest_eat_star") + Unit(c.pest));
        }
        // Confirm closes the popup first, then hands over to the next step.
        Touch(Part(popup, "Content/ConfirmButton"));
        EXPECT_EQ(next, 1);
        engine->RunFrames(2);
        EXPECT_EQ(Find("HarvestVegetableUI"), nullptr);
    }
}

TEST_F(HarvestPopupTest, TheThiefPopupListsWhoStoleWhatWithTheirNamesAsText) {
    ASSERT_TRUE(OpenFarm());
    auto params = Harvest(9, 4, 0, 0);
    params->Info.TotalCoin = 0;  // no coins in this harvest: the coin total is hidden
    params->Info.TotalStar = 30;
    params->Info.ThiefInfos = std::vector<FarmModels::FarmThiefInfo>(2);
    (*params->Info.ThiefInfos)[0].ThiefID = Friend;
    (*params->Info.ThiefInfos)[0].ThiefStar = 2;
    (*params->Info.ThiefInfos)[1].ThiefID = Protected;
    (*params->Info.ThiefInfos)[1].ThiefStar = 1;
    (*params->Info.ThiefInfos)[1].ThiefCoin = 3;
    Open<HarvestThiefViewController>(params);
    auto* popup = Find("HarvestVegetableThiefUI");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup, "Content/GoldItem"));
    EXPECT_TRUE(Shown(popup, "Content/StarItem"));
    EXPECT_EQ(TextOf(popup, "Content/StarItem/StarText"), "4");

    auto& list = *popup->GetComponentInChildren<ScrollView>();
    ASSERT_EQ(list.numItems(), 2u);
    // A thief who took only stars shows no coin count.
    EXPECT_FALSE(Shown(Cell(list, 0), "ContentImage/AwardIcons/GoldText"));
    EXPECT_EQ(TextOf(Cell(list, 0), "ContentImage/AwardIcons/StarText"), "2");
    EXPECT_TRUE(Shown(Cell(list, 1), "ContentImage/AwardIcons/GoldText"));
    EXPECT_EQ(TextOf(Cell(list, 1), "ContentImage/AwardIcons/GoldText"), "3");

    Operation("onSyncUserCard", {{"user_id", Friend}, {"user_name", "<size=90>Al</size>"}});
    Operation("onSyncUserCard", {{"user_id", Protected}, {"user_name", "Bo"}, {"remark", "Bob"}});
    auto* name = Part(Cell(list, 0), "ContentImage/NameText")->GetComponent<TesselEngine::Text>();
    EXPECT_TRUE(name->text().starts_with("<size=90>")) << name->text();
    EXPECT_FALSE(name->supportRichText());
    EXPECT_EQ(TextOf(Cell(list, 1), "ContentImage/NameText"), "Bob");
}

TEST_F(HarvestPopupTest, TheGiftPopupFillsOneSlotPerGiftAndNeverPastTheGrid) {
    ASSERT_TRUE(OpenFarm());
    struct Case { int gifts; int shown; bool warned; };
    const Case cases[] = {{3, 3, false}, {8, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gifts);
        auto params = Harvest(0, 0, 0, 0);
        // Product ids falling in the order found: the slots follow that order, not the ids.
        for (int i = 0; i < c.gifts; ++i) params->Gifts.push_back({600 - i, 10 + i});
        Open<HarvestSpecialGiftViewController>(params);
        auto* grid = Part(Find("HarvestSpecialGiftUI"), "Content/GridImage");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->children().size(), 6u);
        for (int slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(slot);
            auto* object = grid->children()[static_cast<size_t>(slot)].get();
            EXPECT_EQ(object->activeSelf(), slot < c.shown);
            if (slot < c.shown) {
                EXPECT_EQ(TextOf(object, "GoldImage/CntText"), std::to_string(10 + slot));
            }
        }
        EXPECT_EQ(!Matching("HarvestSpecialGiftView: 8 gifts for 6 slots").empty(), c.warned);
        Touch(Part(Find("HarvestSpecialGiftUI"), "Content/ConfirmButton"));
        engine->RunFrames(2);
    }
}

TEST_F(HarvestPopupTest, TheStolenGoodsPopupShowsWhatWasStolenAndCloses) {
    ASSERT_TRUE(OpenFarm());
    Open<StealVegetablesInfoViewController>(FarmModels::FarmStealVegetableInfo(1, 2, 1));
    auto* popup = Find("StealVegetablesUI");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup, "Content/GoldText"), "2");
    EXPECT_EQ(TextOf(popup, "Content/StarText"), "1");
    Touch(Part(popup, "Content/ConfirmButton"));
    engine->RunFrames(2);
    EXPECT_EQ(Find("StealVegetablesUI"), nullptr);
}

// The pesticide popup shows its reward for a second, then hands it to the fly-to animation (on
// the own farm experience flies too; fertilizer has no counter to fly to); closed before that, it
// plays nothing.
TEST_F(HarvestPopupTest, ThePesticidePopupShowsItsRewardForASecond) {
    ASSERT_TRUE(OpenFarm());
    using Type = FarmModels::FarmRewardType;
    ExpectPesticideRewards({
        {"stars", Type::Star, 3, "qmo_img_farm_nav_star", true},
        {"experience", Type::Exp, 12, "qmo_img_farm_nav_exp", true},
        {"fertilizer", Type::Fertilizer, 1, "qmo_img_farm_nav_fertilizer", false},
    });
    auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
    ASSERT_NE(home, nullptr);

    // A touch outside the content closes it at once, and its reward never flies.
    FarmModels::FarmReward reward;
    reward.taskReward.RewardType = Type::Star;
    reward.taskReward.RewardCnt = 3;
    reward.animaitonParams = home->AnimationManager();
    Open<PesticidesViewController>(reward);
    ASSERT_NE(Find("PesticidesUI"), nullptr);
    TapAt(*engine, {20, 20});
    engine->RunFrames(2);
    EXPECT_EQ(Find("PesticidesUI"), nullptr);
    Advance(1.2, 0.1);
    EXPECT_FALSE(RewardFlies());
}

// On a friend's farm the experience earned is not that farm's figure: the popup shows it for a
// second and closes without a flight; stars still fly to the user's own counter.
TEST_F(HarvestPopupTest, OnAFriendsFarmThePesticidePopupFliesStarsButNeverExperience) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    ASSERT_FALSE(Farm().IsOwner());
    using Type = FarmModels::FarmRewardType;
    ExpectPesticideRewards({
        {"stars", Type::Star, 3, "qmo_img_farm_nav_star", true},
        {"experience", Type::Exp, 12, "qmo_img_farm_nav_exp", false},
    });
}

// After a harvest the home page opens the result popups one after another, each showing the
// answer's figures; a tap on a ripe crop starts it.
TEST_F(HarvestPopupTest, AHarvestOpensItsResultPopupsInOrder) {
    ASSERT_TRUE(OpenFarm());
    const size_t from = host.FrameCount();
    TapAt(*engine, ScreenPointOf(*CropOf(3)));  // ripe, stolen from by a friend
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    // A ripe crop of the own farm harvests every ripe crop (land 0); here only land 3 is ripe.
    EXPECT_EQ(Requests("harvestVegetables", from).front(), (Json{{"_farmID", Master}, {"_landID", 0}}));
    // The crop shrinks before the result shows: the harvest's own coins, stars and experience.
    Advance(3, 0.1);
    auto* coins = Find("HarvestVegetableUI");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(TextOf(coins, "Content/GoldText"), "9");   // vegetable 3 of the farm host
    EXPECT_EQ(TextOf(coins, "Content/StarText"), "6");
    EXPECT_EQ(TextOf(coins, "Content/ExpText"), "15");
    Touch(Part(coins, "Content/ConfirmButton"));
    engine->RunFrames(2);
    EXPECT_EQ(Find("HarvestVegetableUI"), nullptr);

    // A helper's harvest with thieves and a gift: the thieves first, the gift once they are closed.
    Json land = LandJson(1, 2);
    land["_thiefList"] = Json::array({{{"_thiefID", Friend}, {"_thiefStar", 1}, {"_thiefCoin", 2}}});
    land["_productID"] = 55;
    land["_productCnt"] = 2;
    Answer("onHarvestVegetables", {{"_farmID", Master}, {"_harvestType", 0}, {"_rewardCoin", 4}, {"_rewardStar", 5}, {"_totalCoin", 300},
                                   {"_totalStar", 30}, {"_totalExp", 60}, {"_pestStar", 0}, {"_landList", Json::array({land})}});
    Advance(3, 0.1);
    auto* thieves = Find("HarvestVegetableThiefUI");
    ASSERT_NE(thieves, nullptr);
    EXPECT_EQ(Find("HarvestSpecialGiftUI"), nullptr);
    EXPECT_EQ(TextOf(thieves, "Content/GoldItem/GoldText"), "4");
    EXPECT_EQ(TextOf(thieves, "Content/StarItem/StarText"), "5");
    EXPECT_EQ(thieves->GetComponentInChildren<ScrollView>()->numItems(), 1u);
    Touch(Part(thieves, "Content/ConfirmButton"));
    engine->RunFrames(2);
    auto* gifts = Find("HarvestSpecialGiftUI");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(Find("HarvestVegetableThiefUI"), nullptr);
    EXPECT_EQ(TextOf(gifts, "Content/GridImage/Slot0/GoldImage/CntText"), "2");
    EXPECT_FALSE(Shown(gifts, "Content/GridImage/Slot1"));
    Touch(Part(gifts, "Content/ConfirmButton"));
    engine->RunFrames(2);
    EXPECT_EQ(Find("HarvestSpecialGiftUI"), nullptr);
}

// The farm host's answers open the stolen-goods and the pesticide popups through the home page;
// a pesticide reward flies to its counter after a second, except experience on a friend's farm.
TEST_F(HarvestPopupTest, AStealAndASprayShowWhatTheHostGave) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    size_t from = host.FrameCount();
    TapAt(*engine, ScreenPointOf(*CropOf(1)));  // the friend's ripe crop
    ASSERT_TRUE(AnsweredRequests("stealVegetables", 1, from));
    EXPECT_EQ(Requests("stealVegetables", from).front(), (Json{{"_userID", Friend}, {"_landID", 1}}));
    Advance(1, 0.1);  // the gain panel rises over the land first
    auto* stolen = Find("StealVegetablesUI");
    ASSERT_NE(stolen, nullptr);
    EXPECT_EQ(TextOf(stolen, "Content/GoldText"), "2");
    EXPECT_EQ(TextOf(stolen, "Content/StarText"), "1");
    Touch(Part(stolen, "Content/ConfirmButton"));
    engine->RunFrames(2);
    Advance(1, 0.1);

    // Experience sprayed on a friend's farm: the popup closes after a second, nothing flies.
    {
        EventLog sprayed{EventMsgTypes::Farm::OnPesticidesViewOpen};
        Answer("onSprinklePesticide", {{"_taskStatus", 0}, {"_rewardCnt", 4}, {"_rewardType", 2}, {"_taskID", 0}});
        ASSERT_TRUE(UntilSprayed(sprayed));
        ASSERT_NE(Find("PesticidesUI"), nullptr);
        EXPECT_EQ(TextOf(Find("PesticidesUI"), "Content/PesticidesView/ValueText"), "x4");
        Advance(1.1, 0.1);
        EXPECT_EQ(Find("PesticidesUI"), nullptr);
        EXPECT_FALSE(RewardFlies());
    }

    // Back home, the spray kills the pest of land 5 and earns one star, which flies.
    FarmManager::Get().GetFarmData(Master);
    ASSERT_TRUE(AnsweredRequests("queryPetState", 1, from));
    from = host.FrameCount();
    EventLog sprayed{EventMsgTypes::Farm::OnPesticidesViewOpen};
    QuenFramework::API::CppRequest::FarmCppRequest::SprinklePesticide(Master);
    ASSERT_TRUE(AnsweredRequests("sprinklePesticide", 1, from));
    ASSERT_TRUE(UntilSprayed(sprayed));
    auto* reward = Find("PesticidesUI");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TextOf(reward, "Content/PesticidesView/ValueText"), "x1");
    Advance(1.1, 0.1);
    EXPECT_EQ(Find("PesticidesUI"), nullptr);
    EXPECT_TRUE(RewardFlies());
}
