// Reward fly-to animations on the home page over the farm host: icons along their curves to the
// bars' anchors, the totals only after the last icon, every run's completion exactly once, and
// the gain panel rising over a land.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "farm/QuenGame/Farm/FarmViewController.h"

#include "engine/Objects/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/ConvertUtils.h"
#include "comm/API/CppRequest/FarmCppRequest.h"
#include "framework/Modules/EventMsgTypes.h"

using namespace QuenFarmTest;
using ::Modules::Farm::FarmAnimationManager;
using HarvestInfo = FarmAnimationManager::FarmHarvestVegetableInfo;
using RewardType = FarmAnimationManager::FarmRewardType;

namespace {

LandItem RewardLand(int32_t id, int32_t coin, int32_t star, int32_t exp) {
    LandItem land;
    land.LandID = id;
    land.RewardCoin = coin;
    land.RewardStar = star;
    land.TotalExp = exp;
    return land;
}

HarvestInfo Harvest(std::vector<LandItem> lands) {
    HarvestInfo info;
    for (const auto& land : lands) {
        info.RewardCoin += land.RewardCoin;
        info.RewardStar += land.RewardStar;
        info.TotalExp += land.TotalExp;
    }
    info.LandItems = std::move(lands);
    return info;
}

FarmAnimationManager::FarmTaskReward Reward(RewardType type, int32_t count) {
    FarmAnimationManager::FarmTaskReward reward;
    reward.RewardType = type;
    reward.RewardCnt = count;
    return reward;
}

class FarmAnimationTest : public FarmSceneTest {
protected:
    bool OpenBars() {
        if (!OpenFarm()) return false;
        _home = TopScreen<QuenGame::Farm::FarmViewController>();
        return _home != nullptr && _home->TopView() != nullptr && _home->BottomView() != nullptr;
    }
    [[nodiscard]] FarmAnimationManager& Rewards() const { return *_home->AnimationManager(); }
    // The active objects of that name right under the home page's root, in order.
    [[nodiscard]] std::vector<TesselEngine::GameObject*> Under(const char* name) const {
        std::vector<TesselEngine::GameObject*> found;
        for (const auto& child : _home->GameObject()->children()) {
            if (child->name() == name && child->activeSelf()) found.push_back(child.get());
        }
        return found;
    }
    [[nodiscard]] std::vector<std::string> Totals() const {
        std::vector<std::string> texts;
        for (auto* go : Under(FarmAnimationManager::TextName)) texts.push_back(go->GetComponent<TesselEngine::Text>()->text());
        return texts;
    }

    QuenGame::Farm::FarmViewController* _home = nullptr;  // the scene's home page
};

} // namespace

// Two lands with gold, stars and experience send six icons, each with its type's sprite; the
// totals pop up at the counters only once the last has arrived, and then the completion runs.
TEST_F(FarmAnimationTest, SixIconsFlyAndTheTotalsFollowTheLast) {
    ASSERT_TRUE(OpenBars());
    int done = 0;
    Rewards().DisplayHarvestVegetables(Harvest({RewardLand(1, 5, 3, 10), RewardLand(2, 7, 1, 20)}), [&] { ++done; });
    const auto icons = Under(FarmAnimationManager::IconName);
    ASSERT_EQ(icons.size(), 6u);
    std::vector<std::string> sprites;
    for (auto* icon : icons) sprites.push_back(icon->GetComponent<QuenFramework::UI::UriImage>()->Uri());
    using QuenGame::PathUtils;
    const auto gold = PathUtils::FarmTexture("qmo_img_farm_nav_gold");
    const auto star = PathUtils::FarmTexture("qmo_img_farm_nav_star");
    const auto exp = PathUtils::FarmTexture("qmo_img_farm_nav_exp");
    EXPECT_EQ(sprites, (std::vector<std::string>{gold, star, exp, gold, star, exp}));

    Advance(0.7, 0.1);
    EXPECT_EQ(Under(FarmAnimationManager::IconName).size(), 6u);
    EXPECT_TRUE(Totals().empty()) << "no total before the last icon";
    // On the way, every icon has come near its own anchor.
    const auto* anchors = &Rewards().Target();
    EXPECT_LT((icons[0]->transform()->position() - anchors->Gold()->position()).magnitude(),
              (icons[0]->transform()->position() - anchors->Exp()->position()).magnitude() + 1.0f);

    Advance(0.2, 0.1);
    EXPECT_TRUE(Under(FarmAnimationManager::IconName).empty());
    EXPECT_EQ(Totals(), (std::vector<std::string>{"+12", "+4", "+30"}));
    EXPECT_EQ(done, 0);
    Advance(0.4, 0.1);
    EXPECT_TRUE(Totals().empty());
    EXPECT_EQ(done, 1);
    Advance(1, 0.1);
    EXPECT_EQ(done, 1);
}

