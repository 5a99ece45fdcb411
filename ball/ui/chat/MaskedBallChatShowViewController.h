// The room's chat panel, a heads-up child of the root view: the list of chat lines that slides
// in and out beside its show/hide button (which blinks for lines the user has not seen), the
// input bar with its emoji picker, private chat with one member, the microphone and speaker
// switches, and the send-forbidden state with its ban popup. At most 201 lines are shown; older
// line objects are hidden and reused.
//
//   AddChildViewController<MaskedBallChat::MaskedBallChatShowViewController>();
#pragma once

#include "ball/world/room/SmsMessage.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Routines/Routine.h"
#include "engine/Tween/Tween.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/UI/IUriImage.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Scenes::MaskedBall {
class MaskedBallChatBarView;
namespace Emoji {
class EmojiView;
}
} // namespace QuenFramework::Scenes::MaskedBall

namespace QuenFramework::Scenes::MaskedBallChat {

class MaskedBallChatShowView;

class MaskedBallChatShowViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using SmsMessage = ::Modules::MaskedBall::SmsMessage;

    static constexpr const char* ChatBtnTexture = "mask_ball_chatshowui_chatbtn";
    static constexpr const char* ChatBtnEnterTexture = "mask_ball_chatshowui_chatbtn_enter";
    static constexpr const char* ActionBtnTexture = "mask_ball_chatshowui_actionbtn";
    static constexpr const char* ActionBtnEnterTexture = "mask_ball_chatshowui_actionbtn_enter";
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float BlinkSeconds = 0.8f;
    static constexpr float LandscapeOpenGap = 120;
    static constexpr float PortraitOpenGap = 35;
    static constexpr int64_t StampGapMilliseconds = 5 * 60 * 1000;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    [[nodiscard]] MaskedBallChatShowView* ChatShowView() const { return _chatShowView; }
    [[nodiscard]] QuenFramework::Scenes::MaskedBall::MaskedBallChatBarView* ChatBarView() const { return _chatBarView; }
    [[nodiscard]] QuenFramework::Scenes::MaskedBall::Emoji::EmojiView* EmojiView() const { return _emojiView; }

    [[nodiscard]] bool IsStartFlash() const { return _isStartFlash; }
    void SetIsStartFlash(bool value);
    [[nodiscard]] bool IsSendButtonActive() const { return _isSendButtonActive; }
    void SetIsSendButtonActive(bool value);
    [[nodiscard]] bool IsPrivateChat() const { return _isPrivateChat; }
    void SetIsPrivateChat(bool value);
    void SetExitPrivateChatBtnActiveSelf(bool value);
    [[nodiscard]] int32_t PeerId() const { return _peerId; }
    [[nodiscard]] bool IsClose() const { return _isClose; }
    // The shown line objects and every line object made, oldest first.
    [[nodiscard]] const std::vector<TesselEngine::Ref<TesselEngine::GameObject>>& ShownLines() const { return _chatItemShowList; }
    [[nodiscard]] const std::vector<TesselEngine::Ref<TesselEngine::GameObject>>& AllLines() const { return _allChatItemList; }

    // The content of a line as the list draws it: a member's text escaped so that it cannot
    // carry markup of its own, then every emoji key turned into its sprite code.
    [[nodiscard]] static std::string ShownContent(const SmsMessage& sms);

    // Adds a line: an own one, or one from the room.
    void OnSendMessage(const std::shared_ptr<SmsMessage>& sms);
    void OnOtherInfo(const std::shared_ptr<SmsMessage>& sms);
    void OnMemberClick(int32_t senderID);
    void OnOffBtn(bool isOpen);
    void PrivateChat(int32_t peerId);
    void DeleteFieldValue();

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void AttachWidgetActions();
    TesselEngine::GameObject* TakeLine(bool own);
    TesselEngine::GameObject* LoadChatItem();
    void AddLine(const std::shared_ptr<SmsMessage>& sms, bool own);
    void OnClickNewMessage();
    void FunScrollRectChangeValue(float verticalPosition);
    void OnUserSendMessage();
    void ChangedValue(const std::string& value);
    void OnEmojiCellClick(int index);
    void OnShowActionPanelClick();
    void OnMicClick(bool closed);
    void OnSpeakerClick(bool closed);
    void OnDisableSendMsgStart(bool isDisable);
    void OnRefreshSceneNotify();
    void OnOwnMessageAccepted(const std::string& content, int64_t sendDT, bool isPrivate);
    void ShowTexture(QuenFramework::UI::IUriImage* image, const char* texture) const;
    [[nodiscard]] float OpenPosition() const;
    [[nodiscard]] bool NearNewest() const;

    // Lays the rectangle out two frames from now (once however often a frame asks).
    void RefreshTheLayout(TesselEngine::RectTransform* rect);
    TesselEngine::Routine RefreshTheLayoutRoutine(TesselEngine::Ref<TesselEngine::RectTransform> rect);
    TesselEngine::Routine SetScrollView();
    TesselEngine::Routine EnterPrivateChat(int32_t peerId);
    TesselEngine::Routine HideExitPrivateChat();

    MaskedBallChatShowView* _chatShowView = nullptr;                               // owned as a subview
    QuenFramework::Scenes::MaskedBall::MaskedBallChatBarView* _chatBarView = nullptr;  // owned as a subview
    QuenFramework::Scenes::MaskedBall::Emoji::EmojiView* _emojiView = nullptr;         // owned as a subview
    bool _isStartFlash = false;
    bool _isSendButtonActive = false;
    bool _isPrivateChat = false;
    int32_t _peerId = 0;
    TesselEngine::Coroutine _hideExitRoutine;
    const std::string _chatMessageItemName = "ChatMessageItem";
    int _showMaxNum = 200;
    std::vector<TesselEngine::Ref<TesselEngine::GameObject>> _allChatItemList;
    std::vector<TesselEngine::Ref<TesselEngine::GameObject>> _chatItemShowList;
    int64_t _lastTime = 0;  // wall clock (ms) when a line last showed its time
    bool _isClose = false;
    std::shared_ptr<TesselEngine::Tweening::Tween> _tweenImage;
    std::shared_ptr<TesselEngine::Tweening::Tween> _tweenImageColor;
    std::shared_ptr<TesselEngine::Tweening::Tween> _exitFade;
    std::vector<std::pair<TesselEngine::Ref<TesselEngine::RectTransform>, int64_t>> _layoutRequests;  // rectangle, frame asked
    std::shared_ptr<const char> _alive = std::make_shared<const char>();  // routines and tweens check it
};

} // namespace QuenFramework::Scenes::MaskedBallChat
