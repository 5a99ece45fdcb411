/*
 * Builds the wine list screen from its cached prefab and resolves the parts that the controller
 * fills and listens to. A part that is not found leaves its ref null, so users of the fields check
 * them before use.
 */
#include "ball/ui/wine/WineListView.h"

#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::WineList {


namespace {

TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

template <typename T>
T* PartAt(TesselEngine::Transform* root, const char* path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

} // namespace

WineListView::WineListView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    auto* background = ChildAt(GameObject()->transform(), "Background");
    auto* root = background != nullptr ? background->transform() : nullptr;
    ScrollView = PartAt<QuenFramework::UI::RecyclerView::ScrollView>(root, "ScrollView");
    DineAndWineBtn = PartAt<TesselEngine::Button>(root, "DineAndWineBtn");
    // Searched beneath the button instead of by a path of its own, so without the button the label
    // stays null too.
    if (auto* button = DineAndWineBtn.Get()) DineAndWineText = button->gameObject()->GetComponentInChildren<TesselEngine::Text>(true);
    OtherInfo = ChildAt(root, "OtherInfo");
    PlayerName = PartAt<TesselEngine::Text>(root, "OtherInfo/BGImage/PlayerName");
    HeadIcon = PartAt<QuenFramework::UI::UriImage>(root, "OtherInfo/BGImage/HeadIcon");
    // Looked up through the view itself, not beneath Background like the parts above.
    MineTitleText = GetChild("MineTitleText");
}

} // namespace QuenFramework::Scenes::MaskedBall::WineList