// Whatever a run has to show, its completion runs exactly once: after its last total, after its
// last icon when there is no total (a voucher), or at once when nothing flies.
TEST_F(FarmAnimationTest, EveryRunCompletesExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(FarmAnimationManager&, std::function<void()>)> start;
        bool atOnce;
        std::vector<std::string> totals;
    };
    const Case cases[] = {
        {"harvest without experience", [](auto& m, auto done) { m.DisplayHarvestVegetables(Harvest({RewardLand(1, 5, 2, 0)}), done); }, false, {"+5", "+2"}},
        {"harvest of experience only", [](auto& m, auto done) { m.DisplayHarvestVegetables(Harvest({RewardLand(3, 0, 0, 9)}), done); }, false, {"+9"}},
        {"harvest without rewards", [](auto& m, auto done) { m.DisplayHarvestVegetables(Harvest({RewardLand(3, 0, 0, 0)}), done); }, true, {}},
        {"pesticide reward of fertilizer", [](auto& m, auto done) { m.PesticidesAward({}, Reward(RewardType::Fertilizer, 3), done); }, true, {}},
        {"pesticide reward of nothing", [](auto& m, auto done) { m.PesticidesAward({}, Reward(RewardType::None, 0), done); }, true, {}},
        {"voucher reward", [](auto& m, auto done) { m.PesticidesAward({}, Reward(RewardType::Voucher, 2), done); }, false, {}},
        {"gold reward", [](auto& m, auto done) { m.PesticidesAward({}, Reward(RewardType::Gold, 40), done); }, false, {"+40"}},
    };
    ASSERT_TRUE(OpenBars());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        c.start(Rewards(), [&] { ++done; });
        EXPECT_EQ(done, c.atOnce ? 1 : 0);
        Advance(0.9, 0.1);
        EXPECT_EQ(Totals(), c.totals);
        Advance(1.2, 0.1);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Under(FarmAnimationManager::IconName).empty());
        EXPECT_TRUE(Totals().empty());
    }
}

