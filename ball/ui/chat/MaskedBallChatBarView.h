// The chat's input bar: the text field with its send button, the emoji and action buttons, the
// microphone and speaker switches, the private-chat partner label with its exit button, and the
// forbidden button that stands in for the emoji button while the host bans the user from sending.
//
//   bar.AddMicListener([](bool closed) { ... });   // after the switch flipped and showed its image
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

#include <functional>
#include <string>
#include <string_view>

namespace QuenFramework::Scenes::MaskedBall {

class MaskedBallChatBarView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* MicOpenTexture = "mask_ball_mic_icon";
    static constexpr const char* MicClosedTexture = "mask_ball_mic_icon_sel";
    static constexpr const char* SpeakOpenTexture = "mask_ball_speak_icon";
    static constexpr const char* SpeakClosedTexture = "mask_ball_speak_icon_sel";

    [[nodiscard]] static std::string PrefabPath();

    explicit MaskedBallChatBarView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::InputField* InputMessage = nullptr;
    TesselEngine::Button* SendButton = nullptr;
    TesselEngine::Button* EmojiButton = nullptr;
    TesselEngine::Button* ActionButton = nullptr;
    TesselEngine::Button* MicButton = nullptr;
    TesselEngine::Button* SpeakerButton = nullptr;
    QuenFramework::UI::UriImage* ActionButtonMask = nullptr;
    TesselEngine::RectTransform* InputMessageRect = nullptr;
    TesselEngine::RectTransform* InputMessageBG = nullptr;
    TesselEngine::RectTransform* PrivateChat = nullptr;  // the partner label, also a button
    TesselEngine::Text* PartnerNameText = nullptr;
    TesselEngine::RectTransform* Group1 = nullptr;
    TesselEngine::RectTransform* Group2 = nullptr;
    TesselEngine::Button* exitPrivateChatBtn = nullptr;
    TesselEngine::Button* DisableSendMsg = nullptr;
    TesselEngine::Text* Placeholder = nullptr;  // the input's hint while it is empty

    [[nodiscard]] bool IsMicClose() const { return _isMicClose; }
    [[nodiscard]] bool IsSpeakClose() const { return _isSpeakClose; }
    [[nodiscard]] TesselEngine::HorizontalLayoutGroup* Group1Layout() const;
    [[nodiscard]] TesselEngine::HorizontalLayoutGroup* Group2Layout() const;
    [[nodiscard]] TesselEngine::CanvasGroup* ExitPrivateChatGroup() const;

    // A tap flips the switch, shows its image for the new state, then runs action(closed).
    void AddMicListener(std::function<void(bool)> action);
    void AddSpeakerListener(std::function<void(bool)> action);

private:
    void ShowSwitch(TesselEngine::Button* button, const char* texture) const;

    bool _isMicClose = false;
    bool _isSpeakClose = false;
};

} // namespace QuenFramework::Scenes::MaskedBall
