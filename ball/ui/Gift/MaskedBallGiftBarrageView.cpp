/*
 * Binds the gift banner's prefab to its three pictures and exposes the root's rect transform,
 * which the controller slides in and out.
 */
#include "ball/ui/Gift/MaskedBallGiftBarrageView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

std::string MaskedBallGiftBarrageView::Path() { return QuenGame::PathUtils::MaskedBallUI("Action/GiftBarrageUI"); }

MaskedBallGiftBarrageView::MaskedBallGiftBarrageView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    SenderImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("SenderImage");
    RecverImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("RecvImage");
    FlowerImage = GetComponentInChild<QuenFramework::UI::UriImage>("FlowerImage");
}

TesselEngine::RectTransform* MaskedBallGiftBarrageView::Banner() const {
    // Looked up on each call and null when the root is missing, so callers must check it before
    // moving the banner.
    auto* root = GameObject();
    return root != nullptr ? root->GetComponent<TesselEngine::RectTransform>() : nullptr;
}

} // namespace QuenFramework::Scenes::MaskedBall::Gift
