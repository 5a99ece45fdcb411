// The member card's screen: avatar, name, muted mark, the tool buttons, the more panel the tier
// button opens and closes, and the like countdown.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenFramework::Scenes::MaskedBall::UserData {

// Gives its controller direct access to the widgets as public members. Apart from the more panel,
// which it opens and closes itself, it holds no logic.
class MaskedBallUserDataView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // Names the prefab the constructor fetches, so it has to be added to the cache under this same
    // path first.
    static constexpr const char* Template = "BusinessCard/UserDataUI";

    // Fills the members below; one whose object or component is absent stays empty, so test Get()
    // before use.
    explicit MaskedBallUserDataView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> AvatarImage;
    TesselEngine::Ref<TesselEngine::Text> UserNameText;
    // Kept as an object, not an Image, which suits a mark that is switched on and off.
    TesselEngine::Ref<TesselEngine::GameObject> ShieldImage;
    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Button> TierButton;
    TesselEngine::Ref<TesselEngine::Button> GiftButton;
    TesselEngine::Ref<TesselEngine::Button> AddFriendButton;
    TesselEngine::Ref<TesselEngine::Button> LikeButton;
    TesselEngine::Ref<TesselEngine::Image> LikeImage;  // the like button's own picture
    TesselEngine::Ref<TesselEngine::Button> ChatButton;
    // Parent of the dislike, report and shield buttons, so hiding it hides them too.
    TesselEngine::Ref<TesselEngine::GameObject> MoreImage;
    TesselEngine::Ref<TesselEngine::Button> DislikeButton;
    TesselEngine::Ref<TesselEngine::Button> DiceDislikeBtn;
    TesselEngine::Ref<TesselEngine::Button> ReportButton;
    TesselEngine::Ref<TesselEngine::Button> ShieldButton;
    // The label inside ShieldButton, found through that button.
    TesselEngine::Ref<TesselEngine::Text> ShieldText;
    // Separate from TimerText, so each may be missing without the other.
    TesselEngine::Ref<TesselEngine::GameObject> TimerImage;
    TesselEngine::Ref<TesselEngine::Text> TimerText;
};

} // namespace QuenFramework::Scenes::MaskedBall::UserData
