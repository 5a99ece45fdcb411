// The novice guide on a new farm: the home screen opens it on the farm's info, it starts on land 1
// once the lands are known, points at each step's target through the mask, stays above the seed
// list, follows the planting and ends with the harvest; its back key on the phones leaves the
// farm. Steps whose screens are not in the farm yet (the seed list, the ripening report) are
// given as the home screen gives them.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/BackKey.h"
#include "farm/support/FarmScreens.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/Guide/GuideView.h"
#include "farm/QuenGame/Farm/Guide/GuideViewController.h"
#include "farm/QuenGame/Farm/Turntable/HintPayViewContoller.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/TesselEngineUtils.h"

using namespace QuenFarmTest;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::UI::HollowOutMask::mShape;
using QuenGame::Farm::FarmGuideManager;
using QuenGame::Farm::Guide::GuideView;
using QuenGame::Farm::Guide::GuideViewController;

namespace {

class GuideTest : public FarmSceneTest {
protected:
    void TearDown() override {
        engine->SimulateDevice(TesselEngine::RuntimePlatform::Android, _memory, _gpu);
        FarmSceneTest::TearDown();
    }
    // A brand-new farmer: level 1, no experience, land 1 empty or planted.
    bool OpenNewFarm(int land1Status, int level = 1, int exp = 0) {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        Json land = {{"land_id", 1}, {"status", land1Status}};
        if (land1Status == 3) land.update({{"veg_id", 1}, {"grow_left", 60}, {"farmer_id", Master}});
        (*scenario.Farm)["farms"] = Json::array({{{"user_id", Master}, {"level", level}, {"exp", exp}, {"lands", Json::array({land})}}});
        UseScenario(std::move(scenario));
        return OpenFarm();
    }
    static bool GuideShown() { return TopScreen<GuideViewController>() != nullptr; }
    static GuideView& View() { return *TopScreen<GuideViewController>()->View(); }
    static TesselEngine::Vector2 Land1() {
        const auto p = QuenFramework::Utils::TesselEngineUtils::WorldToScreenPoint(::Modules::Farm::FarmCreatureManager::Get().LandPosition(1));
        return {p.x, p.y};
    }
    // The hole is over the step's target and the gesture shows where it should.
    static void ExpectStep(int step) {
        auto& view = View();
        EXPECT_EQ(view.HollowOutMask->_target.Get(), view.Targets[static_cast<size_t>(step)]);
        EXPECT_EQ(view.Gesture_Pos->gameObject()->activeSelf(), step != 0);
        EXPECT_EQ(FarmGuideManager::Get().GuideIsthrough(), step == 1);
    }

    int _memory = engine != nullptr ? engine->Settings().systemMemorySize : 6144;
    std::string _gpu = engine != nullptr ? engine->Settings().graphicsDeviceName : "";
};

} // namespace

