// The farm scene's camera frames what a finger plays on: every land, its crop and the harvest
// button over it, the magic box, the dog house and the pet's feed button where the pet rests or
// stands far back stay on the screen, clear of the friend strip and the home page's bars, so a
// tap there reaches the world (or the pet's bar) and not the home page's widgets.
#include "tests/farm/support/FarmHomeFixture.h"
#include "tests/farm/support/PetFarmFixture.h"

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

std::vector<ScreenRect> HomeWidgets(const QuenGame::Farm::FarmViewController& home) {
    return {
        RectOf("friend strip", home.FriendStrip()->GameObject()),
        RectOf("top bar", home.TopView()->GameObject()),
        RectOf("bottom bar", home.BottomView()->GameObject()),
    };
}

} // namespace

// Each land ripe in turn on the own farm, so the harvest button stands over it: the land, its crop
// and the button are all within a finger's reach, and so are the magic box and the dog house.
TEST_F(FarmHomeTest, EveryLandItsCropAndItsHarvestButtonStandClearOfTheHomePagesWidgets) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    engine->Step(0);
    const auto widgets = HomeWidgets(Home());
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

// The pet's feed bar opens beside the pet; where the pet waits while hungry and at the far back
// of its walk, the bar's feed button stays within a finger's reach.
TEST_F(PetFarmTest, ThePetsFeedButtonStandsClearOfTheHomePagesWidgets) {
    const Json pet = {{"pet_id", OwnPet}, {"owner_id", Master}, {"type", 1}, {"level", 1}, {"energy", 50}, {"max_energy", 100},
                      {"lower_energy", 30}, {"feed_coin", 10}, {"feed_energy", 20}};
    UsePets(Json::array({pet}));
    ASSERT_TRUE(OpenFarmWithPet());
    auto* shown = ShownPet();
    ASSERT_NE(shown, nullptr);
    const auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
    ASSERT_NE(home, nullptr);
    const auto widgets = HomeWidgets(*home);
    struct Case {
        const char* name;
        TesselEngine::Vector3 at;
    };
    const Case cases[] = {
        {"where it waits", {2, 0, -4.8f}},
        {"far back", {4.8f, 0, 4.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Advance(2.5, 1.0 / 30);  // any earlier reaction is over and its feed bar gone
        shown->transform()->SetPosition(c.at);
        TapPet();
        ASSERT_TRUE(Shown("PetFeedUI"));
        EXPECT_LT(TesselEngine::Vector3::Distance(shown->transform()->position(), c.at), 1e-3f) << "the pet stays where the finger found it";
        const auto at = PointOf(*TesselEngine::GameObject::Find("FeedBtn"));
        EXPECT_EQ(Blocked(at, widgets), "") << "feed button at " << Where(at);
    }
}
