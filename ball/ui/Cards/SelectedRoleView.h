// The selected-role panel's screen: avatar, name, muted mark, the fading group and the buttons
// of the ways on to the member, and the like countdown.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenFramework::Scenes::MaskedBall::SelectedRole {

class SelectedRoleView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "SelectedRole/SelectedRoleUI";

    explicit SelectedRoleView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> HeadIcon;
    TesselEngine::Ref<TesselEngine::Text> PlayerName;
    TesselEngine::Ref<TesselEngine::GameObject> ShieldImage;
    TesselEngine::Ref<TesselEngine::CanvasGroup> CanceCance;
    TesselEngine::Ref<TesselEngine::Button> ApplyFriendBtn;
    TesselEngine::Ref<TesselEngine::Button> FlowerBtn;
    TesselEngine::Ref<TesselEngine::Button> InteractionBtn;
    TesselEngine::Ref<TesselEngine::Button> ElopeBtn;
    TesselEngine::Ref<QuenFramework::UI::UriImage> ElopeImage;  // the elope button's picture
    TesselEngine::Ref<TesselEngine::Button> UserInfo;
    TesselEngine::Ref<TesselEngine::Button> ChatButton;
    TesselEngine::Ref<TesselEngine::Button> DineAndWineBtn;
    TesselEngine::Ref<TesselEngine::Text> TimerText;
};

} // namespace QuenFramework::Scenes::MaskedBall::SelectedRole
