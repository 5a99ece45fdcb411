// The 3D farm over the link: the plots, crops, pests and the mole stand as the farm host keeps
// the lands, scripted touches at screen points reach plots and models through the camera's ray
// (and only when press and release stay together), each tap asks the host what its role and
// land allow, and the crops, pests and mole play their animation states.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmWorld.h"
#include "farm/support/PetFarmFixture.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/TemplateReader.h"
#include "farm/Modules/Farm/FarmVegetableConfig.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/FarmBehaviour.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/Format.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"
#include "uikit/overlays/LoadUI.h"
#include "TestPaths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace QuenFarmTest;
using TesselEngine::GameObject;
using TesselEngine::InputScript;
using TesselEngine::TouchPhase;
using TesselEngine::Vector2;
using TesselEngine::Vector3;
using Status = LandItem::Status;

namespace {

constexpr int Locked = 0;
constexpr int Unlockable = 1;
constexpr int Empty = 2;
constexpr int Planting = 3;
constexpr int Growing = 0;
constexpr int Mature = 1;
constexpr int Stolen = 2;
constexpr int EnableCollected = 3;
constexpr int CPCollected = 4;
constexpr int Harvested = QuenFramework::Modules::EventMsgTypes::Farm::OnHarvestVegetables;

std::string MaterialOf(int32_t landID) {
    const auto* renderer = Plot(landID)->GetComponent<TesselEngine::Renderer>();
    return renderer != nullptr && renderer->sharedMaterial() != nullptr ? renderer->sharedMaterial()->name() : "";
}

bool Glows(int32_t landID) { return Plot(landID)->FindDescendant("farm_land_glow_01")->activeSelf(); }

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

// A point of the plot away from the models that stand on it.
Vector2 PlotPoint(int32_t landID) { return ScreenPointOf(Plot(landID)->transform()->position() + Vector3{0.7f, 0.05f, -0.7f}); }

bool PlaysState(GameObject* model, const char* state) {
    const auto* animator = model != nullptr ? model->GetComponent<TesselEngine::Animator>() : nullptr;
    if (animator == nullptr) return false;
    if (animator->IsInTransition(0)) return animator->GetNextAnimatorStateInfo(0).IsName(state);
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

} // namespace

// Scripted touches on the world and the requests they send, over either farm fixture.
template <class Fixture>
class WorldTaps : public Fixture {
protected:
    // A finger down at one point and up at another in the next frame, as the world reads it.
    void Touch(Vector2 down, Vector2 up) {
        InputScript::QueueTouch(0, TouchPhase::Began, down);
        InputScript::QueueTouch(0, TouchPhase::Ended, up);
        this->engine->Step(0);
        this->engine->Step(0);
        this->engine->Step(0);
    }
    void Tap(Vector2 at) { Touch(at, at); }
    void TapModel(GameObject* model) {
        ASSERT_NE(model, nullptr);
        Tap(QuenFarmTest::ScreenPointOf(*model));
    }
    // Requests of the farm's taps since the frame index, as "name payload". A request sent after
    // them fences them: the link keeps the module's order.
    std::vector<std::string> TapRequests(size_t from) {
        const size_t fences = this->Requests("getFarmTaskList", from).size();
        QuenFramework::API::CppRequest::FarmCppRequest::GetFarmTaskList();
        EXPECT_TRUE(this->WaitForRequests("getFarmTaskList", fences + 1, from));
        std::vector<std::string> sent;
        for (const auto& frame : this->host.Frames()) {
            if (frame.Index < from || !frame.IsBridgeData(Host::BridgeType::CppRequest)) continue;
            const auto name = frame.Name();
            if (name == "harvestVegetables" || name == "stealVegetables" || name == "cancelPlant") sent.push_back(name + " " + frame.PayloadText());
        }
        return sent;
    }
    void AdvanceFor(double seconds) { this->Advance(seconds, 0.05); }
    // The host's magic box openings since the frame index, fenced by a request sent after them.
    size_t MagicBoxOpens(size_t from) {
        this->Settle();
        const size_t fences = this->Requests("getFarmTaskList", from).size();
        QuenFramework::API::CppRequest::FarmCppRequest::GetFarmTaskList();
        EXPECT_TRUE(this->WaitForRequests("getFarmTaskList", fences + 1, from));
        size_t count = 0;
        for (const auto& frame : this->host.Frames()) {
            count += frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "openMagicBox";
        }
        return count;
    }
    // Lifts the low-level limit: past the wealth threshold of a level the shipped tables reach.
    void PassTheLowLevelLimit() {
        GameObject::Find("__Config")->GetComponent<::Scenes::Farm::Home::FarmCommonConfig>()->wealthLevel = 3;
        this->Operation("onSyncUserHonor", {{"user_id", Master}, {"wealth", 10000}, {"online_minutes", 0}});
        ASSERT_FALSE(this->Farm().IsLowLevelLimit());
    }
};

class FarmWorldTest : public WorldTaps<FarmSceneTest> {};

TEST_F(FarmWorldTest, NinePlotsStandAsTheFarmHostKeepsTheLands) {
    ASSERT_TRUE(OpenFarm());
    const auto state = host.Farm()->Snapshot();
    for (const auto& kept : state.Farms.front().Lands) {
        SCOPED_TRACE(kept.LandID);
        auto* plot = Plot(kept.LandID);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(MaterialOf(kept.LandID), kept.Status <= Unlockable ? "farm_land_lock" : "farm_land_unlock");
        EXPECT_EQ(Glows(kept.LandID), kept.Status == Unlockable) << "the own farm's unlockable land glows";
        EXPECT_TRUE(Near(Creatures().LandPosition(kept.LandID), plot->transform()->position()));
        auto* crop = CropOf(kept.LandID);
        if (kept.Status != Planting) {
            EXPECT_EQ(crop, nullptr);
        } else {
            ASSERT_NE(crop, nullptr);
            const auto* res = ::Modules::Farm::FarmVegetableConfig::Get().GetVegetableRes(kept.VegID);
            ASSERT_NE(res, nullptr);
            EXPECT_EQ(crop->name().rfind(res->resName, 0), 0u) << crop->name();
            EXPECT_TRUE(Near(crop->transform()->position(), plot->transform()->position() + Vector3{-0.1f, 0.05f, 0.1f}));
            EXPECT_EQ(Creatures().CropState(kept.LandID), kept.PlantStatus == Mature ? CropAnimState::ripe : CropAnimState::growA);
            auto* star = ModelOf<World::Star>(kept.LandID);
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->transform()->parent(), crop->transform()) << "the stolen mark rides on its crop";
            EXPECT_FALSE(star->activeSelf());
        }
        auto* pest = PestOf(kept.LandID);
        EXPECT_EQ(pest != nullptr, kept.Pest != 0);
        if (pest != nullptr) {
            EXPECT_TRUE(Near(pest->transform()->position(), plot->transform()->position() + Vector3{-0.4f, 0, 0.3f}));
        }
    }
    EXPECT_EQ(MoleModel(), nullptr);
    EXPECT_EQ(Creatures().CropState(4), CropAnimState::none);
}

