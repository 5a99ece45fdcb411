// The chat ban popup: how long the ban still runs, and its close button.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::Chat {

class DisableSendMsgPopoutView final : public QuenFramework::Scenes::UI::SceneView {
public:
    [[nodiscard]] static std::string PrefabPath();

    explicit DisableSendMsgPopoutView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Text* TimeText = nullptr;
    TesselEngine::Button* CloseButton = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::Chat
