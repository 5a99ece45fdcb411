// The result popups of the farm: the harvest's coins, stars and experience with the pest line,
// its thieves, its special gifts, the stolen goods and the pesticide reward, each showing the
// figures it was opened with; the harvest popups hand over to the next step as they close.
#include "farm/support/FarmSocialFixture.h"

#include "farm/QuenGame/Farm/Land/HarvestSpecialGiftViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestThiefViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestVegetablesViewController.h"
#include "farm/QuenGame/Farm/Land/StealVegetablesInfoViewController.h"
#include "farm/QuenGame/Farm/Pesticides/PesticidesViewController.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/ConvertUtils.h"

using namespace QuenFarmTest;
using namespace QuenGame::Farm::Land;
using QuenGame::Farm::Pesticides::PesticidesViewController;
namespace Model = QuenFramework::API::CppResponse::Model::Farm;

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

class HarvestPopupTest : public FarmSocialTest {};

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
    params->Info.ThiefInfos = std::vector<Model::FarmThiefInfo>(2);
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
        for (int i = 0; i < c.gifts; ++i) params->Gifts[500 + i] = {500 + i, 10 + i};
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
    Open<StealVegetablesInfoViewController>(Model::FarmStealVegetableInfo(1, 2, 1));
    auto* popup = Find("StealVegetablesUI");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup, "Content/GoldText"), "2");
    EXPECT_EQ(TextOf(popup, "Content/StarText"), "1");
    Touch(Part(popup, "Content/ConfirmButton"));
    engine->RunFrames(2);
    EXPECT_EQ(Find("StealVegetablesUI"), nullptr);
}

TEST_F(HarvestPopupTest, ThePesticidePopupShowsItsRewardForASecond) {
    ASSERT_TRUE(OpenFarm());
    Model::FarmReward reward;
    reward.taskReward.RewardType = Model::FarmRewardType::Star;
    reward.taskReward.RewardCnt = 3;
    Open<PesticidesViewController>(reward);
    auto* popup = Find("PesticidesUI");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup, "Content/PesticidesView/TitleText"), Text("farm_Pesticides_Title"));
    EXPECT_EQ(TextOf(popup, "Content/PesticidesView/ValueText"), "x3");
    EXPECT_EQ(Part(popup, "Content/PesticidesView/Icon")->GetComponent<QuenFramework::UI::UriImage>()->Uri(),
              QuenGame::PathUtils::FarmTexture("qmo_img_farm_nav_star"));
    Advance(0.9, 0.1);
    EXPECT_NE(Find("PesticidesUI"), nullptr);
    Advance(0.2, 0.1);
    engine->RunFrames(2);
    EXPECT_EQ(Find("PesticidesUI"), nullptr);

    // A touch outside the content closes it at once.
    Open<PesticidesViewController>(reward);
    ASSERT_NE(Find("PesticidesUI"), nullptr);
    TapAt(*engine, {20, 20});
    engine->RunFrames(2);
    EXPECT_EQ(Find("PesticidesUI"), nullptr);
}
