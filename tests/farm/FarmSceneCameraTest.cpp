// The farm scene's camera frames what a finger plays on: every land, its crop and the harvest
// button over it, the magic box and the dog house stand on the screen, clear of the friend strip
// and the home page's bars, so a tap there reaches the world and not the home page's widgets.
#include "tests/farm/support/FarmHomeFixture.h"

#include "engine/Objects/RectTransform.h"
#include "engine/UI/Screen.h"
#include "farm/QuenGame/FarmCropActionView.h"
#include "tests/farm/support/FarmWorld.h"

#include <array>
#include <string>
#include <vector>

using namespace QuenFarmTest;
using ActionType = QuenGame::FarmCropActionView::ActionType;
using TesselEngine::Vector2;

namespace {

constexpr float Finger = 40;  // screen pixels a fingertip covers around the point it aims at

struct ScreenRect {
    std::string name;
    Vector2 min, max;
};

ScreenRect RectOf(std::string name, const TesselEngine::GameObject* widget) {
    const auto corners = widget->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {std::move(name), {corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

// Why a fingertip at the point would miss the world, empty when it reaches it.
std::string Blocked(Vector2 at, const std::vector<ScreenRect>& widgets) {
    const auto width = static_cast<float>(TesselEngine::Screen::width());
    const auto height = static_cast<float>(TesselEngine::Screen::height());
    if (at.x < Finger || at.y < Finger || at.x > width - Finger || at.y > height - Finger) return "off the screen";
    for (const auto& rect : widgets) {
        const bool inside = at.x > rect.min.x - Finger && at.x < rect.max.x + Finger && at.y > rect.min.y - Finger && at.y < rect.max.y + Finger;
        if (inside) return "under the " + rect.name;
    }
    return "";
}

std::string Where(Vector2 at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")"; }

} // namespace

TEST_F(FarmHomeTest, EveryLandItsCropAndItsHarvestButtonStandClearOfTheHomePagesWidgets) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    engine->Step(0);
    const std::vector<ScreenRect> widgets = {
        RectOf("friend strip", Home().FriendStrip()->GameObject()),
        RectOf("top bar", Home().TopView()->GameObject()),
        RectOf("bottom bar", Home().BottomView()->GameObject()),
    };
    for (int32_t land = 1; land <= 9; ++land) {
        SCOPED_TRACE("land " + std::to_string(land));
        Answer("onGetFarmlandList", LandList(Master, {LandJson(land, 3, 1)}));
        engine->Step(0);  // the overlays follow the lands, then the canvas lays them out
        const auto* harvest = Home().CropActionView(ActionType::Harvest);
        ASSERT_TRUE(harvest->Visibility());
        ASSERT_EQ(harvest->Postion + 1, land);
        ASSERT_NE(CropOf(land), nullptr);
        const std::array<std::pair<const char*, Vector2>, 3> points = {{
            {"land", ScreenPointOf(Plot(land)->transform()->position())},
            {"crop", ScreenPointOf(*CropOf(land))},
            {"harvest button", PointOf(*harvest->Button()->gameObject())},
        }};
        for (const auto& [name, at] : points) EXPECT_EQ(Blocked(at, widgets), "") << name << " at " << Where(at);
    }
    for (const char* name : {"farm_magicbox_01", "farm_doghouse_01"}) {
        const auto at = ScreenPointOf(*TesselEngine::GameObject::Find(name));
        EXPECT_EQ(Blocked(at, widgets), "") << name << " at " << Where(at);
    }
}
