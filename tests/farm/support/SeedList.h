// The seed list opened over the farm's home page as the home page opens it, with the web
// vegetable config the web peer serves for the farm host's nine seeds, and the cells a finger
// taps in it.
#pragma once

#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/Vegetables/VegetableListCell.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesView.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesViewController.h"
#include "framework/Scenes/UI/SceneView.h"

#include <optional>

namespace QuenFarmTest {

using QuenGame::Farm::Vegetables::VegetableListCell;
using QuenGame::Farm::Vegetables::VegetablesView;
using QuenGame::Farm::Vegetables::VegetablesViewController;

// One seed of the web config.
inline Json SeedConfig(int id, int growSec, int cost, int reward, int exp, int unlockStars) {
    return {{"veg_id", id},       {"veg_name", "Seed " + std::to_string(id)}, {"veg_type", 1 + id % 3}, {"grow_up_sec", growSec},
            {"cost_star_count", cost}, {"reward_star_count", reward},            {"reward_experience", exp}, {"unlock_star_count", unlockStars}};
}

class SeedListTest : public FarmSceneTest {
protected:
    // The farm host's seeds 1 to 9 (unlocked up to 6 on the own farm of level 3, 7 and 8 ready to
    // unlock, 9 locked); seed 2 yields 30 stars for 10 in an hour, seed 3 grows in no time.
    void SetUp() override {
        FarmSceneTest::SetUp();
        Json list = Json::array();
        for (int id = 1; id <= 9; ++id) {
            if (id == 2) list.push_back(SeedConfig(2, 3600, 10, 30, 60, 10));
            else if (id == 3) list.push_back(SeedConfig(3, 0, 3, 6, 15, 10));
            else list.push_back(SeedConfig(id, 30 * id, id, 2 * id, 5 * id, 5 * ((id + 1) / 2)));
        }
        web.AddRoute(QuenTools::Web::Route::Json("/farm/vegetables", {{"code", 0}, {"list", list}}));
    }

    // Opens the list as the home page does (for a land, or without one) and waits until the
    // host's seed list is drawn with the web config's texts.
    bool OpenSeedList(std::optional<int32_t> landID) {
        const size_t from = host.FrameCount();
        if (!Pump([] { return !::Modules::Farm::FarmVegetableManager::Get().VegetableConfigs().empty(); })) return false;
        if (landID) PopupOnTop<VegetablesViewController>(*landID);
        else PopupOnTop<VegetablesViewController>();
        if (!AnsweredRequests("getVegetables", 1, from)) return false;
        for (int frame = 0; frame < 3; ++frame) engine->Step(0);
        return List() != nullptr && List()->numItems() > 0;
    }

    [[nodiscard]] static VegetablesViewController* SeedList() { return TopScreen<VegetablesViewController>(); }
    [[nodiscard]] static VegetablesView* View() { return SeedList() != nullptr ? SeedList()->View() : nullptr; }
    [[nodiscard]] static QuenFramework::UI::RecyclerView::ScrollView* List() { return View() != nullptr ? View()->ScrollView : nullptr; }
    [[nodiscard]] static bool SeedListOpen() { return Screens().Contains<VegetablesViewController>(); }

    // The cell that shows the record at index, while it is on screen.
    [[nodiscard]] static VegetableListCell* Cell(int index) {
        if (List() == nullptr) return nullptr;
        for (const auto& info : List()->cellsInUse()) {
            if (info.active && info.actualIndex == index && info.transform) return info.transform->gameObject()->GetComponent<VegetableListCell>();
        }
        return nullptr;
    }
    [[nodiscard]] static TesselEngine::GameObject* Part(int index, const std::string& name) {
        auto* cell = Cell(index);
        return cell != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(cell->gameObject(), name) : nullptr;
    }
    [[nodiscard]] static std::string TextOf(int index, const std::string& name) {
        auto* part = Part(index, name);
        auto* text = part != nullptr ? part->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    [[nodiscard]] static bool Shown(int index, const std::string& name) {
        auto* part = Part(index, name);
        return part != nullptr && part->activeInHierarchy();
    }
    // A finger on a part of a cell.
    void TapPart(int index, const std::string& name) {
        auto* part = Part(index, name);
        ASSERT_NE(part, nullptr) << name << " of cell " << index;
        TapAt(*engine, PointOf(*part));
    }
};

} // namespace QuenFarmTest
