// The widgets the home page floats over the lands: the action buttons by role, the grow badges
// and the remove buttons of the shovel, driven by the farm host's lands and scripted taps.
#include "tests/farm/support/FarmHomeFixture.h"

#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/FarmCropActionView.h"
#include "farm/QuenGame/FarmCropGrowProgress.h"
#include "farm/QuenGame/FarmRemoveCropView.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/DateUtils.h"
#include "engine/Platform/Application.h"

using namespace QuenFarmTest;
using ActionType = QuenGame::FarmCropActionView::ActionType;

namespace {

// The land an action button stands over, 0 while it is hidden.
int32_t ButtonLand(ActionType type) {
    const auto* view = TopScreen<QuenGame::Farm::FarmViewController>()->CropActionView(type);
    return view->Visibility() ? view->Postion + 1 : 0;
}

} // namespace

// The harvest button shows on the own farm over the first ripe land, the plant button on a
// friend's farm over the first free land; a visitor sees none. The harvest button asks for every
// ripe land.
TEST_F(FarmHomeTest, ActionButtonsFollowTheRoleAndTheLands) {
    struct Case {
        const char* name;
        int32_t userID;
        bool isFriend;
        int32_t harvest, help, plant;
    };
    const Case cases[] = {
        {"own farm", Master, true, 3, 0, 0},
        {"friend's farm", Friend, true, 0, 0, 3},
        {"visitor", Friend, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSceneFor(c.userID, c.isFriend);
        ASSERT_TRUE(OpenFarm());
        EXPECT_EQ(ButtonLand(ActionType::Harvest), c.harvest);
        EXPECT_EQ(ButtonLand(ActionType::Help), c.help);
        EXPECT_EQ(ButtonLand(ActionType::Plant), c.plant);
        if (c.harvest != 0) {
            Unanswered({"harvestVegetables"});
            const size_t from = host.FrameCount();
            TapOn(*engine, Home().CropActionView(ActionType::Harvest)->Button());
            ASSERT_TRUE(WaitForRequests("harvestVegetables", 1, from));
            EXPECT_EQ(Sent(from), std::vector<std::string>{R"(harvestVegetables {"_farmID":10001,"_landID":0})"});
        }
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    }
}

// A growing crop carries its badge with the time left and the share grown; once ripe the badge
// goes and the harvest button moves there.
TEST_F(FarmHomeTest, GrowBadgesCountDownUntilTheCropRipens) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    auto land = LandJson(2, 3, 0, 90);
    land["_growDur"] = 120;
    Answer("onGetFarmlandList", LandList(Master, {LandJson(1, 2), land}));
    auto* badge = Home().ProgressList()[1];
    ASSERT_TRUE(badge->Visibility());
    EXPECT_EQ(badge->TimeText()->text(), QuenFramework::Utils::DateUtils::ConvertToHMS(90));
    EXPECT_FLOAT_EQ(badge->Progress()->value(), 0.25F);
    EXPECT_FALSE(badge->AvatarBGImage()->gameObject()->activeSelf());
    EXPECT_EQ(ButtonLand(ActionType::Harvest), 0);

    Advance(91, 0.5);
    EXPECT_FALSE(badge->Visibility());
    EXPECT_EQ(ButtonLand(ActionType::Harvest), 2);
}

// In shovel mode each of the user's growing crops has a remove button; the cancel-plant answer
// takes its button away, and the last one leaves the mode.
TEST_F(FarmHomeTest, RemoveButtonsGoWithTheirCropsAndTheLastOneEndsTheMode) {
    QuenFramework::Storage::GlobalSpacePrefs::Default().SetBool(
        QuenFramework::Storage::ToString(QuenFramework::Storage::GlobalSpacePrefKey::CancelPlant), true);
    ASSERT_TRUE(OpenFarm());
    Unanswered({"cancelPlant", "getFarmlandList"});
    Answer("onGetFarmlandList", LandList(Master, {LandJson(5, 3, 0, 60), LandJson(4, 3, 0, 60, Friend), LandJson(6, 3, 0, 60)}));
    Tap(BottomButton::eFB_BtnShovel);
    ASSERT_TRUE(Lands().CancelPlanting);
    const auto& buttons = Home().CropCancelList();
    EXPECT_TRUE(buttons[4]->Visibility());
    EXPECT_FALSE(buttons[3]->Visibility()) << "a crop someone else planted";
    EXPECT_TRUE(buttons[5]->Visibility());

    const size_t from = host.FrameCount();
    TapOn(*engine, buttons[4]->RemoveButton());
    ASSERT_TRUE(WaitForRequests("cancelPlant", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(cancelPlant {"_farmID":10001,"_landID":5})"});
    Answer("onCancelPlant", {{"_landID", 5}});
    EXPECT_FALSE(buttons[4]->Visibility());
    EXPECT_TRUE(Lands().CancelPlanting);

    const size_t toasts = Toasts().size();
    Answer("onCancelPlant", {{"_landID", 6}});
    EXPECT_FALSE(buttons[5]->Visibility());
    EXPECT_FALSE(Lands().CancelPlanting);
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), Text("farm_exit_remove_veg"));
}

// A crop that ripens takes its remove button with it; when that was the last one, the shovel
// mode ends and says so, and the harvest button takes the land.
TEST_F(FarmHomeTest, ACropRipeningUnderTheLastRemoveButtonEndsTheShovelMode) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList", "cancelPlant"});
    Answer("onGetFarmlandList", LandList(Master, {LandJson(5, 3, 0, 1)}));
    Tap(BottomButton::eFB_BtnShovel);
    ASSERT_TRUE(Lands().CancelPlanting);
    const auto& buttons = Home().CropCancelList();
    ASSERT_TRUE(buttons[4]->Visibility());

    const size_t toasts = Toasts().size();
    Advance(1.5, 0.25);
    EXPECT_FALSE(buttons[4]->Visibility());
    EXPECT_FALSE(Lands().CancelPlanting);
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), Text("farm_exit_remove_veg"));
    EXPECT_EQ(ButtonLand(ActionType::Harvest), 5);
}

// On the couple partner's farm a crop of the partner's that the farm host has ripened for the
// couple brings the help button over its land; the help collects it for them and the button goes.
TEST_F(FarmHomeTest, HelpButtonCollectsThePartnersRipeCropOnTheHost) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    EXPECT_EQ(ButtonLand(ActionType::Help), 0);
    EXPECT_EQ(ButtonLand(ActionType::Harvest), 0);

    AdvancePeer(21);  // the partner's land 2 ripens on the host
    size_t from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(true);
    TesselEngine::Application::SimulateApplicationPause(false);
    ASSERT_TRUE(Flush("getFarmlandList", 1, from));
    EXPECT_EQ(Land(2).PlantStatus, LandItem::LandPlantStatus::CPCollected);
    EXPECT_EQ(ButtonLand(ActionType::Help), 2);
    EXPECT_EQ(ButtonLand(ActionType::Harvest), 0) << "only the owner harvests";

    from = host.FrameCount();
    const size_t toasts = Toasts().size();
    TapOn(*engine, Home().CropActionView(ActionType::Help)->Button());
    ASSERT_TRUE(Flush("harvestVegetables", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(harvestVegetables {"_farmID":20001,"_landID":0})"});
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return Toasts().size() > toasts; }, 0.05));
    EXPECT_EQ(Toasts().back(), Text("farm_help_to_collect_success"));
    EXPECT_EQ(ButtonLand(ActionType::Help), 0);
}
