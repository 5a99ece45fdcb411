// The room's chat list: the sliding panel of chat lines with its show/hide button. The chat
// panel's controller drives it; the lines themselves go under ChatContentTs.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Button.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBallChat {

class MaskedBallChatShowView final : public QuenFramework::Scenes::UI::SceneView {
public:
    [[nodiscard]] static std::string PrefabPath();
    // Adds the list's template to the scene's object cache.
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);

    explicit MaskedBallChatShowView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* OnOffBtn() const { return _onOffBtn.Get(); }
    [[nodiscard]] TesselEngine::GameObject* WorldChatPanelGo() const { return _worldChatPanelGo.Get(); }
    [[nodiscard]] TesselEngine::Transform* ChatContentTs() const;
    [[nodiscard]] QuenFramework::UI::UriImage* OnOffBtnMask() const { return _onOffBtnMask.Get(); }

private:
    TesselEngine::Ref<TesselEngine::Button> _onOffBtn;
    TesselEngine::Ref<TesselEngine::GameObject> _worldChatPanelGo;
    TesselEngine::Ref<TesselEngine::GameObject> _chatContentTs;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _onOffBtnMask;
};

} // namespace QuenFramework::Scenes::MaskedBallChat
