// The seed list over the farm's home page, driven by taps: planting on the land it was opened
// for, the star and account checks, the sort tabs, the closing tile, unlocking a seed behind the
// lock's opening animation, and the texts each seed shows.
#include "farm/support/SeedList.h"
#include "farm/support/BackKey.h"
#include "farm/support/FarmWorld.h"

#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/Guide/GuideViewController.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "framework/Utils/Format.h"
#include "TestPaths.h"

using namespace QuenFarmTest;
using ::Modules::Farm::FarmVegetableManager;
using QuenFramework::Utils::Format;
using Order = FarmVegetableManager::FarmVegetableOrderType;
using Config = VegetableListCell::VegetableWebConfigItem;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;

namespace {

constexpr int EmptyLand = 4;  // of the farm host's own farm

int Index(int vegID) { return vegID - 1; }  // the host lists seeds 1 to 9 in order

} // namespace

// The texts of growth times and of yields per hour, whole units rounded down; a seed that grows
// in no time yields nothing per hour instead of dividing by zero.
TEST(VegetableListCell, GrowthTimesAndYieldsPerHour) {
    const std::pair<int, const char*> times[] = {{0, "0s"}, {59, "59s"}, {60, "1m"}, {3599, "59m"}, {3600, "1h"}, {5400, "1h"}, {86400, "24h"}};
    for (const auto& [seconds, text] : times) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(VegetableListCell::GetGrowTime(seconds), text);
    }
    struct Case {
        int growSec, cost, reward, exp;
        float stars, expPerHour;
    };
    const Case yields[] = {{3600, 10, 30, 60, 20, 60}, {1800, 0, 5, 10, 10, 20}, {60, 4, 2, 1, -120, 60}, {0, 3, 6, 15, 0, 0}, {-5, 3, 6, 15, 0, 0}};
    for (const auto& c : yields) {
        SCOPED_TRACE(c.growSec);
        Config config;
        config.GrowUpSec = c.growSec;
        config.CostStarCount = c.cost;
        config.RewardStarCount = c.reward;
        config.RewardExp = c.exp;
        EXPECT_FLOAT_EQ(VegetableListCell::StarsPerHour(config), c.stars);
        EXPECT_FLOAT_EQ(VegetableListCell::ExpPerHour(config), c.expPerHour);
    }
    const std::pair<Config::FarmVegType, const char*> badges[] = {{Config::FarmVegType::Primary, "farm_img_veg_level_low"},
                                                                   {Config::FarmVegType::Middle, "farm_img_veg_level_mid"},
                                                                   {Config::FarmVegType::Senior, "farm_img_veg_level_high"},
                                                                   {static_cast<Config::FarmVegType>(7), ""}};
    for (const auto& [type, name] : badges) {
        Config config;
        config.VegType = type;
        EXPECT_EQ(VegetableListCell::GetVegTypeImage(config), name);
    }
}

