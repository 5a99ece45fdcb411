/*
 * Builds the seed list's view from its template and turns taps on the two sort images into an
 * order. A tap first recolours the tabs and then raises TabItemClickDelegate, so the view itself
 * neither loads nor sorts seeds; its subscriber does. OnSceneLoading has to come before
 * construction, because the constructor takes the template out of the scene's cache.
 */
#include "farm/QuenGame/Farm/Vegetables/VegetablesView.h"

#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Vegetables/VegetableListCell.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneGameObjectCache.h"

namespace QuenGame::Farm::Vegetables {

namespace {

constexpr TesselEngine::Color Clear{0, 0, 0, 0};

} // namespace

std::string VegetablesView::PrefabPath() { return ::QuenGame::PathUtils::FarmUI("Vegetables/VegetablesUI"); }

VegetablesView::VegetablesView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PrefabPath())) {
    ScrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>(true);
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    _levelSortImage = GetComponentInChild<TesselEngine::Image>("LevelSortImage");
    _speedSortImage = GetComponentInChild<TesselEngine::Image>("SpeedSortImage");
    // The same two objects are looked up a second time as buttons: SelectTab colours the Image,
    // the Button takes the tap. If either part is missing, the tab only loses that part.
    if (auto* level = GetComponentInChild<TesselEngine::Button>("LevelSortImage")) level->onClick().AddListener([this] { OnLevelSortClick(); });
    if (auto* speed = GetComponentInChild<TesselEngine::Button>("SpeedSortImage")) speed->onClick().AddListener([this] { OnSpeedSortClick(); });
}

void VegetablesView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    // The cell's component type must be known before the template is read.
    VegetableListCell::Register(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PrefabPath());
}

void VegetablesView::SelectTab(FarmVegetableOrderType order) {
    const bool level = order == FarmVegetableOrderType::Default;
    // For Speed, level is false, so the level image turns Clear (alpha 0) and the speed image gets
    // _color. Any order other than Default lights the speed tab.
    if (_levelSortImage != nullptr) _levelSortImage->SetColor(level ? _color : Clear);
    if (_speedSortImage != nullptr) _speedSortImage->SetColor(level ? Clear : _color);
}

void VegetablesView::OnLevelSortClick() {
    SelectTab(FarmVegetableOrderType::Default);
    TabItemClickDelegate.Raise(FarmVegetableOrderType::Default);
}

void VegetablesView::OnSpeedSortClick() {
    SelectTab(FarmVegetableOrderType::Speed);
    TabItemClickDelegate.Raise(FarmVegetableOrderType::Speed);
}

} // namespace QuenGame::Farm::Vegetables
