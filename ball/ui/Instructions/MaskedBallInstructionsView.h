// The room's help popup content: how the party works, with a close button.
#pragma once

#include "engine/UI/Button.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::Instructions {

class MaskedBallInstructionsView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit MaskedBallInstructionsView(const SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* CloseButton() const { return _closeButton; }

private:
    TesselEngine::Button* _closeButton = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::Instructions
