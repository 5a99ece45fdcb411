// The novice guide on a new farm: the home screen opens it on the farm's info, it starts on land 1
// once the lands are known, points at each step's target through the mask, stays above the seed
// list, follows the planting and ends with the harvest; its back key on the phones leaves the
// farm. Steps whose screens are not in the farm yet (the seed list, the ripening report) are
// given as the home screen gives them.
#include "farm/support/BackKey.h"
#include "farm/support/FarmScreens.h"
#include "farm/support/FarmWorld.h"
#include "farm/support/SeedList.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/UI/Screen.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/QuenGame/FarmBehaviour.h"
#include "farm/QuenGame/FarmCropActionView.h"
#include "farm/QuenGame/FarmOverlays.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Guide/GuideView.h"
#include "farm/QuenGame/Farm/Guide/GuideViewController.h"
#include "farm/QuenGame/Farm/Turntable/HintPayViewContoller.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/TesselEngineUtils.h"
#include "TestPaths.h"

#include <optional>

using namespace QuenFarmTest;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::UI::HollowOutMask::mShape;
using ActionType = QuenGame::FarmCropActionView::ActionType;
using QuenGame::Farm::FarmGuideManager;
using QuenGame::Farm::Guide::GuideView;
using QuenGame::Farm::Guide::GuideViewController;

