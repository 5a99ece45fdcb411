// The plate over a room avatar's head ("HeadIcon" under the avatar's root): the member's coloured
// masked name as a button, the shield mark, the speaking icon and a bubble with the member's last
// chat line for 3 s. It follows the head-top bone (only its height while the avatar walks) and
// takes the camera's rotation, so it always faces the screen. Names and chat lines come from
// other users: they are escaped before they reach the rich text, so only the emojis the room
// knows become pictures. Driven by the avatar's component; main thread only.
//
//   head.Initialize(*playerBehavior);          // when the avatar's component is made
//   head.SetHeadIcon(info);                    // name, and the tap that opens the member's card
//   head.Update(transformCtrl->IsWalking());   // each frame
//   head.ChatShow("hi [smile]");               // the bubble, with the emoji's picture
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Transform.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <string>
#include <string_view>

namespace Modules::MaskedBall {

class PlayerHead final {
public:
    static constexpr const char* HeadIconPath = "HeadIcon";
    static constexpr const char* HeadNubPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Bip001 HeadNub";
    static constexpr float SpeakSeconds = 0.5f;
    static constexpr float ChatSeconds = 3.0f;
    static constexpr float MaxChatWidth = 2000.0f;
    static constexpr float HeadGap = 0.2f;  // metres between the head-top bone and the plate
    static constexpr float PortraitScale = 0.0006f;
    static constexpr float LandscapeScale = 0.0011f;

    // playerBehavior: the component on the avatar's root, which holds the plate and the bones
    // and runs the bubble's routine. Takes the main camera as it is now.
    void Initialize(TesselEngine::Behaviour& playerBehavior);
    // The per-frame step; isWalking: the avatar's movement walks it now.
    void Update(bool isWalking);
    // The member's masked name in its gender's colour; a tap posts the member's masked id.
    void SetHeadIcon(const QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo& info);
    void SetShieldIcon(bool show);
    // The speaking icon for 0.5 s from now, unless the plate is hidden.
    void PlaySpeakAnimaiton();
    // The bubble with this line for 3 s; a newer line replaces it and shows for its own 3 s.
    void ChatShow(std::string_view value);
    // The bubble's scale for the screen's orientation now.
    void UpdateChatShow();
    // Drops the owner: every later call does nothing.
    void Unload() { _playerBehavior = nullptr; }

private:
    TesselEngine::Routine ChatShowRoutine(std::string value);
    void FindSpeakingIcon();
    // The line with other users' mark-up made harmless and the emojis' keys as picture tags.
    [[nodiscard]] static std::string ChatText(std::string_view value);

    TesselEngine::Ref<TesselEngine::Transform> _mainCamTransform;
    TesselEngine::Ref<TesselEngine::Transform> _cachedTransform;
    TesselEngine::Ref<TesselEngine::Transform> _headTransform;
    TesselEngine::Ref<TesselEngine::Button> _textMeshNameBtn;
    TesselEngine::Ref<TesselEngine::Text> _textMeshName;
    TesselEngine::Ref<TesselEngine::Image> _spriteRenderer;
    TesselEngine::Ref<TesselEngine::GameObject> _shieldImage;
    TesselEngine::Ref<TesselEngine::Text> _textShow;
    TesselEngine::Ref<TesselEngine::GameObject> _chatShow;
    float _animationDuration = 0;  // seconds the speaking icon still shows
    bool _isPortrait = false;      // the orientation the bubble was last scaled for
    TesselEngine::Ref<TesselEngine::Transform> _headNubTransform;
    TesselEngine::Ref<TesselEngine::Behaviour> _playerBehavior;
    TesselEngine::Coroutine _chatShowRoutine;
};

} // namespace Modules::MaskedBall
