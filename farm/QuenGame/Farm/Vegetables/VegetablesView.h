// The seed list as drawn: the recycling list of seeds, the close button and the two sort tabs
// (by level, by yield per hour); the selected tab's image is white, the other clear.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmVegetableOrderType.h"
#include "engine/Core/Event.h"
#include "engine/UI/Button.h"
#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/ScrollView.h"

#include <string>

namespace QuenFramework::Scenes {
class SceneController;
class SceneGameObjectCache;
} // namespace QuenFramework::Scenes

namespace QuenGame::Farm::Vegetables {

class VegetablesView final : public QuenFramework::Scenes::UI::SceneView {
public:
    using FarmVegetableOrderType = QuenFramework::Modules::Farm::FarmVegetableOrderType;

    // Throws ArgumentException when the scene's cache lacks the template.
    explicit VegetablesView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    [[nodiscard]] static std::string PrefabPath();

    // Colours the tab of that order white and the other one clear.
    void SelectTab(FarmVegetableOrderType order);
    void OnLevelSortClick();
    void OnSpeedSortClick();

    QuenFramework::UI::RecyclerView::ScrollView* ScrollView = nullptr;
    TesselEngine::Button* CloseButton = nullptr;
    // Raised by a tab tap with the tab's order.
    TesselEngine::Event<FarmVegetableOrderType> TabItemClickDelegate;

    [[nodiscard]] TesselEngine::Image* LevelSortImage() const { return _levelSortImage; }
    [[nodiscard]] TesselEngine::Image* SpeedSortImage() const { return _speedSortImage; }

private:
    TesselEngine::Image* _levelSortImage = nullptr;  // "LevelSortImage": the Default order's tab
    TesselEngine::Image* _speedSortImage = nullptr;  // "SpeedSortImage": the Speed order's tab
    TesselEngine::Color _color{1, 1, 1, 1};          // the selected tab's colour
};

} // namespace QuenGame::Farm::Vegetables