namespace {

// Over the seed list's fixture: the web peer serves the seeds' config, so that the list the
// guide's second step opens can be tapped.
class GuideTest : public SeedListTest {
protected:
    void TearDown() override {
        if (_rememberedSeed) ::Modules::Farm::FarmVegetableManager::SetFarmVegetableOrderID(*_rememberedSeed);
        engine->SimulateDevice(TesselEngine::RuntimePlatform::Android, _memory, _gpu);
        FarmSceneTest::TearDown();
    }
    // A brand-new farmer: level 1, no experience, land 1 empty or planted.
    bool OpenNewFarm(int land1Status, int level = 1, int exp = 0) {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        Json land = {{"land_id", 1}, {"status", land1Status}};
        if (land1Status == 3) land.update({{"veg_id", 1}, {"grow_left", 60}, {"farmer_id", Master}});
        (*scenario.Farm)["farms"] = Json::array({{{"user_id", Master}, {"level", level}, {"exp", exp}, {"stars", 10}, {"lands", Json::array({land})}}});
        UseScenario(std::move(scenario));
        return OpenFarm();
    }
    static bool GuideShown() { return TopScreen<GuideViewController>() != nullptr; }
    // The screen of that type wherever it stands in the stack (the seed list opens above the
    // guide, the guide above the home page).
    template <class T>
    static T* Screen() {
        const T* found = nullptr;
        (void)Screens().ContainsWhere([&](const QuenFramework::Scenes::UI::SceneViewController& screen) {
            found = dynamic_cast<const T*>(&screen);
            return found != nullptr;
        });
        return const_cast<T*>(found);
    }
    static GuideView& View() { return *Screen<GuideViewController>()->View(); }
    static TesselEngine::Vector2 Land1() {
        const auto p = QuenFramework::Utils::TesselEngineUtils::WorldToScreenPoint(::Modules::Farm::FarmCreatureManager::Get().LandPosition(1));
        return {p.x, p.y};
    }
    // Whether a screen point falls in the mask's hole, where touches reach what lies below.
    static bool InHole(TesselEngine::Vector2 point) {
        const auto corners = View().HollowOutMask->_target.Get()->GetWorldCorners();
        return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y && point.y <= corners[2].y;
    }
    // A screen point where a finger touches the widget itself (nothing above it takes the touch),
    // searched over the widget's rectangle from its middle outwards; none when it is covered.
    static std::optional<TesselEngine::Vector2> UncoveredPointOf(const TesselEngine::GameObject& widget) {
        const auto corners = widget.GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
        const TesselEngine::Vector2 middle = PointOf(widget);
        std::optional<TesselEngine::Vector2> best;
        for (int i = 0; i <= 16; ++i) {
            for (int j = 0; j <= 16; ++j) {
                const TesselEngine::Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * static_cast<float>(i) / 16,
                                                  corners[0].y + (corners[2].y - corners[0].y) * static_cast<float>(j) / 16};
                if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(TesselEngine::Screen::width()) ||
                    point.y >= static_cast<float>(TesselEngine::Screen::height())) continue;
                TesselEngine::PointerEventData data;
                data.position = point;
                std::vector<TesselEngine::RaycastResult> hits;
                TesselEngine::EventSystem::current()->RaycastAll(data, hits);
                if (hits.empty() || hits.front().gameObject != &widget) continue;
                if (!best || (point - middle).magnitude() < (*best - middle).magnitude()) best = point;
            }
        }
        return best;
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
    std::optional<int32_t> _rememberedSeed;  // the user's last seed before a test forgot it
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

// A new farmer walks the guide by taps alone: land 1 through the mask's hole opens the seed list,
// a seed plants land 1, the crop ripens on the farm's clock, and the ripe crop tapped where the
// gesture points is harvested, which ends the guide.
TEST_F(GuideTest, ANewFarmerWalksItByTapsFromLand1ToTheHarvest) {
    ASSERT_TRUE(OpenNewFarm(2));
    ASSERT_TRUE(Pump(GuideShown));
    ASSERT_TRUE(Pump([] { return !::Modules::Farm::FarmVegetableManager::Get().VegetableConfigs().empty(); }));
    ExpectStep(1);

    // The list opens at the first seed, one the host's seeds let this farm plant; the user's own
    // choice comes back afterwards.
    _rememberedSeed = ::Modules::Farm::FarmVegetableManager::FarmVegetableOrderID();
    ::Modules::Farm::FarmVegetableManager::SetFarmVegetableOrderID(1);

    // Step 1: a finger on land 1 reaches the farm through the mask and opens the seed list.
    size_t from = host.FrameCount();
    const auto plot = *Plot(1)->transform();
    const TesselEngine::Vector2 onLand1 = ScreenPointOf(plot.position() + TesselEngine::Vector3{0.7f, 0.05f, -0.7f});
    ASSERT_TRUE(InHole(onLand1));
    TapAt(*engine, onLand1);
    ASSERT_TRUE(SeedListOpen());
    ASSERT_TRUE(Screens().Contains<GuideViewController>());
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    ExpectStep(2);
    EXPECT_EQ(View().HollowOutMask->MShape, mShape::Square);

    // Step 2: the seed under the mask's hole plants land 1; the planting answer moves the guide
    // to its wait.
    std::optional<int> underHole;
    for (const auto& info : List()->cellsInUse()) {
        const auto* image = info.active ? Part(info.actualIndex, "ContentImage") : nullptr;
        if (image != nullptr && !underHole && InHole(PointOf(*image))) underHole = info.actualIndex;
    }
    ASSERT_TRUE(underHole.has_value()) << "no seed lies under the mask's hole";
    const int32_t seed = List()->GetData<QuenFramework::API::CppResponse::Model::Farm::FarmVegetableItem>(*underHole)->VegID;
    from = host.FrameCount();
    TapPart(*underHole, "ContentImage");
    ASSERT_TRUE(AnsweredRequests("plantVegetables", 1, from));
    EXPECT_EQ(Requests("plantVegetables", from), std::vector<Json>({{{"_farmID", Master}, {"_landID", 0}, {"_vegID", seed}}}));
    EXPECT_EQ(Land(1).LandStatus, LandItem::Status::Planting);
    ASSERT_TRUE(Pump(GuideShown));
    ExpectStep(0);

    // Step 0: the crop grows on the farm's clock until the timer finds it ripe.
    const int32_t grow = Land(1).MatureLeftDT;
    ASSERT_GT(grow, 0);
    AdvancePeer(grow + 1);
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return View().HollowOutMask->_target.Get() == View().Targets[3]; }, 0.25));
    ExpectStep(3);
    EXPECT_EQ(View().Gesture_Pos->anchoredPosition(), (Land1() + TesselEngine::Vector2{0, 200}));

    // Step 3: the harvest button over the ripe crop, tapped through the hole where the gesture
    // points, harvests it and the guide ends.
    auto* home = Screen<QuenGame::Farm::FarmViewController>();
    ASSERT_NE(home, nullptr);
    auto* harvest = home->GameObject()->GetComponent<QuenGame::FarmBehaviour>()->Overlays->CropActionView(ActionType::Harvest);
    ASSERT_NE(harvest, nullptr);
    ASSERT_EQ(harvest->Postion, 0);  // over land 1
    engine->Step(0);  // the overlays take their places after the frame
    const auto onButton = UncoveredPointOf(*harvest->Button()->gameObject());
    ASSERT_TRUE(onButton.has_value()) << "the harvest button cannot be touched through the guide";
    ASSERT_TRUE(InHole(*onButton));
    from = host.FrameCount();
    TapAt(*engine, *onButton);
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    EXPECT_EQ(Requests("harvestVegetables", from), std::vector<Json>({{{"_farmID", Master}, {"_landID", 0}}}));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Screens().Contains<GuideViewController>(); }));
    EXPECT_FALSE(FarmGuideManager::Get().GuideIsAlready());
    EXPECT_FALSE(FarmGuideManager::Get().GuideIsthrough());
    EXPECT_EQ(Land(1).LandStatus, LandItem::Status::Empty);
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

// On iOS the guide's exit button leaves the farm the same way.
TEST_F(GuideTest, ItsExitButtonOnIOSUnloadsTheModule) {
    ASSERT_TRUE(OpenNewFarm(2));
    ASSERT_TRUE(Pump(GuideShown));
    engine->SimulateDevice(TesselEngine::RuntimePlatform::IPhonePlayer, _memory, _gpu);
    TapOn(*engine, View().Exit);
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