// Every vegetable of the shipped config stands on its land as its own template, turned as the
// config says, with the animation control, the hidden star, the ripe state playing and no
// shadows on its meshes.
TEST_F(FarmWorldTest, EveryVegetableOfTheConfigGrowsFromItsOwnTemplate) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    Json lands = Json::array();
    for (int id = 1; id <= 9; ++id) {
        Json land = LandJson(id, Planting, Mature);
        land["_vegID"] = id;
        lands.push_back(land);
    }
    Answer("onGetFarmlandList", LandList(Master, lands));
    engine->Step(0);
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        const auto* res = ::Modules::Farm::FarmVegetableConfig::Get().GetVegetableRes(id);
        ASSERT_NE(res, nullptr);
        auto* crop = CropOf(id);
        ASSERT_NE(crop, nullptr) << res->resName;
        EXPECT_EQ(crop->name().rfind(res->resName, 0), 0u) << crop->name();
        EXPECT_LT(TesselEngine::Quaternion::Angle(crop->transform()->rotation(), TesselEngine::Quaternion::Euler(res->rotation)), 0.1f) << "degrees";
        EXPECT_NE(crop->GetComponent<QuenGame::Farm::Vegetable::FarmCropAnimatorCtrl>(), nullptr);
        ASSERT_NE(ModelOf<World::Star>(id), nullptr);
        EXPECT_FALSE(ModelOf<World::Star>(id)->activeSelf());
        EXPECT_TRUE(PlaysState(crop, "ripe"));
        const auto meshes = crop->GetComponentsInChildren<TesselEngine::SkinnedMeshRenderer>(true);
        EXPECT_FALSE(meshes.empty());
        for (const auto* mesh : meshes) EXPECT_FALSE(mesh->receiveShadows()) << "crops take no shadows";
    }
}

