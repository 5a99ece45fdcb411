// One line of the room's chat list, drawn in the layout of its ChatType: a member's message (or a
// plain system line) with the sender's name, avatar and a bubble fitted to the text; the greet,
// elope and call-off lines with their members' names and avatars; a private line between two
// members. A 0.5 s hold on a message or private line opens a small pop-up to copy or report it.
//
//   cell->Init(sms, showTime);             // after the line object is taken or created
//   cell->AvatarBtn()->onClick().AddListener(...);   // the list opens the sender's card
#pragma once

#include "ball/world/room/SmsMessage.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextGenerator.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/UI/UIImage/RoundedImage.h"
#include "uikit/UI/UriRoundedImage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::Scenes::MaskedBallChat {

class MaskedBallChatShowCell final : public TesselEngine::Behaviour,
                                     public TesselEngine::IPointerDownHandler,
                                     public TesselEngine::IPointerUpHandler {
public:
    using SmsMessage = ::Modules::MaskedBall::SmsMessage;
    using ChatType = ::Modules::MaskedBall::ChatType;

    static constexpr float LongPressSeconds = 0.5f;
    static constexpr float MaxFittedWidth = 550;
    static constexpr float FittedPadding = 20;
    static constexpr float PopUpWideWidth = 234;
    static constexpr float PopUpNarrowWidth = 117;
    static constexpr float PopUpHeight = 74;
    static constexpr float PopUpSlideSeconds = 0.1f;
    static constexpr float OwnPopUpOffset = 100;
    static constexpr float OtherPopUpOffset = 160;

    MaskedBallChatShowCell() = default;
    // A copy looks its widgets up again under its own object when it wakes.
    MaskedBallChatShowCell(const MaskedBallChatShowCell& other) : Behaviour(other) {}

    static void Register(TesselEngine::ComponentRegistry& registry);

    // Fills the line for the message; nothing for a null message. Throws
    // ArgumentOutOfRangeException for a ChatType outside its members.
    void Init(const std::shared_ptr<SmsMessage>& smsMessage, bool isShowTime);

    [[nodiscard]] bool LongPress() const { return _longPress; }
    void SetLongPress(bool value);
    [[nodiscard]] bool IsSupportPopup() const;
    [[nodiscard]] TesselEngine::Button* AvatarBtn() const { return _avatarBtn.Get(); }
    [[nodiscard]] const std::shared_ptr<SmsMessage>& GetSmsMessage() const { return _smsMessage; }

    void OnPointerDown(TesselEngine::PointerEventData& eventData) override;
    void OnPointerUp(TesselEngine::PointerEventData& eventData) override;

    // The text a copy puts on the clipboard: the emoji codes given back as the keys typed, and the
    // marks that kept other members' text from reading as markup taken out again.
    [[nodiscard]] static std::string CopiedText(std::string_view shown);

    // The layout objects, one per ChatType member, named after it.
    std::vector<TesselEngine::Ref<TesselEngine::GameObject>> chatMessage;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitNone(const SmsMessage& sms);
    void InitSystem(const SmsMessage& sms, ChatType type);
    void InitPrivate(const SmsMessage& sms);
    void ShowReport(bool shown);
    void FitWidth(TesselEngine::Text* text, float floor);
    // Whether this frame's press lies on the pop-up, whose buttons act on the release.
    [[nodiscard]] bool PressOnPopUp() const;
    void OnCopy();
    void OnReport();

    QuenFramework::AttributedText::TextPro* MsgTxt() const { return _msgTxt.Get(); }

    TesselEngine::Ref<QuenFramework::AttributedText::TextPro> _msgTxt;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Text> _playerName;
    std::optional<TesselEngine::TextGenerator> _textGenerator;
    std::optional<TesselEngine::TextGenerationSettings> _settings;
    TesselEngine::Ref<TesselEngine::Text> _timeText;
    TesselEngine::Ref<TesselEngine::Button> _avatarBtn;
    TesselEngine::Ref<TesselEngine::GameObject> _popUp;
    TesselEngine::Ref<TesselEngine::Button> _copyBtn;
    TesselEngine::Ref<TesselEngine::Button> _reportBtn;
    TesselEngine::Ref<QuenFramework::UI::UIImage::RoundedImage> _chatBGImage;
    bool _isDown = false;
    bool _longPress = false;
    std::shared_ptr<SmsMessage> _smsMessage;
    float _time = 0;
    std::string _copySource;  // the raw text last given to the line's message text
};

} // namespace QuenFramework::Scenes::MaskedBallChat
