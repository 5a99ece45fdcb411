// The land overlays over the farm's home page: badges and buttons made from the farm's UI bundle,
// kept over their lands by the per-frame component as the camera moves, sized and dropped by the
// land's distance from the camera.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "engine/Rendering/Camera.h"
#include "engine/UI/Screen.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/QuenGame/FarmBehaviour.h"
#include "farm/QuenGame/FarmCropGrowProgress.h"
#include "farm/QuenGame/FarmRemoveCropView.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/DeviceUtils.h"

#include <map>

using namespace QuenFarmTest;
using QuenGame::FarmBehaviour;
using QuenGame::FarmCropActionView;
using QuenGame::FarmCropGrowProgress;
using QuenGame::FarmOverlays;
using QuenGame::FarmRemoveCropView;
using TesselEngine::Vector2;
using TesselEngine::Vector3;
using ActionType = FarmCropActionView::ActionType;

namespace {

// The scene's main camera, made when the scene has none.
TesselEngine::Camera& MainCamera() {
    if (auto* camera = TesselEngine::Camera::main()) return *camera;
    auto* object = TesselEngine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    return *object->AddComponent<TesselEngine::Camera>();
}

// The plot of a land, made when the scene has none, moved to a world point.
TesselEngine::GameObject& PutPlot(int landID, Vector3 position) {
    const std::string name = "farm_land_01 (0" + std::to_string(landID) + ")";
    auto* plot = TesselEngine::GameObject::Find(name);
    if (plot == nullptr) plot = TesselEngine::GameObject::Create(name);
    plot->transform()->SetPosition(position);
    return *plot;
}

TesselEngine::RectTransform& Rect(const QuenFramework::Scenes::UI::SceneView& view) {
    return *view.GameObject()->GetComponent<TesselEngine::RectTransform>();
}

// Where the main camera shows a world point, in canvas units (1080 wide on a phone, 1620 on a
// tablet, whatever the screen's pixels).
Vector2 CanvasPoint(Vector3 world) {
    const Vector3 screen = TesselEngine::Camera::main()->WorldToScreenPoint(world);
    const float k = static_cast<float>(QuenFramework::Utils::DeviceUtils::GetCanvasWidth()) / static_cast<float>(TesselEngine::Screen::width());
    return {screen.x * k, screen.y * k};
}

void ExpectPlaced(const QuenFramework::Scenes::UI::SceneView& view, Vector2 at, float scale) {
    const auto& rect = Rect(view);
    EXPECT_NEAR(rect.anchoredPosition().x, at.x, 1e-3);
    EXPECT_NEAR(rect.anchoredPosition().y, at.y, 1e-3);
    EXPECT_NEAR(rect.localScale().x, scale, 1e-5);
    EXPECT_NEAR(rect.localScale().y, scale, 1e-5);
    EXPECT_NEAR(rect.localScale().z, scale, 1e-5);
}

} // namespace

// The home page's overlays, made as the home page makes them: from the scene's UI bundle, as
// subviews of the home screen, whose object carries the per-frame component.
class FarmOverlaysTest : public FarmSceneTest {
protected:
    template <class T, class... Args>
    T& Make(Args... args) {
        auto& home = Screens().Peek();
        auto view = std::make_unique<T>(home.GetUIAssetBundle(), args...);
        T& made = *view;
        home.AddSubview(std::move(view), nullptr);
        return made;
    }
    FarmOverlays& Overlays() {
        auto* object = Screens().Peek().GameObject();
        auto* behaviour = object->GetComponent<FarmBehaviour>();
        if (behaviour == nullptr) behaviour = object->AddComponent<FarmBehaviour>();
        return *behaviour->Overlays;
    }
    static void LookFrom(Vector3 position) {
        MainCamera().transform()->SetPosition(position);
        engine->Step(0);
    }
};

