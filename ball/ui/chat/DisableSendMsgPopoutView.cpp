/*
 * Binds the ban popup's time text and close button from its cached prefab; either pointer may be
 * null, which the controller checks before use.
 */
#include "ball/ui/chat/DisableSendMsgPopoutView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Chat {

std::string DisableSendMsgPopoutView::PrefabPath() { return QuenGame::PathUtils::MaskedBallUI("Chitchat/DisableSendMsgPopout"); }

// PrefabPath is also the key under which the controller adds the prefab while the scene loads, so
// both sides must keep using it.
DisableSendMsgPopoutView::DisableSendMsgPopoutView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PrefabPath())) {
    TimeText = GetComponentInChild<TesselEngine::Text>("TimeText");
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
}

} // namespace QuenFramework::Scenes::MaskedBall::Chat
