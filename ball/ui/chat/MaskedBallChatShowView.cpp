#include "ball/ui/chat/MaskedBallChatShowView.h"

#include "engine/Objects/GameObject.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBallChat {

std::string MaskedBallChatShowView::PrefabPath() { return QuenGame::PathUtils::MaskedBallUI("Chitchat/ChatShowUI"); }

void MaskedBallChatShowView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PrefabPath());
}

MaskedBallChatShowView::MaskedBallChatShowView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PrefabPath())) {
    _onOffBtn = GetComponentInChild<TesselEngine::Button>("OnOffBtn");
    _worldChatPanelGo = GetChild("WorldChatPanel_Go");
    _chatContentTs = GetChild("ChatContent_Ts");
    _onOffBtnMask = GetComponentInChild<QuenFramework::UI::UriImage>("OnOffBtn");
}

TesselEngine::Transform* MaskedBallChatShowView::ChatContentTs() const {
    auto* content = _chatContentTs.Get();
    return content != nullptr ? content->transform() : nullptr;
}

} // namespace QuenFramework::Scenes::MaskedBallChat
