// The room dialog's content: its message, confirm and cancel buttons and the prompt area
// ("Hint") holding the "don't ask again" toggle.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::AlertView {

// Holds pointers and no behaviour: texts, visibility and listeners are set by the controller after
// construction.
class AlertView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit AlertView(const SceneGameObjectCache& cache);

    // Each accessor may return null when the prefab lacks the widget, so callers test the result
    // before using it.
    [[nodiscard]] TesselEngine::Text* Text() const { return _text; }
    [[nodiscard]] TesselEngine::Button* ConfirmButton() const { return _confirmButton; }
    [[nodiscard]] TesselEngine::Button* CancelButton() const { return _cancelButton; }
    [[nodiscard]] TesselEngine::Toggle* PromptButton() const { return _promptButton; }
    // A game object rather than a component, since callers switch its active state.
    [[nodiscard]] TesselEngine::GameObject* PromptArea() const { return _promptArea; }

private:
    // Plain pointers to components of the view's prefab object; nothing here deletes them.
    TesselEngine::Text* _text = nullptr;
    TesselEngine::Button* _confirmButton = nullptr;
    TesselEngine::Button* _cancelButton = nullptr;
    TesselEngine::Toggle* _promptButton = nullptr;
    TesselEngine::GameObject* _promptArea = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::AlertView
