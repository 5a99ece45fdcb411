// Taps on the 3D farm from the home page, as a finger lands on a crop or a plot through the
// camera's ray, in each role: the requests they send in their exact envelopes and what the home
// page then shows.
#include "tests/farm/support/FarmHomeFixture.h"

#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesViewController.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/Format.h"
#include "tests/farm/support/FarmWorld.h"

using namespace QuenFarmTest;

namespace {

QuenGame::Farm::Common::AlertView* ShownDialog() {
    auto* dialog = TopScreen<QuenGame::Farm::Common::AlertViewController>();
    return dialog != nullptr ? dialog->GetContentView<QuenGame::Farm::Common::AlertView>() : nullptr;
}

// A finger's tap on a model or plot, then the frame that runs what it started.
void TapWorld(TesselEngine::Engine& engine, const TesselEngine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    TapAt(engine, ScreenPointOf(*object));
}

} // namespace

// On the own farm a tap on the first ripe crop asks for every ripe land (land 0) and starts the
// single count again; a tap on another ripe crop asks for that land and counts it.
TEST_F(FarmHomeTest, RipeCropTapAsksForItsLandWithTheSingleCount) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"harvestVegetables"});
    Answer("onGetFarmlandList", LandList(Master, {LandJson(1, 2), LandJson(2, 3, 1), LandJson(3, 3, 0, 60), LandJson(5, 3, 1)}));
    struct Case {
        const char* name;
        int32_t land;
        std::string sent;
        int32_t singleCount;
    };
    const Case cases[] = {
        {"another ripe crop", 5, R"(harvestVegetables {"_farmID":10001,"_landID":5})", 1},
        {"the first ripe crop", 2, R"(harvestVegetables {"_farmID":10001,"_landID":0})", 0},
        {"a growing crop", 3, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = host.FrameCount();
        TapWorld(*engine, CropOf(c.land));
        if (!c.sent.empty()) {
            ASSERT_TRUE(WaitForRequests("harvestVegetables", 1, from));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(from), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        EXPECT_EQ(Creatures().HarvestSingleCount, c.singleCount);
    }
}

// The farm host's answer to a ripe crop's tap empties the land once its crop has shrunk, and the
// home page's harvest event comes once.
TEST_F(FarmHomeTest, HarvestAnswerShrinksTheCropThenRunsTheHarvestChainOnce) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_EQ(Land(3).PlantStatus, LandItem::LandPlantStatus::Mature);
    EventLog events({QuenFramework::Modules::EventMsgTypes::Farm::OnHarvestVegetables});
    const size_t from = host.FrameCount();
    TapWorld(*engine, CropOf(3));
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    EXPECT_EQ(Requests("harvestVegetables", from).front(), (Json{{"_farmID", Master}, {"_landID", 0}}));
    EXPECT_EQ(events.Count(QuenFramework::Modules::EventMsgTypes::Farm::OnHarvestVegetables), 0U);  // the crop shrinks first
    Advance(0.5, 0.05);
    EXPECT_EQ(events.Count(QuenFramework::Modules::EventMsgTypes::Farm::OnHarvestVegetables), 1U);
    EXPECT_EQ(Land(3).LandStatus, LandItem::Status::Empty);
    EXPECT_EQ(CropOf(3), nullptr);
    EXPECT_FALSE(Lands().VegAnimatorOver);
    EXPECT_EQ(TopScreen<QuenGame::Farm::FarmViewController>(), &Home());
}