// A mole makes a hole in its plot's look, under the fertilizer's look as under the plain one, and
// stands at its own place on the farm.
TEST_F(FarmWorldTest, AMoleDigsAHoleInItsPlotWhateverTheFertilizer) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    Json mole = LandJson(4, Empty);
    mole["_moleState"] = 1;
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), mole, LandJson(7, Locked)}), 0, 2, 30));
    EXPECT_EQ(MaterialOf(1), "farm_land_fertile");
    EXPECT_EQ(MaterialOf(4), "farm_land_fertile_hole");
    EXPECT_EQ(MaterialOf(7), "farm_land_lock");
    ASSERT_NE(MoleModel(), nullptr);
    EXPECT_TRUE(Near(MoleModel()->transform()->position(), {0.392f, 0, 2.205f}));
    EXPECT_NEAR(MoleModel()->transform()->eulerAngles().y, 315, 0.01);
    EXPECT_TRUE(PlaysState(MoleModel(), "idle"));

    // The speed-up running out on the farm timer redraws the plots: the hole stays.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), mole}), 0, 2, 2));
    EXPECT_EQ(MaterialOf(4), "farm_land_fertile_hole");
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return MaterialOf(4) != "farm_land_fertile_hole"; }, 0.05));
    EXPECT_EQ(MaterialOf(4), "farm_land_unlock_hole");
    EXPECT_EQ(MaterialOf(1), "farm_land_unlock");

    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), mole})));
    EXPECT_EQ(MaterialOf(4), "farm_land_unlock_hole");
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), LandJson(4, Empty)})));
    EXPECT_EQ(MaterialOf(4), "farm_land_unlock");
    engine->Step(0);
    EXPECT_EQ(MoleModel(), nullptr) << "the mole goes with the last land that had one";
}

// A touch is a tap when press and release lie closer than 0.05 world units and the press did not
// begin over the interface; a tap at a crop's screen point reaches it through the camera's ray.
TEST_F(FarmWorldTest, TouchesTapACropOnlyWhenTheyStayTogetherAndBeginOutsideTheInterface) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"harvestVegetables"});
    auto* crop = CropOf(3);
    ASSERT_NE(crop, nullptr);
    const Vector2 at = ScreenPointOf(*crop);
    const float unit = PixelsPerUnit();
    struct Case {
        const char* name;
        float apart;  // world units between press and release
        bool tap;
    };
    const Case cases[] = {{"still", 0, true}, {"0.04 apart", 0.04f, true}, {"0.06 apart", 0.06f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = host.FrameCount();
        Touch(at, at + Vector2{c.apart * unit, 0});
        EXPECT_EQ(TapRequests(from).size(), c.tap ? 1u : 0u);
    }

    // A press on an interface element is no tap, even when the finger leaves it before release.
    auto* cover = TesselEngine::TemplateReader::Instantiate(
        R"({"name": "Cover", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}]})",
        GameObject::Find("__UICanvas")->transform());
    engine->Step(0);
    const size_t from = host.FrameCount();
    InputScript::QueueTouch(0, TouchPhase::Began, at);
    engine->Step(0);
    TesselEngine::Object::DestroyImmediate(cover);
    InputScript::QueueTouch(0, TouchPhase::Ended, at);
    engine->Step(0);
    engine->Step(0);
    EXPECT_TRUE(TapRequests(from).empty());
    Tap(at);
    EXPECT_EQ(TapRequests(from).size(), 1u) << "the next press outside the interface taps again";
}

// The harvest through the farm host: the tapped ripe crop (the first ripe land) asks for every
// ripe land, and the answer shrinks the crop away in 0.3 s before the harvest completes once.
TEST_F(FarmWorldTest, ATapOnTheRipeCropHarvestsItAndTheCropShrinksAway) {
    ASSERT_TRUE(OpenFarm());
    EventLog events{Harvested};
    auto* crop = CropOf(3);
    const size_t from = host.FrameCount();
    TapModel(crop);
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    EXPECT_EQ(Requests("harvestVegetables", from).front(), Json({{"_farmID", Master}, {"_landID", 0}}));
    EXPECT_EQ(Creatures().HarvestSingleCount, 0);
    EXPECT_EQ(events.Count(Harvested), 0u) << "not before the crop has shrunk";

    AdvanceFor(0.15);
    ASSERT_NE(CropOf(3), nullptr);
    const float half = crop->transform()->localScale().x;
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    AdvanceFor(0.2);
    EXPECT_EQ(CropOf(3), nullptr);
    EXPECT_EQ(ModelOf<World::Star>(3), nullptr);
    EXPECT_EQ(events.Count(Harvested), 1u);
    AdvanceFor(0.5);
    EXPECT_EQ(events.Count(Harvested), 1u);
    for (const auto& land : Lands().LandData()) {
        if (land->LandStatus != Status::Planting) continue;
        SCOPED_TRACE(land->LandID);
        ASSERT_NE(CropOf(land->LandID), nullptr) << "a crop still growing stays";
        EXPECT_TRUE(Near(CropOf(land->LandID)->transform()->localScale(), Vector3::one()));
    }
}