// A tap on a seed plants it on the land the list was opened for, or on land 0 when it was opened
// without one; the list closes and the seed is remembered for the next opening.
TEST_F(SeedListTest, PlantsTheTappedSeedOnTheOpeningLand) {
    ASSERT_TRUE(OpenFarm());
    struct Case {
        const char* name;
        std::optional<int32_t> land;
        int vegID;
    };
    const Case cases[] = {{"from an empty land", EmptyLand, 2}, {"from the bottom bar", std::nullopt, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FarmVegetableManager::SetFarmVegetableOrderID(c.vegID);  // opens with the seed second from the left
        ASSERT_TRUE(OpenSeedList(c.land));
        EXPECT_TRUE(FarmVegetableManager::Get().OpenedVegetables);
        const size_t from = host.FrameCount();
        TapPart(Index(c.vegID), "ContentImage");
        EXPECT_FALSE(SeedListOpen());
        EXPECT_FALSE(FarmVegetableManager::Get().OpenedVegetables);
        ASSERT_TRUE(WaitForRequests("plantVegetables", 1, from));
        EXPECT_EQ(Requests("plantVegetables", from), std::vector<Json>({{{"_farmID", Master}, {"_landID", c.land.value_or(0)}, {"_vegID", c.vegID}}}));
        EXPECT_EQ(FarmVegetableManager::FarmVegetableOrderID(), c.vegID);
        ASSERT_TRUE(Settle());
    }
    // The host planted both, the one without a land on its first empty land, and the land
    // manager took the answers.
    EXPECT_EQ(Land(EmptyLand).LandStatus, LandItem::Status::Planting);
    EXPECT_EQ(Land(EmptyLand).VegID, 2);
    EXPECT_EQ(Land(6).LandStatus, LandItem::Status::Planting);
    EXPECT_EQ(Land(6).VegID, 4);
}

// Without enough stars a seed answers "farm_star_not_enough" and the list stays open; a locked
// seed and the closing tile send nothing; the close button closes.
TEST_F(SeedListTest, RefusedTapsKeepTheListOpen) {
    ASSERT_TRUE(OpenFarm());
    FarmVegetableManager::SetFarmVegetableOrderID(9);  // the list's end in view
    ASSERT_TRUE(OpenSeedList(EmptyLand));
    const size_t from = host.FrameCount();
    TapPart(Index(9), "LockImage");
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Text("farm_veg_locked"));
    EXPECT_TRUE(Shown(9, "ExpectImage")) << "the closing tile of the own farm";
    EXPECT_FALSE(Shown(9, "ContentImage"));
    EXPECT_FALSE(Shown(9, "LockImage"));
    const size_t toasts = Toasts().size();
    TapPart(9, "ExpectImage");
    EXPECT_EQ(Toasts().size(), toasts);
    EXPECT_TRUE(SeedListOpen());
    TapOn(*engine, View()->CloseButton);
    EXPECT_FALSE(SeedListOpen());

    FarmVegetableManager::SetFarmVegetableOrderID(6);
    ASSERT_TRUE(OpenSeedList(EmptyLand));
    Answer("onGetFarmInfo", {{"_userID", Master}, {"_star", 5}, {"_totalStar", 5}, {"_curLevel", 3}});
    ASSERT_EQ(Farm().Info().Star, 5);
    TapPart(Index(6), "ContentImage");  // costs 6 stars
    EXPECT_EQ(Toasts().back(), Text("farm_star_not_enough"));
    EXPECT_TRUE(SeedListOpen());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("plantVegetables", from).empty());
    EXPECT_TRUE(Requests("unlockVegetables", from).empty());
}

// On someone else's farm the owner's account is checked first: only an account in order gets the
// seed planted; the list closes before the answer.
TEST_F(SeedListTest, PlantingOnAFriendsFarmChecksTheOwnersAccount) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    Unanswered({"queryUserAccountState"});
    struct Case {
        const char* name;
        int result;
        const char* toast;  // none: planted
    };
    const Case cases[] = {{"in order", 0, nullptr},
                          {"suspended", 1020028, "user_account_has_forbid"},
                          {"deleted", 1020058, "user_account_has_delete"},
                          {"missing", 1020010, "masked_ball_op_fail"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FarmVegetableManager::SetOtherFarmVegetableOrderID(2);
        ASSERT_TRUE(OpenSeedList(3));
        const size_t from = host.FrameCount();
        const size_t toasts = Toasts().size();
        TapPart(Index(2), "ContentImage");
        EXPECT_FALSE(SeedListOpen());
        ASSERT_TRUE(WaitForRequests("queryUserAccountState", 1, from));
        EXPECT_EQ(Requests("queryUserAccountState", from).front(), Json({{"_beQueryID", Friend}}));
        EXPECT_TRUE(Requests("plantVegetables", from).empty()) << "nothing is planted before the answer";
        Answer("onQueryUserAccountState", {{"_beQueryID", Friend}}, c.result);
        if (c.toast == nullptr) {
            ASSERT_TRUE(WaitForRequests("plantVegetables", 1, from));
            EXPECT_EQ(Requests("plantVegetables", from).front(), Json({{"_farmID", Friend}, {"_landID", 3}, {"_vegID", 2}}));
            EXPECT_EQ(FarmVegetableManager::OtherFarmVegetableOrderID(), 2);
            EXPECT_EQ(Toasts().size(), toasts);
        } else {
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Requests("plantVegetables", from).empty());
            ASSERT_GT(Toasts().size(), toasts);
            EXPECT_EQ(Toasts().back(), Text(c.toast));
        }
    }
    FarmVegetableManager::SetOtherFarmVegetableOrderID(9);
    ASSERT_TRUE(OpenSeedList(3));
    EXPECT_TRUE(Shown(9, "OtherImage")) << "the closing tile elsewhere than the own farm";
}

