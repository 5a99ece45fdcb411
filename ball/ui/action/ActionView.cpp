/*
 * Builds the interaction panel from its prefab and looks up its tabs, lists and buttons by path.
 * It handles just the look of the tab captions itself: a tap on either tab, and the end of
 * construction, go through RefreshTabSel. Filling the lists and acting on the other buttons is
 * left to the view's user.
 */
#include "ball/ui/action/ActionView.h"

#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Action {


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

// Changes only the alpha of the current color, so the caption keeps the prefab's hue.
void SetAlpha(TesselEngine::Text* text, float alpha) {
    if (text == nullptr) return;
    auto color = text->color();
    color.a = alpha;
    text->SetColor(color);
}

} // namespace

ActionView::ActionView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    using QuenFramework::UI::RecyclerView::ScrollView;
    auto* root = GameObject()->transform();
    ActionButton = PartAt<TesselEngine::Button>(root, "ContentView/TabImage/ActionButton");
    GiftButton = PartAt<TesselEngine::Button>(root, "ContentView/TabImage/GiftButton");
    ActionButtonText = PartAt<TesselEngine::Text>(root, "ContentView/TabImage/ActionButton/Text");
    GiftButtonText = PartAt<TesselEngine::Text>(root, "ContentView/TabImage/GiftButton/Text");
    ActionUI = ChildAt(root, "ContentView/ActionUI");
    FlowerUI = ChildAt(root, "ContentView/FlowerUI");
    ActionList = PartAt<ScrollView>(root, "ContentView/ActionUI/ScrollView");
    FlowerList = PartAt<ScrollView>(root, "ContentView/FlowerUI/ScrollView");
    // The hand-holding and embrace buttons sit inside the action list's scrolled content, so that
    // content must keep this Image child for the paths to resolve.
    HandsButton = PartAt<TesselEngine::Button>(root, "ContentView/ActionUI/ScrollView/Viewport/Content/Image/HandsButton");
    EmbraceButton = PartAt<TesselEngine::Button>(root, "ContentView/ActionUI/ScrollView/Viewport/Content/Image/EmbraceButton");
    PriceText = PartAt<TesselEngine::Text>(root, "ContentView/FlowerUI/InfoImage/CoinImage/PriceText");
    SendButton = PartAt<TesselEngine::Button>(root, "ContentView/FlowerUI/InfoImage/SendButton");
    // The listener holds this view's address, so the view must stay in place for as long as the
    // button can be tapped.
    if (auto* button = ActionButton.Get()) button->onClick().AddListener([this] { RefreshTabSel(true); });
    if (auto* button = GiftButton.Get()) button->onClick().AddListener([this] { RefreshTabSel(false); });
    RefreshTabSel(true);
}

// Dims the caption of the tab not chosen: true gives the action caption 1.0 and the gift caption
// 0.4, false the reverse. ActionUI and FlowerUI are not shown or hidden here.
void ActionView::RefreshTabSel(bool actionTab) {
    SetAlpha(ActionButtonText.Get(), actionTab ? 1.0f : 0.4f);
    SetAlpha(GiftButtonText.Get(), actionTab ? 0.4f : 1.0f);
}

} // namespace QuenFramework::Scenes::MaskedBall::Action