// What a crop tap asks the host, by role, shovel mode and the land's state.
TEST_F(FarmWorldTest, CropTapsAskTheHostWhatTheRoleAndTheLandAllow) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"harvestVegetables", "stealVegetables", "cancelPlant", "getFarmlandList"});
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(2, Planting, Mature), LandJson(5, Planting, Mature), LandJson(4, Planting, Growing, 50),
                                                             LandJson(6, Planting, Growing, 50, Friend), LandJson(7, Planting, Mature, 0, Friend)})));
    struct Case {
        const char* name;
        int land;
        bool shovel;
        std::vector<std::string> sent;
        int singleCount;
    };
    const Case cases[] = {
        {"a ripe land that is not the first", 5, false, {R"(harvestVegetables {"_farmID":10001,"_landID":5})"}, 1},
        {"the first ripe land harvests all", 2, false, {R"(harvestVegetables {"_farmID":10001,"_landID":0})"}, 0},
        {"a growing crop", 4, false, {}, 0},
        {"shovel on the own ripe crop", 5, true, {R"(cancelPlant {"_farmID":10001,"_landID":5})"}, 0},
        {"shovel on the own growing crop", 4, true, {R"(cancelPlant {"_farmID":10001,"_landID":4})"}, 0},
        {"shovel on another's crop", 6, true, {}, 0},
        {"shovel on another's ripe crop", 7, true, {R"(harvestVegetables {"_farmID":10001,"_landID":7})"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lands().CancelPlanting = c.shovel;
        const size_t from = host.FrameCount();
        TapModel(CropOf(c.land));
        EXPECT_EQ(TapRequests(from), c.sent);
        EXPECT_EQ(Creatures().HarvestSingleCount, c.singleCount);
    }
}

TEST_F(FarmWorldTest, OnAFriendsFarmRipeCropsAreStolenAndHelpedCropsHarvested) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    Unanswered({"harvestVegetables", "stealVegetables", "getFarmlandList"});
    Answer("onGetFarmlandList", LandList(Friend, Json::array({LandJson(1, Planting, Growing, 50, Friend), LandJson(2, Planting, Mature, 0, Friend),
                                                             LandJson(3, Planting, CPCollected, 0, Friend), LandJson(4, Planting, Mature, 0, Master),
                                                             LandJson(5, Planting, Stolen, 0, Friend)})));
    struct Case {
        int land;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {1, {}},
        {2, {R"(stealVegetables {"_userID":20001,"_landID":2})"}},
        {3, {R"(harvestVegetables {"_farmID":20001,"_landID":3})"}},
        {4, {R"(harvestVegetables {"_farmID":20001,"_landID":4})"}},
        {5, {R"(stealVegetables {"_userID":20001,"_landID":5})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.land);
        const size_t from = host.FrameCount();
        TapModel(CropOf(c.land));
        EXPECT_EQ(TapRequests(from), c.sent);
    }
    EXPECT_EQ(Creatures().HarvestSingleCount, 0) << "a friend's harvests are not counted";
}

// Plot taps on the own farm: a locked land says when it opens, an unlockable one asks to unlock,
// an empty one opens the seed list and becomes the one selected, glowing.
TEST_F(FarmWorldTest, PlotTapsOnTheOwnFarmUnlockOrSelectTheLand) {
    ASSERT_TRUE(OpenFarm());
    std::vector<int32_t> seedLists;
    std::vector<std::pair<int32_t, int64_t>> unlocks;
    Creatures().ShowVegetables.Subscribe([&](int32_t land) { seedLists.push_back(land); });
    Creatures().ShowLandUnlock.Subscribe([&](int32_t land, int64_t stars) { unlocks.emplace_back(land, stars); });

    Tap(PlotPoint(7));
    EXPECT_EQ(unlocks, (std::vector<std::pair<int32_t, int64_t>>{{7, 10}}));
    TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);  // the home page's unlock question closes
    engine->RunFrames(2);
    Tap(PlotPoint(4));
    EXPECT_EQ(seedLists, (std::vector<int32_t>{0}));
    EXPECT_EQ(Creatures().SelectedLand(), 4u);
    EXPECT_TRUE(Glows(4));
    const auto closeSeedList = [&] {  // the home page's seed list closes, and with it the selection
        TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
        engine->RunFrames(2);
    };
    closeSeedList();
    EXPECT_EQ(Creatures().SelectedLand(), 0u);
    EXPECT_FALSE(Glows(4));
    Tap(PlotPoint(6));
    EXPECT_EQ(Creatures().SelectedLand(), 6u);
    EXPECT_TRUE(Glows(6));
    EXPECT_TRUE(Glows(7)) << "the unlockable land keeps its glow";
    closeSeedList();
    EXPECT_EQ(Creatures().SelectedLand(), 0u);
    EXPECT_FALSE(Glows(6));

    const auto toasts = Toasts().size();
    Tap(PlotPoint(8));
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), QuenFramework::Utils::Format(Text("farm_land_lock_tip"), Land(8).UnlockLevel));
    Tap(PlotPoint(1));  // planted: the crop takes its own taps
    EXPECT_EQ(Toasts().size(), toasts + 1) << Toasts().back();
    EXPECT_EQ(seedLists.size(), 2u);
}

