/*
 * Builds the role control bar from its cached prefab, finds its widgets by child name for the view
 * controller to wire up, and leaves out the parts whose objects are not there.
 */
#include "ball/ui/RoleControl/RoleControlView.h"

#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::RoleControl {

std::string RoleControlView::Path() { return QuenGame::PathUtils::MaskedBallUI("RoleControl/RoleControlUI"); }

RoleControlView::RoleControlView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    _actionButton = GetComponentInChild<TesselEngine::Button>("InteractionButton");
    _wineButton = GetComponentInChild<Framework::UI::Btn::ButtonCutSprite>("WineButton");
    _drinkBtn = GetComponentInChild<TesselEngine::Button>("DrinkBtn");
    _cheersBtn = GetComponentInChild<TesselEngine::Button>("CheersBtn");
    _tantalizeBtn = GetComponentInChild<TesselEngine::Button>("TantalizeBtn");
    _drinkingCutText = GetComponentInChild<TesselEngine::Text>("DrinkingCutText");
    // The mask is searched under the WineButtons group and its text under the mask, so without the
    // group both pointers stay null.
    if (auto* group = GetChild("WineButtons")) _wineBtnMask = GetChild(group, "Mask");
    if (auto* time = _wineBtnMask != nullptr ? GetChild(_wineBtnMask, "TimeText") : nullptr) _wineBtnMaskText = time->GetComponent<TesselEngine::Text>();
    _diceBtn = GetComponentInChild<TesselEngine::Button>("DiceBtn");
    if (_diceBtn != nullptr) _diceImage = _diceBtn->GetComponent<QuenFramework::UI::UriImage>();
    // Hidden until the controller starts a cool-down or shows the dice button.
    if (_wineBtnMask != nullptr) _wineBtnMask->SetActive(false);
    if (_diceBtn != nullptr) _diceBtn->gameObject()->SetActive(false);
}

void RoleControlView::SetItemAlpha(float alpha) const {
    // Only the three wheel items fade; an item or Image that was not found is skipped.
    for (auto* item : {_drinkBtn, _cheersBtn, _tantalizeBtn}) {
        auto* image = item != nullptr ? item->GetComponent<TesselEngine::Image>() : nullptr;
        if (image != nullptr) image->SetColor(TesselEngine::Color{1, 1, 1, alpha});
    }
}

} // namespace QuenFramework::Scenes::RoleControl