// A second harvest started while the first is in flight keeps the first's completion: each
// runs its own, once, when its own totals end.
TEST_F(FarmAnimationTest, SecondFlightKeepsTheFirstsCompletion) {
    ASSERT_TRUE(OpenBars());
    std::vector<std::string> ended;
    Rewards().DisplayHarvestVegetables(Harvest({RewardLand(1, 0, 0, 10)}), [&] { ended.push_back("first"); });
    Advance(0.4, 0.1);
    Rewards().DisplayHarvestVegetables(Harvest({RewardLand(2, 0, 3, 0)}), [&] { ended.push_back("second"); });
    Advance(0.8, 0.1);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    Advance(0.5, 0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    Advance(1, 0.1);
    EXPECT_EQ(ended.size(), 2u);
}

// The gain panel rises 40 units in 0.4 s over its land, then goes and runs its action; a theft
// without gold leaves the gold row as the template has it and still writes the star row.
TEST_F(FarmAnimationTest, GainPanelRisesOverTheLandAndGoes) {
    using Steal = FarmAnimationManager::FarmStealVegetableInfo;
    struct Case {
        const char* name;
        Steal info;
        bool goldShown;
        const char* gold;
        const char* star;
    };
    const Case cases[] = {
        {"gold and stars", Steal(4, 7, 2), true, "+7", "+2"},
        {"no gold, no stars", Steal(4, 0, 0), false, "", "+0"},
    };
    ASSERT_TRUE(OpenBars());
    int ran = 0;
    Rewards().DisplayStealVegetables(std::nullopt, [&] { ++ran; });
    EXPECT_TRUE(Under("StealVegetableAnimaitonUI").empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ran = 0;
        Rewards().DisplayStealVegetables(c.info, [&] { ++ran; });
        const auto panels = Under("StealVegetableAnimaitonUI");
        ASSERT_EQ(panels.size(), 1u);
        auto* panel = panels.front();
        auto* goldRow = QuenFramework::Scenes::UI::SceneView::GetChild(panel, "GoldIItem");
        EXPECT_EQ(goldRow->activeSelf(), c.goldShown);
        EXPECT_EQ(goldRow->GetComponentInChildren<TesselEngine::Text>(true)->text(), c.gold);
        EXPECT_EQ(QuenFramework::Scenes::UI::SceneView::GetChild(panel, "StarIItem")->GetComponentInChildren<TesselEngine::Text>(true)->text(), c.star);
        auto* rect = panel->GetComponent<TesselEngine::RectTransform>();
        const float from = rect->anchoredPosition().y;
        Advance(0.2, 0.1);
        EXPECT_GT(rect->anchoredPosition().y, from) << "on its way up (the package's default ease)";
        EXPECT_LT(rect->anchoredPosition().y, from + 40);
        EXPECT_EQ(ran, 0);
        Advance(0.3, 0.1);
        EXPECT_TRUE(Under("StealVegetableAnimaitonUI").empty());
        EXPECT_EQ(ran, 1);
    }
}

// A harvest of two ripe lands answered over the link: the home page flies six icons, the totals
// pop up only once the last has landed, and then the top bar shows the farm's figures.
TEST_F(FarmAnimationTest, HarvestOverTheLinkFliesSixIconsThenTheTotals) {
    using Ids = QuenFramework::Modules::EventMsgTypes::Farm;
    ASSERT_TRUE(OpenBars());
    Unanswered({"harvestVegetables"});
    auto rewardLand = [](int32_t id) {
        Json land = LandJson(id, 2);
        land["_rewardCoin"] = 5;
        land["_rewardStar"] = 3;
        land["_totalExp"] = 10;
        return land;
    };
    EventLog events{Ids::OnHarvestVegetables};
    const size_t from = host.FrameCount();
    QuenFramework::API::CppRequest::FarmCppRequest::HarvestVegetables(Master, 0);
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    Answer("onHarvestVegetables", {{"_farmID", Master}, {"_harvestType", 0}, {"_rewardCoin", 10}, {"_rewardStar", 6}, {"_totalExp", 20},
                                   {"_landList", Json::array({rewardLand(1), rewardLand(3)})}});
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return events.Count(Ids::OnHarvestVegetables) == 1; }, 0.05));
    EXPECT_EQ(Under(FarmAnimationManager::IconName).size(), 6u);
    EXPECT_TRUE(Totals().empty());
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !Totals().empty(); }, 0.05));
    EXPECT_TRUE(Under(FarmAnimationManager::IconName).empty()) << "the totals follow the last icon";
    EXPECT_EQ(Totals(), (std::vector<std::string>{"+10", "+6", "+20"}));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return Totals().empty(); }, 0.05));
    auto* star = _home->TopView()->GetComponent<TesselEngine::Text>(QuenGame::Farm::Home::HomeTopView::FuncUIEnum::eFB_StarText);
    EXPECT_EQ(star->text(), QuenFramework::Utils::ConvertUtils::ChineseUnit(Farm().Info().Star));
}