// On a friend's farm the lease decides; a visitor only hears that strangers cannot.
TEST_F(FarmWorldTest, PlotTapsOnOtherFarmsFollowTheLeaseAndTheRole) {
    OpenSceneFor(Protected, true);
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    std::vector<int32_t> seedLists;
    Creatures().ShowVegetables.Subscribe([&](int32_t land) { seedLists.push_back(land); });
    Json protectedLand = LandJson(2, 4);
    protectedLand["_leaseLeftDT"] = 30;
    Json longer = LandJson(3, 4);
    longer["_leaseLeftDT"] = 150;
    struct Case {
        const char* name;
        int lease;
        int land;
        const char* toast;  // null: none
        std::string argument;
    };
    const Case cases[] = {
        {"version limit", 1, 1, "farm_lease_error_low_version", ""},
        {"device limit", 2, 2, "farm_lease_error_device_duplicated", ""},
        {"protection", 3, 1, "farm_lease_error_maximun_land_aquired", ""},
        {"planted", 4, 3, "farm_lease_error_planted", ""},
        {"limit on a locked land", 1, 4, nullptr, ""},
        {"protected, seconds left", 0, 2, "farm_lease_protect_second_toast", "30"},
        {"protected, minutes left", 0, 3, "farm_lease_protect_minute_toast", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFarmlandList", LandList(Protected, Json::array({LandJson(1, Empty), protectedLand, longer, LandJson(4, Locked)}), c.lease));
        const auto toasts = Toasts().size();
        Tap(PlotPoint(c.land));
        if (c.toast == nullptr) {
            EXPECT_EQ(Toasts().size(), toasts);
            continue;
        }
        ASSERT_EQ(Toasts().size(), toasts + 1);
        EXPECT_EQ(Toasts().back(), c.argument.empty() ? Text(c.toast) : QuenFramework::Utils::Format(Text(c.toast), c.argument));
    }
    EXPECT_TRUE(seedLists.empty());
    // Free to plant at level 2: the seed list for that land, selected.
    Answer("onGetFarmlandList", LandList(Protected, Json::array({LandJson(1, Empty), protectedLand})));
    Tap(PlotPoint(1));
    EXPECT_EQ(seedLists, (std::vector<int32_t>{1}));
    EXPECT_EQ(Creatures().SelectedLand(), 1u);
}

TEST_F(FarmWorldTest, AVisitorsTapsOnlySayThatStrangersCannot) {
    OpenSceneFor(Protected, false);
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Farm().ISVisitor());
    const size_t from = host.FrameCount();
    auto expected = Toasts();
    Tap(PlotPoint(2));
    TapModel(CropOf(1));
    expected.push_back(Text("friends_relation_stanger"));
    expected.push_back(Text("friends_relation_stanger"));
    EXPECT_EQ(Toasts(), expected);
    EXPECT_TRUE(TapRequests(from).empty());
}

// The mole game: a tap on the mole asks the host to open it behind the loading overlay, which
// goes when the host confirms or after 5 s.
TEST_F(FarmWorldTest, TappingTheMoleOpensTheMoleGameBehindTheLoadingOverlay) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    Json mole = LandJson(4, Empty);
    mole["_moleState"] = 1;
    Answer("onGetFarmlandList", LandList(Master, Json::array({mole})));
    using LoadOverlay = QuenFrameWrok::UI::LoadUI::Load;
    const auto shown = [] {
        const auto* overlay = LoadOverlay::loadUI();
        const auto* group = overlay != nullptr ? overlay->GetComponent<TesselEngine::CanvasGroup>() : nullptr;
        return group != nullptr && group->alpha() > 0;
    };
    const auto ops = [this](size_t from) {
        std::vector<Json> sent;
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "OpenHitMouse") sent.push_back(frame.Payload);
        }
        return sent;
    };
    size_t from = host.FrameCount();
    TapModel(MoleModel());
    ASSERT_TRUE(Pump([&] { return ops(from).size() == 1; }));
    EXPECT_EQ(ops(from).front(), Json({{"user_id", Master}}));
    EXPECT_TRUE(shown());
    AdvanceFor(4.9);
    EXPECT_TRUE(shown());
    AdvanceFor(0.2);
    EXPECT_FALSE(shown()) << "the overlay goes after 5 s without an answer";

    from = host.FrameCount();
    TapModel(MoleModel());
    ASSERT_TRUE(Pump([&] { return ops(from).size() == 1; }));
    EXPECT_TRUE(shown());
    Operation("onOpenHitMouse", Json::object());
    EXPECT_FALSE(shown()) << "the host's confirmation takes it away at once";
    LoadOverlay::Show();
    AdvanceFor(5.5);
    EXPECT_TRUE(shown()) << "the confirmed game's time-out was stopped";
}