// A plot that can be unlocked asks first; the confirmation unlocks it when the stars suffice and
// says so when they do not.
TEST_F(FarmHomeTest, UnlockablePlotAsksBeforeItIsUnlocked) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"unlockLand"});
    struct Case {
        const char* name;
        int64_t price;
        std::vector<std::string> sent;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"stars enough", 10, {R"(unlockLand {"_landID":7})"}, {}},
        {"too few stars", 1000, {}, {"farm_star_not_enough"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto land = LandJson(7, 1);
        land["_unlockStar"] = c.price;
        Answer("onGetFarmlandList", LandList(Master, {LandJson(1, 2), land}));
        const size_t from = host.FrameCount();
        const size_t toasts = Toasts().size();
        TapWorld(*engine, Plot(7));
        auto* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Text()->agoText, QuenFramework::Utils::Format(Text("farm_unlock_land_tip"), c.price));
        TapOn(*engine, dialog->ConfirmButton());
        EXPECT_EQ(TopScreen<QuenGame::Farm::FarmViewController>(), &Home());
        if (!c.sent.empty()) {
            ASSERT_TRUE(WaitForRequests("unlockLand", 1, from));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(from), c.sent);
        const auto shown = Toasts();
        std::vector<std::string> expected;
        for (const auto& key : c.toasts) expected.push_back(Text(key.c_str()));
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(toasts), shown.end()), expected);
    }
}

// On a friend's farm a ripe crop is stolen and a growing one ignored; a visitor's taps only say
// that the farm is a stranger's.
TEST_F(FarmHomeTest, FriendsStealRipeCropsAndVisitorsAreToldTheyAreStrangers) {
    struct Case {
        const char* name;
        bool isFriend;
        int32_t land;
        bool plot;  // the plot rather than its crop
        std::string sent;
        const char* toast;
    };
    const Case cases[] = {
        {"friend, ripe crop", true, 1, false, R"(stealVegetables {"_userID":20001,"_landID":1})", nullptr},
        {"friend, growing crop", true, 2, false, "", nullptr},
        {"visitor, ripe crop", false, 1, false, "", "friends_relation_stanger"},
        {"visitor, empty plot", false, 3, true, "", "friends_relation_stanger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSceneFor(Friend, c.isFriend);
        ASSERT_TRUE(OpenFarm());
        ASSERT_EQ(Farm().ISVisitor(), !c.isFriend);
        Unanswered({"stealVegetables"});
        const size_t from = host.FrameCount();
        const size_t toasts = Toasts().size();
        TapWorld(*engine, c.plot ? Plot(c.land) : CropOf(c.land));
        if (!c.sent.empty()) {
            ASSERT_TRUE(WaitForRequests("stealVegetables", 1, from));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(from), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        const auto shown = Toasts();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(toasts), shown.end()),
                  c.toast == nullptr ? std::vector<std::string>{} : std::vector<std::string>{Text(c.toast)});
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    }
}

// A harvest with nothing to fly and no popup to show ends at once with its last step: the first
// empty land is picked for planting; with a popup over the home page that step shows nothing.
TEST_F(FarmHomeTest, HarvestWithNothingToShowEndsAtOnceWithThePlantingStep) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    struct Case {
        const char* name;
        bool covered;
        uint32_t selected;
    };
    const Case cases[] = {
        {"home page on top", false, 4},
        {"a popup over it", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFarmlandList", LandList(Master, {LandJson(1, 3, 0, 60), LandJson(2, 3, 0, 60), LandJson(4, 2), LandJson(6, 2)}));
        Creatures().CancelHighlighted(-1);
        Creatures().HarvestSingleCount = 0;
        if (c.covered) Creatures().ShowLandUnlock.Raise(7, 10);  // the unlock question stays open
        EventLog events({QuenFramework::Modules::EventMsgTypes::Farm::OnHarvestVegetables});
        // Land 6 has no crop model to shrink, and the answer no coin, star or gift.
        Answer("onHarvestVegetables", {{"_farmID", Master}, {"_harvestType", 0}, {"_landList", Json::array({LandJson(6, 2)})}});
        engine->RunFrames(2);  // no game time passes
        EXPECT_EQ(events.Count(QuenFramework::Modules::EventMsgTypes::Farm::OnHarvestVegetables), 1U);
        EXPECT_EQ(Creatures().SelectedLand(), c.selected);
        EXPECT_FALSE(Lands().VegAnimatorOver);
        // On top, the planting step opens the seed list at once; covered, the chain stops there.
        EXPECT_EQ(TopScreen<QuenGame::Farm::Vegetables::VegetablesViewController>() != nullptr, !c.covered);
        TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
        engine->RunFrames(2);
        EXPECT_NE(TopScreen<QuenGame::Farm::FarmViewController>(), nullptr);
    }
}
