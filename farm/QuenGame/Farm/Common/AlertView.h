// The farm's confirmation dialog as drawn: a text and the cancel and confirm buttons.
#pragma once

#include "engine/UI/Button.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/AttributedText/TextPro.h"

#include <string>

namespace QuenFramework::Scenes {
class SceneController;
class SceneGameObjectCache;
} // namespace QuenFramework::Scenes

namespace QuenGame::Farm::Common {

class AlertView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // Throws ArgumentException when the scene's cache lacks the template.
    explicit AlertView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    // Puts the template into the scene's cache while the scene loads.
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    [[nodiscard]] static std::string PrefabPath();

    [[nodiscard]] QuenFramework::AttributedText::TextPro* Text() const { return _text; }
    [[nodiscard]] TesselEngine::Button* CancelButton() const { return _cancelButton; }
    [[nodiscard]] TesselEngine::Button* ConfirmButton() const { return _confirmButton; }

private:
    QuenFramework::AttributedText::TextPro* _text = nullptr;  // "TitleText"
    TesselEngine::Button* _confirmButton = nullptr;                // "ConfirmButton"
    TesselEngine::Button* _cancelButton = nullptr;                 // "CancelButton"
};

} // namespace QuenGame::Farm::Common