// The tabs: the speed tab asks for its list when none is cached and shows yields per hour; the
// level tab's list (cached since the home page asked for it) shows at once; the current tab does
// nothing. The chosen order is kept in the user's preferences.
TEST_F(SeedListTest, SortTabsSwitchTheOrder) {
    ASSERT_TRUE(OpenFarm());
    FarmVegetableManager::SetFarmVegetableOrderID(2);
    ASSERT_TRUE(OpenSeedList(EmptyLand));
    auto* view = View();
    EXPECT_EQ(view->LevelSortImage()->color().a, 1);
    EXPECT_EQ(view->SpeedSortImage()->color().a, 0);
    EXPECT_EQ(TextOf(Index(2), "StarText"), Text("farm_veg_reward_star") + "30");
    EXPECT_EQ(TextOf(Index(2), "GrowDurText"), Text("farm_grow_times") + "1h");
    EXPECT_EQ(TextOf(Index(2), "PlantStarText"), "10" + Text("farm_veg_plant"));
    EXPECT_EQ(TextOf(Index(2), "VegNameText"), "Seed 2");

    size_t from = host.FrameCount();
    TapAt(*engine, PointOf(*view->SpeedSortImage()->gameObject()));
    EXPECT_EQ(view->SpeedSortImage()->color().a, 1);
    EXPECT_EQ(view->LevelSortImage()->color().a, 0);
    EXPECT_EQ(QuenFramework::Storage::UserSpacePrefs::Get().GetInt("VegetableOrderType"), 1);
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    EXPECT_EQ(Requests("getVegetables", from).front(), Json({{"_farmID", Master}, {"_orderType", 1}}));
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    EXPECT_EQ(TextOf(Index(2), "StarText"), Format(Text("farm_veg_eff_star"), 20.0f)) << "30 stars back for 10 in an hour";
    EXPECT_EQ(TextOf(Index(2), "ExpText"), Format(Text("farm_veg_eff_exp"), 60.0f));
    EXPECT_EQ(TextOf(Index(3), "StarText"), Format(Text("farm_veg_eff_star"), 0.0f)) << "a seed without growth time";

    from = host.FrameCount();
    TapAt(*engine, PointOf(*view->LevelSortImage()->gameObject()));
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    EXPECT_EQ(TextOf(Index(2), "StarText"), Text("farm_veg_reward_star") + "30") << "the cached list, at once";
    TapAt(*engine, PointOf(*view->LevelSortImage()->gameObject()));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("getVegetables", from).empty());
    EXPECT_EQ(FarmVegetableManager::Get().OrderType(), Order::Default);
}