// The figures: no drop up to 10 units, 2 canvas units of drop per unit beyond; the size falls by
// 0.01 per unit from 1.3.
TEST(FarmOverlaysFigures, ScaleAndLiftByDistance) {
    struct Case {
        float distance, scale, lift;
    };
    const Case cases[] = {{0, 1.3f, 0}, {5, 1.25f, 0}, {9.99f, 1.2001f, 0}, {10, 1.2f, 0}, {20, 1.1f, -20}, {30, 1.0f, -40}, {45, 0.85f, -70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(FarmOverlays::ScaleAt(c.distance), c.scale, 1e-5);
        EXPECT_NEAR(FarmOverlays::LiftAt(c.distance), c.lift, 1e-4);
    }
}

// A camera that moves takes every filled overlay with it: the grow badge 45 below its land, the
// remove button 150 above it less the drop, an action button its own height above the land it
// stands over, each sized by that land's distance.
TEST_F(FarmOverlaysTest, OverlaysFollowTheCamera) {
    ASSERT_TRUE(OpenFarm());
    PutPlot(1, {0, 0, 0});
    PutPlot(4, {0, 0, 10});
    auto& grow = Make<FarmCropGrowProgress>();
    auto& remove = Make<FarmRemoveCropView>();
    auto& plant = Make<FarmCropActionView>(ActionType::Plant);
    auto& harvest = Make<FarmCropActionView>(ActionType::Harvest);
    plant.Postion = 0;    // over land 1
    harvest.Postion = 3;  // over land 4, 10 units farther
    plant.Refresh();
    harvest.Refresh();
    auto& overlays = Overlays();
    overlays.SaveCropGrowProgress(0, &grow);
    overlays.SaveCropRemoveView(0, &remove);
    overlays.SaveCropActionView(&plant);
    overlays.SaveCropActionView(&harvest);

    struct Case {
        const char* name;
        Vector3 camera;
        float land1, land4;  // distances
    };
    const Case cases[] = {
        {"near", {0, 0, -5}, 5, 15},
        {"at ten", {0, 0, -10}, 10, 20},
        {"at twenty", {0, 0, -20}, 20, 30},
        {"above and behind", {0, 12, -16}, 20, 0},  // land 4's distance is worked out below
        {"far", {0, 0, -30}, 30, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookFrom(c.camera);
        const float d1 = c.land1;
        const float d4 = Vector3::Distance(c.camera, {0, 0, 10});
        const Vector2 s1 = CanvasPoint({0, 0, 0});
        const Vector2 s4 = CanvasPoint({0, 0, 10});
        const float lift1 = d1 >= 10 ? 2 * (10 - d1) : 0;
        const float lift4 = d4 >= 10 ? 2 * (10 - d4) : 0;
        ExpectPlaced(grow, {s1.x, s1.y - 45}, 1.3f - d1 / 100);
        ExpectPlaced(remove, {s1.x, s1.y + lift1 + 150}, 1.3f - d1 / 100);
        ExpectPlaced(plant, {s1.x, s1.y + lift1 + 100}, 1.3f - d1 / 100);
        ExpectPlaced(harvest, {s4.x, s4.y + lift4 + 200}, 1.3f - d4 / 100);
    }
}

// Placement runs only when the camera moved or a slot was filled: a land that moves under a
// still camera leaves its badge where it was, and emptying a slot moves nothing.
TEST_F(FarmOverlaysTest, StillCameraMovesNothingUntilASlotIsFilled) {
    ASSERT_TRUE(OpenFarm());
    auto& plot = PutPlot(3, {2, 0, 0});
    LookFrom({0, 0, -20});
    auto& grow = Make<FarmCropGrowProgress>();
    auto& remove = Make<FarmRemoveCropView>();
    auto& overlays = Overlays();
    overlays.SaveCropGrowProgress(2, &grow);
    overlays.SaveCropRemoveView(2, &remove);
    engine->Step(0);
    const float before = CanvasPoint({2, 0, 0}).x;
    EXPECT_NEAR(Rect(grow).anchoredPosition().x, before, 1e-3);

    plot.transform()->SetPosition({-4, 0, 0});
    engine->Step(0);
    EXPECT_EQ(Rect(grow).anchoredPosition().x, before);
    EXPECT_EQ(Rect(remove).anchoredPosition().x, before);

    overlays.RemoveCropGrowProgress(2);  // emptying forces no placement
    engine->Step(0);
    EXPECT_EQ(Rect(remove).anchoredPosition().x, before);

    overlays.SaveCropGrowProgress(2, &grow);  // filling forces one
    engine->Step(0);
    const float after = CanvasPoint({-4, 0, 0}).x;
    EXPECT_NEAR(Rect(grow).anchoredPosition().x, after, 1e-3);
    EXPECT_NEAR(Rect(remove).anchoredPosition().x, after, 1e-3);

    overlays.RemoveCropRemoveView(2);
    const Vector2 removeAt = Rect(remove).anchoredPosition();
    LookFrom({3, 0, -20});
    EXPECT_NEAR(Rect(grow).anchoredPosition().x, CanvasPoint({-4, 0, 0}).x, 1e-3);
    EXPECT_NE(Rect(grow).anchoredPosition().x, after);
    EXPECT_EQ(Rect(remove).anchoredPosition().x, removeAt.x);  // an empty slot's widget stays put
}

// The pet badge stands on its fixed world point and is placed with no land slot filled; a land
// the world does not know puts its badge at the world origin's point.
TEST_F(FarmOverlaysTest, PetBadgeAndUnknownLands) {
    ASSERT_TRUE(OpenFarm());
    auto& badge = Make<FarmCropGrowProgress>();  // any view serves as the badge here
    auto& lost = Make<FarmCropActionView>(ActionType::Plant);
    Overlays().SavePetView(&badge);
    LookFrom({0, 5, -20});
    const Vector3 pet{3.54f, 0, -3.47f};
    ExpectPlaced(badge, CanvasPoint(pet), 1.3f - Vector3::Distance({0, 5, -20}, pet) / 100);

    lost.Postion = 12;  // over a land the world does not have
    lost.Refresh();
    Overlays().SaveCropActionView(&lost);
    engine->Step(0);
    const Vector2 origin = CanvasPoint({0, 0, 0});
    const float d = Vector3::Distance({0, 5, -20}, {0, 0, 0});
    ExpectPlaced(lost, {origin.x, origin.y + FarmOverlays::LiftAt(d) + 100}, 1.3f - d / 100);
}

// Slots by type and index; RemoveAllViews empties the action and grow slots, not the remove ones;
// an index outside the nine lands is refused.
TEST_F(FarmOverlaysTest, SlotsKeepWhatWasSaved) {
    ASSERT_TRUE(OpenFarm());
    auto& help = Make<FarmCropActionView>(ActionType::Help);
    auto& grow = Make<FarmCropGrowProgress>();
    auto& remove = Make<FarmRemoveCropView>();
    auto& overlays = Overlays();
    overlays.SaveCropActionView(&help);
    overlays.SaveCropGrowProgress(8, &grow);
    overlays.SaveCropRemoveView(4, &remove);
    EXPECT_EQ(overlays.CropActionView(ActionType::Help), &help);
    EXPECT_EQ(overlays.CropActionView(ActionType::Plant), nullptr);
    EXPECT_EQ(overlays.CropGrowProgress(8), &grow);
    EXPECT_EQ(overlays.CropRemoveView(4), &remove);
    overlays.RemoveAllViews();
    EXPECT_EQ(overlays.CropActionView(ActionType::Help), nullptr);
    EXPECT_EQ(overlays.CropGrowProgress(8), nullptr);
    EXPECT_EQ(overlays.CropRemoveView(4), &remove);
    EXPECT_THROW(overlays.SaveCropGrowProgress(9, &grow), QuenFramework::ArgumentOutOfRangeException);
    EXPECT_THROW((void)overlays.CropRemoveView(-1), QuenFramework::ArgumentOutOfRangeException);
}

// The action buttons' height and icon by type, the grow badge's fill by speed-up state.
TEST_F(FarmOverlaysTest, ViewsDrawTheirTypeAndSpeed) {
    ASSERT_TRUE(OpenFarm());
    struct Case {
        ActionType type;
        int offset;
        const char* icon;
    };
    const Case cases[] = {{ActionType::Harvest, 200, "farm_img_harvest_veg_icon"},
                          {ActionType::Help, 200, "farm_img_help_harvest_veg_icon"},
                          {ActionType::Plant, 100, "farm_img_plant_veg_icon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        auto& view = Make<FarmCropActionView>(c.type);
        view.Refresh();
        EXPECT_EQ(view.Type(), c.type);
        EXPECT_EQ(view.PostionOffset, c.offset);
        const auto* image = view.GetComponentInChild<QuenFramework::UI::UriImage>("ActionImage");
        EXPECT_EQ(image->Uri(), QuenGame::PathUtils::FarmTexture(c.icon));
        EXPECT_NE(view.Button(), nullptr);
    }

    auto& grow = Make<FarmCropGrowProgress>();
    auto* fill = grow.GetComponentInChild<QuenFramework::UI::UriImage>("Fill");
    const auto sprite = [&] { return fill->sprite() != nullptr ? fill->sprite()->name : std::string(); };
    const std::string templateFill = sprite();
    grow.RefreshProgressImage(false);  // the normal fill is the template's until a speed-up
    EXPECT_EQ(sprite(), templateFill);
    grow.RefreshProgressImage(true);
    EXPECT_EQ(sprite(), "farm_progress_speed_bg");
    grow.RefreshProgressImage(false);
    EXPECT_EQ(sprite(), "farm_img_countTime");
    EXPECT_NE(grow.TimeText(), nullptr);
    EXPECT_NE(grow.Progress(), nullptr);
    EXPECT_NE(grow.AvatarImage(), nullptr);
    EXPECT_NE(grow.AvatarBGImage(), nullptr);
    EXPECT_NE(grow.ProgressImage(), nullptr);
}

// The home page makes its overlays once under the screens that come later: nine grow badges,
// nine remove buttons and the three action buttons; the remove buttons stay hidden until the
// shovel is taken (the badges and buttons follow the lands, see the home page's tests).
TEST_F(FarmOverlaysTest, HomePageMakesItsOverlaysHidden) {
    ASSERT_TRUE(OpenFarm());
    std::map<std::string, int> made;
    for (const auto& child : Screens().Peek().GameObject()->children()) {
        if (child->name().rfind("Crop", 0) != 0) continue;
        ++made[child->name()];
        if (child->name() == "CropRemoveView") {
            EXPECT_FALSE(child->activeSelf()) << child->name();
        }
    }
    EXPECT_EQ(made, (std::map<std::string, int>{{"CropActionView", 3}, {"CropGrowProgress", 9}, {"CropRemoveView", 9}}));
}

// A widget whose view was taken down reads as an empty slot from then on: placement never
// touches it, in the frame it goes or after its memory is gone.
TEST_F(FarmOverlaysTest, ATakenDownWidgetLeavesItsSlot) {
    ASSERT_TRUE(OpenFarm());
    auto& grow = Make<FarmCropGrowProgress>();
    auto& kept = Make<FarmRemoveCropView>();
    auto& overlays = Overlays();
    overlays.SaveCropGrowProgress(0, &grow);
    overlays.SaveCropRemoveView(0, &kept);
    LookFrom({0, 0, -12});
    Screens().Peek().RemoveSubView(grow);
    EXPECT_EQ(overlays.CropGrowProgress(0), nullptr);
    for (float z : {-13.0f, -14.0f, -15.0f}) LookFrom({0, 0, z});  // the view's memory goes meanwhile
    EXPECT_EQ(overlays.CropGrowProgress(0), nullptr);
    EXPECT_EQ(overlays.CropRemoveView(0), &kept);
    const Vector3 land = ::Modules::Farm::FarmCreatureManager::Get().LandPosition(1);
    EXPECT_NEAR(Rect(kept).localScale().x, 1.3f - Vector3::Distance({0, 0, -15}, land) / 100, 1e-4);
}