TEST_F(GuideTest, WalksANewFarmFromLand1ToItsEnd) {
    ASSERT_TRUE(OpenNewFarm(2));
    ASSERT_TRUE(Pump(GuideShown));
    EXPECT_TRUE(FarmGuideManager::Get().GuideIsAlready());
    EXPECT_GE(IndexOf("GuideView::farmLandItem.LandStatu:Empty"), 0);
    ExpectStep(1);
    EXPECT_EQ(View().Gesture_Pos->anchoredPosition(), Land1());

    // Land 1 tapped: the seed list opens above the guide, which moves back on top.
    FarmGuideManager::Get().NoviceGuide(2);
    ExpectStep(2);
    EXPECT_EQ(View().HollowOutMask->MShape, mShape::Square);
    EXPECT_EQ(View().Gesture_Pos->position(), View().Targets[2]->position());
    auto* guideScreen = TopScreen<GuideViewController>()->GameObject();
    PopupOnTop<QuenGame::Farm::Turntable::HintPayViewContoller>();  // stands where the seed list would
    EXPECT_NE(guideScreen->transform()->GetSiblingIndex(), static_cast<int>(guideScreen->parentObject()->children().size()) - 1);
    App::Current().EventBus()->Post(QuenFramework::Core::EventMessage(EventMsgTypes::Farm::OnGuideSetAsLastSibling, {}));
    EXPECT_EQ(guideScreen->transform()->GetSiblingIndex(), static_cast<int>(guideScreen->parentObject()->children().size()) - 1);
    Screens().Pop();
    engine->Step(0);

    // Planted (as the seed list plants), then ripe.
    size_t from = host.FrameCount();
    QuenFramework::API::CppRequest::FarmCppRequest::PlantVegetables(Master, 1, 1);
    ASSERT_TRUE(AnsweredRequests("plantVegetables", 1, from));
    ASSERT_TRUE(GuideShown());
    ExpectStep(0);
    FarmGuideManager::Get().NoviceGuide(3);
    ExpectStep(3);
    EXPECT_EQ(View().Targets[3]->anchoredPosition(), (Land1() + TesselEngine::Vector2{0, 200}));
    EXPECT_EQ(View().Gesture_Pos->anchoredPosition(), (Land1() + TesselEngine::Vector2{0, 200}));

    // Harvested: the guide ends, its popup closes and a later step reaches nothing.
    AdvancePeer(120);
    from = host.FrameCount();
    QuenFramework::API::CppRequest::FarmCppRequest::HarvestVegetables(Master, 1);
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    EXPECT_EQ(Requests("harvestVegetables", from).front(), (Json{{"_farmID", Master}, {"_landID", 1}}));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !GuideShown(); }));
    EXPECT_FALSE(FarmGuideManager::Get().GuideIsAlready());
    EXPECT_FALSE(FarmGuideManager::Get()._functionGuideStep);
    EXPECT_FALSE(FarmGuideManager::Get()._closeFarm);
    FarmGuideManager::Get().NoviceGuide(1);
    EXPECT_FALSE(FarmGuideManager::Get().GuideIsthrough());
}

// Land 1 planted already: the guide starts at the harvest, 200 units above the land; a guide
// popup closed from elsewhere leaves the manager no callback into it.
TEST_F(GuideTest, StartsAtTheHarvestWhenLand1IsPlanted) {
    ASSERT_TRUE(OpenNewFarm(3));
    ASSERT_TRUE(Pump(GuideShown));
    EXPECT_GE(IndexOf("GuideView::farmLandItem.LandStatu:Planting"), 0);
    ExpectStep(3);
    EXPECT_EQ(View().Targets[3]->anchoredPosition(), (Land1() + TesselEngine::Vector2{0, 200}));

    // Closed by another screen's close: later steps reach no closed popup.
    Screens().Pop();
    engine->Step(0);
    EXPECT_FALSE(FarmGuideManager::Get()._functionGuideStep);
    FarmGuideManager::Get().NoviceGuide(0);
    FarmGuideManager::Get().CloseFarm();
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);
}

// On Android the back key leaves the farm during the guide; elsewhere the back key and the exit
// button do nothing.
TEST_F(GuideTest, ItsBackKeyOnAndroidUnloadsTheModule) {
    ASSERT_TRUE(OpenNewFarm(2));
    ASSERT_TRUE(Pump(GuideShown));
    engine->SimulateDevice(TesselEngine::RuntimePlatform::Editor, _memory, _gpu);
    PressBack(*engine);
    TapOn(*engine, View().Exit);
    EXPECT_NE(TopScreen<GuideViewController>(), nullptr);
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);

    engine->SimulateDevice(TesselEngine::RuntimePlatform::Android, _memory, _gpu);
    PressBack(*engine);
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_GE(IndexOf("App.Unload GuideView"), 0);
}

// A farm with experience or past level 1 never starts the guide, nor does a friend's farm.
TEST_F(GuideTest, OnlyTheOwnFarmAtLevel1WithoutExperienceStartsIt) {
    struct Case { const char* name; int level; int exp; bool friendsFarm; };
    const Case cases[] = {{"level 2", 2, 0, false}, {"some experience", 1, 5, false}, {"a friend's farm", 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.friendsFarm) {
            OpenSceneFor(Friend, true);
            ASSERT_TRUE(OpenFarm());
        } else {
            ASSERT_TRUE(OpenNewFarm(2, c.level, c.exp));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Farm().Info().UserID, c.friendsFarm ? Friend : Master);
        EXPECT_EQ(Farm().Info().CurrentLevel, c.friendsFarm ? Farm().Info().CurrentLevel : c.level);
        EXPECT_FALSE(GuideShown());
        EXPECT_FALSE(FarmGuideManager::Get().GuideIsAlready());
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        ASSERT_TRUE(StepUntilLinkEnded());
    }
}