// A seed the farm level allows shows the animated lock; confirming its unlock with too few stars
// toasts and plays nothing; with enough the lock opens and only then is the unlock sent.
TEST_F(SeedListTest, UnlockOpensTheLockThenAsksTheHost) {
    ASSERT_TRUE(OpenFarm());
    FarmVegetableManager::SetFarmVegetableOrderID(8);  // seeds 7 to 9 in view
    ASSERT_TRUE(OpenSeedList(EmptyLand));
    const int seven = Index(7);
    EXPECT_TRUE(Shown(seven, "Trends_Lock"));
    EXPECT_TRUE(Shown(seven, "UnlockButton"));
    EXPECT_FALSE(Shown(seven, "Static_Lock"));
    EXPECT_FALSE(Shown(seven, "LockLevelText"));
    EXPECT_TRUE(Shown(Index(9), "Static_Lock"));
    EXPECT_EQ(TextOf(Index(9), "LockLevelText"), "Lv5" + Text("farm_unlock"));
    auto* lock = Cell(seven)->LockAnimator.Get();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->GetCurrentAnimatorStateInfo(0).IsName("Lock01"));

    // Seed 7 unlocks for 20 stars; the farm has 25.
    const size_t from = host.FrameCount();
    Answer("onGetFarmInfo", {{"_userID", Master}, {"_star", 19}, {"_totalStar", 19}, {"_curLevel", 3}});
    TapPart(seven, "UnlockButton");
    auto* dialog = TopScreen<QuenGame::Farm::Common::AlertViewController>();
    ASSERT_NE(dialog, nullptr);
    const auto* alert = dialog->GetContentView<QuenGame::Farm::Common::AlertView>();
    EXPECT_EQ(alert->Text()->agoText, Format(Text("farm_unlock_confirm"), Text("farm_text_icon_star") + "20"));
    TapOn(*engine, alert->ConfirmButton());
    EXPECT_EQ(Toasts().back(), Text("farm_star_not_enough"));
    EXPECT_TRUE(lock->GetCurrentAnimatorStateInfo(0).IsName("Lock01"));

    Answer("onGetFarmInfo", {{"_userID", Master}, {"_star", 25}, {"_totalStar", 25}, {"_curLevel", 3}});
    TapPart(seven, "UnlockButton");
    TapOn(*engine, TopScreen<QuenGame::Farm::Common::AlertViewController>()->GetContentView<QuenGame::Farm::Common::AlertView>()->ConfirmButton());
    EXPECT_TRUE(lock->GetCurrentAnimatorStateInfo(0).IsName("Lock02"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("unlockVegetables", from).empty()) << "not before the lock has opened";
    Advance(1.0, 0.1);
    ASSERT_TRUE(WaitForRequests("unlockVegetables", 1, from));
    EXPECT_EQ(Requests("unlockVegetables", from), std::vector<Json>({{{"_vegID", 7}}}));
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from)) << "the unlock's answer asks for the list again";
    EXPECT_TRUE(SeedListOpen());
}

// A harvest with nothing else to show ends its result chain in the seed list, opened without a
// land while the home page is on top.
TEST_F(SeedListTest, AHarvestWithNothingElseToShowOpensTheSeedList) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Pump([] { return !FarmVegetableManager::Get().VegetableConfigs().empty(); }));
    const size_t from = host.FrameCount();
    Answer("onHarvestVegetables", {{"_farmID", Master}, {"_harvestType", 0}, {"_landList", Json::array({LandJson(1, 2)})}});  // land 1 emptied
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return SeedListOpen(); }, 0.05));
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    EXPECT_EQ(Requests("getVegetables", from).front(), Json({{"_farmID", Master}, {"_orderType", 0}}));
}

// A finger on an empty plot of the own farm, through the camera's ray, opens the seed list with
// that plot selected; the chosen seed goes to the host without a land, as the world asks for it.
TEST_F(SeedListTest, AnEmptyPlotTappedOpensTheSeedListAndPlants) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Pump([] { return !FarmVegetableManager::Get().VegetableConfigs().empty(); }));
    FarmVegetableManager::SetFarmVegetableOrderID(2);
    size_t from = host.FrameCount();
    const auto plot = *Plot(EmptyLand)->transform();
    TapAt(*engine, ScreenPointOf(plot.position() + TesselEngine::Vector3{0.7f, 0.05f, -0.7f}));
    ASSERT_TRUE(SeedListOpen());
    EXPECT_EQ(Creatures().SelectedLand(), static_cast<uint32_t>(EmptyLand));
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);

    from = host.FrameCount();
    TapPart(Index(2), "ContentImage");
    EXPECT_FALSE(SeedListOpen());
    EXPECT_EQ(Creatures().SelectedLand(), 0u) << "closing the list clears the selection";
    ASSERT_TRUE(WaitForRequests("plantVegetables", 1, from));
    EXPECT_EQ(Requests("plantVegetables", from), std::vector<Json>({{{"_farmID", Master}, {"_landID", 0}, {"_vegID", 2}}}));
}