// The crop's states: land updates play theirs at once, the one-shot clips move on by themselves,
// the stolen mark shows once the crop is stolen.
TEST_F(FarmWorldTest, CropsPlayTheirAnimationStatesOverTheirLife) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    Json idle = LandJson(1, Planting, Growing, 50);
    idle["_vegID"] = 5;  // plays no random idle animation of its own
    Answer("onGetFarmlandList",
           LandList(Master, Json::array({idle, LandJson(2, Planting, Mature), LandJson(3, Planting, Stolen),
                                         LandJson(4, Planting, EnableCollected), LandJson(5, Planting, CPCollected)})));
    const struct {
        int land;
        CropAnimState state;
        const char* name;
    } updates[] = {{1, CropAnimState::growA, "growA"}, {2, CropAnimState::ripe, "ripe"}, {3, CropAnimState::stolen, "stolen"},
                   {4, CropAnimState::stolen, "stolen"}, {5, CropAnimState::ripe, "ripe"}};
    engine->Step(0);
    for (const auto& u : updates) {
        SCOPED_TRACE(u.land);
        EXPECT_EQ(Creatures().CropState(u.land), u.state);
        EXPECT_TRUE(PlaysState(CropOf(u.land), u.name));
        EXPECT_EQ(ModelOf<World::Star>(u.land)->activeSelf(), u.state == CropAnimState::stolen);
    }

    // An idle animation plays once and returns; ripening plays its clip and stays ripe.
    auto& world = Creatures();
    world.CutCropAnimator(Land(1), CropAnimState::growB);
    AdvanceFor(0.3);
    EXPECT_TRUE(PlaysState(CropOf(1), "growB"));
    AdvanceFor(0.8);
    EXPECT_EQ(world.CropState(1), CropAnimState::growA);
    EXPECT_TRUE(PlaysState(CropOf(1), "growA"));
    world.CutCropAnimator(Land(1), CropAnimState::growTransition);
    AdvanceFor(0.3);
    EXPECT_EQ(world.CropState(1), CropAnimState::growTransition);
    AdvanceFor(0.6);
    EXPECT_EQ(world.CropState(1), CropAnimState::ripe);

    // A successful steal: the transition, then stolen with its star.
    Answer("onStealVegetables", {{"_farmID", Master}, {"_landID", 2}});
    EXPECT_EQ(world.CropState(2), CropAnimState::stolenTransition);
    EXPECT_FALSE(ModelOf<World::Star>(2)->activeSelf());
    AdvanceFor(0.7);
    EXPECT_EQ(world.CropState(2), CropAnimState::stolen);
    EXPECT_TRUE(ModelOf<World::Star>(2)->activeSelf());
    EXPECT_TRUE(PlaysState(ModelOf<World::Star>(2), "shine"));

    // A cut to the state already playing does nothing; a land update plays its state at once.
    world.CutCropAnimator(Land(2), CropAnimState::stolen);
    EXPECT_FALSE(CropOf(2)->GetComponent<TesselEngine::Animator>()->IsInTransition(0));
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(2, Planting, Growing, 50)})));
    EXPECT_EQ(world.CropState(2), CropAnimState::growA);
    EXPECT_FALSE(ModelOf<World::Star>(2)->activeSelf());
}

