/*
 * Binds the chat list's prefab to typed widgets. OnSceneLoading puts the prefab in the cache and
 * has to come first, because the constructor takes it from there, looks the widgets up by name and
 * joins the scroll list to its content and viewport.
 */
#include "ball/ui/chat/MaskedBallChatShowView.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/ScrollRect.h"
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
    // The same object is looked up twice, for its Button and for the image the controller swaps
    // and blinks.
    _onOffBtnMask = GetComponentInChild<QuenFramework::UI::UriImage>("OnOffBtn");
    // The list scrolls the lines' parent inside its viewport.
    auto* panel = _worldChatPanelGo.Get();
    auto* list = panel != nullptr ? panel->GetComponent<TesselEngine::ScrollRect>() : nullptr;
    // The fields are set before this return, so a prefab without the panel or its ScrollRect still
    // gives a view whose other widgets work.
    if (list == nullptr) return;
    if (auto* content = _chatContentTs.Get()) list->SetContent(dynamic_cast<TesselEngine::RectTransform*>(content->transform()));
    if (auto* viewport = GetChild("Viewport")) list->SetViewport(dynamic_cast<TesselEngine::RectTransform*>(viewport->transform()));
}

TesselEngine::Transform* MaskedBallChatShowView::ChatContentTs() const {
    auto* content = _chatContentTs.Get();
    return content != nullptr ? content->transform() : nullptr;
}

} // namespace QuenFramework::Scenes::MaskedBallChat
