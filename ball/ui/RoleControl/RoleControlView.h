// The role control bar's widgets: the context action button, the wine button that carries the
// wheel of wine actions as its children, the drink counter, the cool-down mask and the dice
// button. The mask and the dice button start hidden.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/Framework/UI/Btn/ButtonCutSprite.h"

#include <string>

namespace QuenFramework::Scenes::RoleControl {

class RoleControlView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit RoleControlView(const SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* ActionButton() const { return _actionButton; }
    [[nodiscard]] TesselEngine::Button* WineButton() const { return _wineButton; }
    [[nodiscard]] Framework::UI::Btn::ButtonCutSprite* WineImage() const { return _wineButton; }
    [[nodiscard]] TesselEngine::Button* DrinkBtn() const { return _drinkBtn; }
    [[nodiscard]] TesselEngine::Button* CheersBtn() const { return _cheersBtn; }
    [[nodiscard]] TesselEngine::Button* TantalizeBtn() const { return _tantalizeBtn; }
    [[nodiscard]] TesselEngine::Text* DrinkingCutText() const { return _drinkingCutText; }
    [[nodiscard]] TesselEngine::GameObject* WineBtnMask() const { return _wineBtnMask; }
    [[nodiscard]] TesselEngine::Text* WineBtnMaskText() const { return _wineBtnMaskText; }
    [[nodiscard]] TesselEngine::Button* DiceBtn() const { return _diceBtn; }
    [[nodiscard]] QuenFramework::UI::UriImage* DiceImage() const { return _diceImage; }

    // The wheel items' alpha (their colour stays white).
    void SetItemAlpha(float alpha) const;

private:
    Framework::UI::Btn::ButtonCutSprite* _wineButton = nullptr;
    TesselEngine::Button* _actionButton = nullptr;
    TesselEngine::Button* _drinkBtn = nullptr;
    TesselEngine::Button* _cheersBtn = nullptr;
    TesselEngine::Button* _tantalizeBtn = nullptr;
    TesselEngine::Text* _drinkingCutText = nullptr;
    TesselEngine::GameObject* _wineBtnMask = nullptr;
    TesselEngine::Text* _wineBtnMaskText = nullptr;
    TesselEngine::Button* _diceBtn = nullptr;
    QuenFramework::UI::UriImage* _diceImage = nullptr;
};

} // namespace QuenFramework::Scenes::RoleControl