// While the novice guide lets taps through, a tap on its target land reaches the world past the
// guide's screen, and the magic box and the dog house stay quiet.
TEST_F(FarmWorldTest, WhileTheGuideLetsTapsThroughTheyReachTheWorldPastItsScreen) {
    auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
    (*scenario.Farm)["farms"] = Json::array({{{"user_id", Master}, {"level", 1}, {"exp", 0}, {"lands", Json::array({{{"land_id", 1}, {"status", Empty}}})}}});
    UseScenario(std::move(scenario));
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Pump([] { return QuenGame::Farm::FarmGuideManager::Get().GuideIsthrough(); }));
    std::vector<int32_t> seedLists;
    Creatures().ShowVegetables.Subscribe([&](int32_t land) { seedLists.push_back(land); });
    PassTheLowLevelLimit();
    ASSERT_TRUE(QuenGame::Farm::FarmGuideManager::Get().GuideIsthrough());
    const auto toasts = Toasts();
    const size_t from = host.FrameCount();
    TapModel(GameObject::Find("farm_doghouse_01"));
    TapModel(GameObject::Find("farm_magicbox_01"));
    EXPECT_EQ(Toasts(), toasts);
    EXPECT_EQ(MagicBoxOpens(from), 0u);
    Tap(PlotPoint(1));
    EXPECT_EQ(seedLists, (std::vector<int32_t>{0}));
    EXPECT_EQ(Creatures().SelectedLand(), 1u);
}

// A crop animation change that finds no crop, no model object or no animation control on it
// only says so; the other crops go on.
TEST_F(FarmWorldTest, ACropAnimationChangeWithoutItsPiecesOnlyLogs) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(2, Planting, Mature), LandJson(3, Planting, Mature), LandJson(4, Empty),
                                                             LandJson(6, Planting, Growing, 50)})));
    struct Case {
        const char* name;
        int land;
        std::function<void()> take;
        const char* log;
        QuenFramework::Log::LogLevel level;
    };
    using QuenFramework::Log::LogLevel;
    const Case cases[] = {
        {"no crop", 4, [] {}, "FarmCrop Model NULL.", LogLevel::Error},
        {"no animation control", 2,
         [] { TesselEngine::Object::DestroyImmediate(CropOf(2)->GetComponent<QuenGame::Farm::Vegetable::FarmCropAnimatorCtrl>()); },
         "切换动画时未找到FarmCropAnimatorCtrl", LogLevel::Info},
        {"no model object", 3, [] { TesselEngine::Object::DestroyImmediate(CropOf(3)); }, "FarmCrop GameObject NULL.", LogLevel::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.take();
        QuenTest::LogCapture log;
        Creatures().CutCropAnimator(Land(c.land), CropAnimState::growB);
        const auto lines = log.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.message == c.log && line.level == c.level; }));
    }
    Creatures().CutCropAnimator(Land(6), CropAnimState::growB);
    EXPECT_EQ(Creatures().CropState(6), CropAnimState::growB);

    // The empty crop the change left on the empty land takes the next planting's model.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(4, Planting, Growing, 50)})));
    ASSERT_NE(CropOf(4), nullptr);
    EXPECT_EQ(Creatures().CropState(4), CropAnimState::growA);
}

// The dog house tells the owner without a pet that there is none, and the magic box opens the
// host's magic box once the user is past the low-level limit; on a friend's farm the dog house
// and the magic box stay quiet.
TEST_F(FarmWorldTest, TheDogHouseAndTheMagicBoxAnswerOnlyOnTheOwnFarm) {
    ASSERT_TRUE(OpenFarm());
    auto expected = Toasts();
    TapModel(GameObject::Find("farm_doghouse_01"));
    expected.push_back(Text("farm_pet_not_has"));
    EXPECT_EQ(Toasts(), expected);
    ASSERT_TRUE(Farm().IsLowLevelLimit());
    size_t own = host.FrameCount();
    TapModel(GameObject::Find("farm_magicbox_01"));
    EXPECT_EQ(MagicBoxOpens(own), 0u) << "under the low-level limit";
    PassTheLowLevelLimit();
    own = host.FrameCount();
    TapModel(GameObject::Find("farm_magicbox_01"));
    EXPECT_EQ(MagicBoxOpens(own), 1u);
    EXPECT_EQ(Toasts(), expected);
    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    ASSERT_TRUE(StepUntilLinkEnded());

    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    PassTheLowLevelLimit();  // the friend's magic box must stay quiet for the farm, not for the limit
    const size_t from = host.FrameCount();
    expected = Toasts();
    TapModel(GameObject::Find("farm_doghouse_01"));
    TapModel(GameObject::Find("farm_magicbox_01"));
    EXPECT_EQ(Toasts(), expected);
    EXPECT_EQ(MagicBoxOpens(from), 0u);
}

