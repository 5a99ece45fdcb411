/*
 * Finds the parts of the result popup's prefab once and keeps them for the controller, which fills
 * them in. A part that is not found stays null.
 */
#include "ball/ui/Dice/DiceResultView.h"

#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

namespace {

template <typename T>
T* PartAt(TesselEngine::GameObject* root, const std::string& path) {
    auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

DiceResultView::DiceResultView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    auto* background = GetChild("Background");
    for (int face = 1; face <= Faces; ++face) {
        // The children are named after the faces, so the text at "Image/3/Text" goes to index 2.
        // The controller's counts use the same shift by one.
        _diceTotals[static_cast<size_t>(face - 1)] = PartAt<TesselEngine::Text>(background, "Image/" + std::to_string(face) + "/Text");
    }
    _scrollView = PartAt<QuenFramework::UI::RecyclerView::ScrollView>(background, "ScrollView");
    // The button and its picture are two components of the same object; the controller swaps the
    // picture between minimise and close.
    _miniButton = GetComponentInChild<TesselEngine::Button>("MiniButton");
    _miniButtonImage = GetComponentInChild<QuenFramework::UI::UriImage>("MiniButton");
    _joinButton = GetComponentInChild<TesselEngine::Button>("NextButton");
    _nextSlider = GetComponentInChild<TesselEngine::Slider>("NextSlider");
}

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
