/*
 * Builds the panel's screen from its cached prefab and binds the parts by child name, so the
 * strings here must match the names in the prefab. The controller tests each part for null before
 * using it.
 */
#include "ball/ui/Cards/SelectedRoleView.h"

#include "ball/ui/Cards/CardParts.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::SelectedRole {

SelectedRoleView::SelectedRoleView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    HeadIcon = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("HeadIcon");
    PlayerName = GetComponentInChild<TesselEngine::Text>("PlayerName");
    ShieldImage = GetChild("ShieldImage");
    CanceCance = Cards::PartAt<TesselEngine::CanvasGroup>(GameObject(), "CanceCance");
    ApplyFriendBtn = GetComponentInChild<TesselEngine::Button>("ApplyFriendBtn");
    FlowerBtn = GetComponentInChild<TesselEngine::Button>("FlowerBtn");
    InteractionBtn = GetComponentInChild<TesselEngine::Button>("InteractionBtn");
    ElopeBtn = GetComponentInChild<TesselEngine::Button>("ElopeBtn");
    // Same child name as the line above: button and picture are two components looked up under one
    // name, so renaming it affects both.
    ElopeImage = GetComponentInChild<QuenFramework::UI::UriImage>("ElopeBtn");
    UserInfo = GetComponentInChild<TesselEngine::Button>("UserInfo");
    ChatButton = GetComponentInChild<TesselEngine::Button>("ChatButton");
    DineAndWineBtn = GetComponentInChild<TesselEngine::Button>("DineAndWineBtn");
    TimerText = GetComponentInChild<TesselEngine::Text>("TimerText");
    // The group starts fully transparent because the controller's OnCreate fades it in to 1.
    if (auto* group = CanceCance.Get()) group->SetAlpha(0);
}

} // namespace QuenFramework::Scenes::MaskedBall::SelectedRole