class FarmWorldPetTest : public WorldTaps<PetFarmTest> {
protected:
    static Json OwnPets() {
        return Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}, {"type", 1}, {"level", 1}, {"energy", 100}, {"max_energy", 100},
                             {"lower_energy", 30}, {"feed_coin", 10}, {"feed_energy", 20}}});
    }
    // Whether a press there would begin over the interface.
    static bool OverInterface(Vector2 at) {
        TesselEngine::PointerEventData data;
        data.position = at;
        std::vector<TesselEngine::RaycastResult> hits;
        TesselEngine::EventSystem::current()->RaycastAll(data, hits);
        return !hits.empty();
    }
};

// The pet screen adds its own farm component beside the home page's; one touch still acts once,
// also when the release lies on the world origin, where a second tap pass over the reset press
// point would take it for a second tap.
TEST_F(FarmWorldPetTest, OneTouchActsOnceBesideThePetScreensFarmComponent) {
    UsePets(OwnPets());
    ASSERT_TRUE(OpenFarmWithPet());
    auto* home = GameObject::Find("FarmViewController");
    auto* petScreen = GameObject::Find("PetViewController");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(petScreen, nullptr);
    ASSERT_NE(home->GetComponent<QuenGame::FarmBehaviour>(), nullptr);
    ASSERT_NE(petScreen->GetComponent<QuenGame::FarmBehaviour>(), nullptr) << "the pet screen's own farm component";
    auto scenario = PetScenario(OwnPets());
    LeaveUnanswered(scenario, {"harvestVegetables", "getFarmlandList"});
    UseScenario(std::move(scenario));
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(2, Planting, Mature), LandJson(8, Planting, Mature)})));
    const std::vector<std::string> harvest{R"(harvestVegetables {"_farmID":10001,"_landID":8})"};
    size_t from = host.FrameCount();
    TapModel(CropOf(8));
    EXPECT_EQ(TapRequests(from), harvest);
    EXPECT_EQ(Creatures().HarvestSingleCount, 1);

    // The camera's plane through the world origin, the camera facing crop 8: a tap at the
    // origin's screen point releases on the origin itself and reaches the crop.
    const Vector3 cropMiddle = CropOf(8)->transform()->position() + Vector3{0, 0.4f, 0};
    TesselEngine::Camera::main()->transform()->SetPositionAndRotation({}, TesselEngine::Quaternion::LookRotation(cropMiddle));
    engine->Step(0);
    const Vector2 origin = ScreenPointOf(Vector3{});
    ASSERT_LT(Vector3::Distance(TesselEngine::Camera::main()->ScreenToWorldPoint({origin.x, origin.y, 0}), {}), 0.05f);
    TesselEngine::RaycastHit hit;
    ASSERT_TRUE(TesselEngine::Physics::RaycastFromScreenPoint(*TesselEngine::Camera::main(), {origin.x, origin.y, 0}, hit));
    ASSERT_EQ(hit.gameObject(), CropOf(8));
    from = host.FrameCount();
    Tap(origin);
    EXPECT_EQ(TapRequests(from), harvest);
    EXPECT_EQ(Creatures().HarvestSingleCount, 2);
}

// With the farm's pet present the dog house tells its owner nothing; once the pet is gone the
// same tap tells that there is none.
TEST_F(FarmWorldPetTest, TheDogHouseSaysNothingWhenTheFarmHasItsPet) {
    UsePets(OwnPets());
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(Farm().IsOwner());
    ASSERT_NE(PetManager::Get().GetPet(), nullptr);
    auto* house = GameObject::Find("farm_doghouse_01");
    ASSERT_NE(house, nullptr);
    // The pet's tip bubble may stand over part of the house: the finger goes where nothing of the
    // interface covers the house.
    std::optional<Vector2> clear;
    for (const float up : {0.6f, 0.3f, 0.0f, 0.9f}) {
        for (const float side : {0.0f, -0.4f, 0.4f}) {
            const Vector2 point = ScreenPointOf(house->transform()->position() + Vector3{side, up, -side});
            if (clear || OverInterface(point)) continue;
            TesselEngine::RaycastHit hit;
            if (TesselEngine::Physics::RaycastFromScreenPoint(*TesselEngine::Camera::main(), {point.x, point.y, 0}, hit) && hit.gameObject() == house) clear = point;
        }
    }
    ASSERT_TRUE(clear) << "some point of the dog house is clear of the pet screen's views";
    const Vector2 at = *clear;
    auto toasts = Toasts();
    Tap(at);
    EXPECT_EQ(Toasts(), toasts);

    Answer("onQueryPetState", {{"_peerID", Master}, {"_petID", 0}, {"_petType", 0}, {"_state", 0}, {"_roomID", 0}});
    ASSERT_EQ(PetManager::Get().GetPet(), nullptr);
    Tap(at);
    toasts.push_back(Text("farm_pet_not_has"));
    EXPECT_EQ(Toasts(), toasts);
}