// On a friend's farm a tapped empty plot opens the seed list for that very land.
TEST_F(SeedListTest, AFriendsEmptyPlotTappedPlantsOnThatLand) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Pump([] { return !FarmVegetableManager::Get().VegetableConfigs().empty(); }));
    Unanswered({"queryUserAccountState"});
    FarmVegetableManager::SetOtherFarmVegetableOrderID(2);
    size_t from = host.FrameCount();
    const auto plot = *Plot(3)->transform();
    TapAt(*engine, ScreenPointOf(plot.position() + TesselEngine::Vector3{0.7f, 0.05f, -0.7f}));
    ASSERT_TRUE(SeedListOpen());
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    EXPECT_EQ(Requests("getVegetables", from).front(), Json({{"_farmID", Friend}, {"_orderType", 0}}));
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);

    from = host.FrameCount();
    TapPart(Index(2), "ContentImage");
    ASSERT_TRUE(WaitForRequests("queryUserAccountState", 1, from));
    Answer("onQueryUserAccountState", {{"_beQueryID", Friend}});
    ASSERT_TRUE(WaitForRequests("plantVegetables", 1, from));
    EXPECT_EQ(Requests("plantVegetables", from), std::vector<Json>({{{"_farmID", Friend}, {"_landID", 3}, {"_vegID", 2}}}));
}

namespace {

// A brand-new farmer (level 1, no experience, land 1 empty), so that the novice guide runs.
class GuidedSeedListTest : public SeedListTest {
protected:
    void TearDown() override {
        engine->SimulateDevice(TesselEngine::RuntimePlatform::Android, _memory, _gpu);
        SeedListTest::TearDown();
    }
    bool OpenNewFarm() {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        (*scenario.Farm)["farms"] = Json::array({{{"user_id", Master}, {"level", 1}, {"exp", 0}, {"lands", Json::array({{{"land_id", 1}, {"status", 2}}})}}});
        UseScenario(std::move(scenario));
        return OpenFarm() && Pump([] { return TopScreen<QuenGame::Farm::Guide::GuideViewController>() != nullptr; });
    }

    int _memory = engine != nullptr ? engine->Settings().systemMemorySize : 6144;
    std::string _gpu = engine != nullptr ? engine->Settings().graphicsDeviceName : "";
};

} // namespace

// Opened under the novice guide the list holds still and the guide moves back above it; the back
// key never closes it then: it leaves the farm on the phones and does nothing elsewhere.
TEST_F(GuidedSeedListTest, UnderTheGuideTheListHoldsStillAndTheBackKeyLeavesOnlyOnPhones) {
    ASSERT_TRUE(OpenNewFarm());
    auto* guide = TopScreen<QuenGame::Farm::Guide::GuideViewController>()->GameObject();
    EventLog raised({Ids::OnGuideSetAsLastSibling});
    PopupOnTop<VegetablesViewController>(int32_t{1});
    ASSERT_NE(List(), nullptr);
    EXPECT_FALSE(List()->IsSlide());
    EXPECT_EQ(raised.Count(Ids::OnGuideSetAsLastSibling), 1u);
    EXPECT_EQ(guide->transform()->GetSiblingIndex(), static_cast<int>(guide->parentObject()->children().size()) - 1) << "the guide stays on top";

    engine->SimulateDevice(TesselEngine::RuntimePlatform::Editor, _memory, _gpu);
    PressBack(*engine);
    EXPECT_TRUE(SeedListOpen());
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);

    engine->SimulateDevice(TesselEngine::RuntimePlatform::Android, _memory, _gpu);
    PressBack(*engine);
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_GE(IndexOf("App.Unload GuideView"), 0);
}

// Outside the guide the list slides from the start, the guide is not raised, and the back key
// closes the list.
TEST_F(SeedListTest, TheBackKeyClosesTheListOutsideTheGuide) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Pump([] { return !FarmVegetableManager::Get().VegetableConfigs().empty(); }));
    EventLog raised({Ids::OnGuideSetAsLastSibling});
    const size_t from = host.FrameCount();
    PopupOnTop<VegetablesViewController>(int32_t{EmptyLand});
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(List()->IsSlide()) << "before the seeds arrive";
    EXPECT_EQ(raised.Count(Ids::OnGuideSetAsLastSibling), 0u);
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    PressBack(*engine);
    EXPECT_FALSE(SeedListOpen());
    EXPECT_FALSE(FarmVegetableManager::Get().OpenedVegetables);
}
