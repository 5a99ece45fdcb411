/*
 * Runs the room's chat: it builds the list, the input bar and the emoji panel, then reacts to
 * their widgets and to bus events. A typed text goes to MaskedBallSmsManager, and its line is
 * added when the matching event comes back. Own and received messages both end in AddLine, which
 * prepares the text, reuses or loads a line and chooses between scrolling, opening the panel and
 * blinking its button. _isClose, _isStartFlash and _chatItemShowList steer that choice. OnDestroy
 * drops _alive, which tween endings and the coroutines that use members after a wait test first.
 */
#include "ball/ui/chat/MaskedBallChatShowViewController.h"

#include "ball/ui/Cards/MemberCardOpener.h"
#include "ball/ui/action/ActionOpenParam.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/chat/DisableSendMsgPopoutViewController.h"
#include "ball/ui/chat/EmojiCell.h"
#include "ball/ui/chat/EmojiView.h"
#include "ball/ui/chat/MaskedBallChatBarView.h"
#include "ball/ui/chat/MaskedBallChatShowCell.h"
#include "ball/ui/chat/MaskedBallChatShowView.h"
#include "ball/world/config/EmojiManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerHead.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Time/Clock.h"
#include "engine/Time/Time.h"
#include "engine/Tween/UITweens.h"
#include "engine/UI/InputField.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/ScrollRect.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/TextUtils.h"
#include "uikit/adapt/RectTransformAdapt.h"

#include <algorithm>

namespace QuenFramework::Scenes::MaskedBallChat {

namespace {

using ::Modules::MaskedBall::EmojiManager;
using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::MaskedBallSmsManager;
using ::Modules::MaskedBall::PlayerController;
using QuenFramework::Scenes::MaskedBall::MaskedBallChatBarView;
using QuenFramework::Utils::TextUtils;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using SmsInfo = MaskedBallSmsManager::MaskedBallSmsInfo;
using ForbidInfo = MaskedBallSmsManager::MaskedBallSmsForbidInfo;
using LeaveInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberLeaveInfo;

constexpr int32_t MaskedBallUIBundle = 1000004;
constexpr TesselEngine::Color BlinkColor{1, 0.8196079f, 0.3254902f, 1};
constexpr TesselEngine::Color RestColor{1, 1, 1, 1};
constexpr std::string_view EscapeMark = "\xE2\x80\x8B";  // what TextUtils::EscapeRichText puts after '<' and '['
constexpr float ExitFadeSeconds = 0.3f;
constexpr float ExitShownSeconds = 2;

int64_t NowMilliseconds() { return TesselEngine::Clock::UtcNowMilliseconds(); }

int32_t MasterID() {
    auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// A result that is not null also has an Info() that is not null, so callers dereference it without
// a second test.
PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member)) return nullptr;
    return member != nullptr && member->Info() != nullptr ? member : nullptr;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text, so what was put in is not matched again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// A member's text with every '<' and '[' followed by exactly one escape mark: text that the
// room already escaped on its way in gets no second mark, so a copy gives back what was typed.
std::string EscapeMemberText(const std::string& text) {
    // Writing M for the mark, "[a" becomes "[Ma". Text that came in as "[Ma" first becomes "[MMa"
    // and is then cut back to "[Ma".
    std::string escaped = TextUtils::EscapeRichText(text);
    const std::string doubled = std::string(EscapeMark) + std::string(EscapeMark);
    for (const char* opener : {"<", "["}) ReplaceAll(escaped, std::string(opener) + doubled, std::string(opener) + std::string(EscapeMark));
    return escaped;
}

// Start bytes of the UTF-8 code points of text.
std::vector<size_t> CodePointStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point and are passed over. The bytes 61 C3 A9
        // ("aé") give the starts 0 and 1, so DeleteFieldValue removes the é as a whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

void SetShown(TesselEngine::Component* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

TesselEngine::RectTransform* RectOf(TesselEngine::GameObject* object) {
    return object != nullptr ? dynamic_cast<TesselEngine::RectTransform*>(object->transform()) : nullptr;
}

TesselEngine::ScrollRect* ListOf(MaskedBallChatShowView* view) {
    auto* panel = view != nullptr ? view->WorldChatPanelGo() : nullptr;
    return panel != nullptr ? panel->GetComponent<TesselEngine::ScrollRect>() : nullptr;
}

} // namespace

// Has to run before OnCreate, whose three views are built from the prefabs cached here. The
// InputField check allows for the type being registered already.
void MaskedBallChatShowViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    MaskedBallChatShowCell::Register(registry);
    QuenFramework::Scenes::MaskedBall::Emoji::EmojiCell::Register(registry);
    // The bar's text field; the engine's own table may come to read it too.
    if (!registry.IsRegistered("InputField")) registry.Register<TesselEngine::InputField>("InputField");
    MaskedBallChatShowView::OnSceneLoading(controller);
    controller.GameObjectCache().TryAddUIPrefab(MaskedBallChatBarView::PrefabPath());
    controller.GameObjectCache().TryAddUIPrefab(QuenFramework::Scenes::MaskedBall::Emoji::EmojiView::PrefabPath());
}

void MaskedBallChatShowViewController::OnCreate(const std::any&) {
    auto list = std::make_unique<MaskedBallChatShowView>(*GameObjectCache());
    // The raw pointer is taken before the move empties the unique_ptr; the view then belongs to
    // AddSubview. The bar and the emoji panel follow the same order.
    _chatShowView = list.get();
    AddSubview(std::move(list), nullptr);
    auto bar = std::make_unique<MaskedBallChatBarView>(*GameObjectCache());
    _chatBarView = bar.get();
    AddSubview(std::move(bar), nullptr);
    auto emoji = std::make_unique<QuenFramework::Scenes::MaskedBall::Emoji::EmojiView>(*GameObjectCache());
    _emojiView = emoji.get();
    AddSubview(std::move(emoji), nullptr);
    _emojiView->AddTouchEmptyCloseListener([this] { _emojiView->SetVisibility(false); });

    if (auto* emojis = _emojiView->ScrollView) {
        std::vector<std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>> records;
        // The records keep the order of GetEmojis(), because OnEmojiCellClick uses the tapped
        // cell's index on that list.
        for (const auto& info : EmojiManager::Get().GetEmojis()) records.push_back(std::make_shared<EmojiManager::EmojiInfo>(info));
        emojis->ResetList(records, 0);
    }
    _emojiView->SetVisibility(false);
    if (_emojiView->DeleteBtn != nullptr) _emojiView->DeleteBtn->onClick().AddListener([this] { DeleteFieldValue(); });
    if (_chatBarView->exitPrivateChatBtn != nullptr) _chatBarView->exitPrivateChatBtn->onClick().AddListener([this] { SetIsPrivateChat(false); });
    if (auto* label = _chatBarView->PrivateChat; label != nullptr) {
        if (auto* button = label->GetComponent<TesselEngine::Button>()) button->onClick().AddListener([this] { SetExitPrivateChatBtnActiveSelf(true); });
    }

    _allChatItemList.clear();
    _chatItemShowList.clear();
    // Six minutes, or 360000 ms, in the past: if StampGapMilliseconds is below that, the first
    // line shows its time.
    _lastTime = NowMilliseconds() - 6 * 60 * 1000;
    AttachWidgetActions();

    // Each id registered here has its case in HandleEventMessage, so a new event has to be added
    // in both places.
    for (int32_t id : {Events::OnSendMessage, Events::OnSendMaskedBallSingleSms, Events::OnRecvMessage, Events::OnSendPrivateChatMessage,
                       Events::OnRefreshSceneNotify, Events::OnClickRecvMessage, Events::OnClickPrivateChat, Events::OnClick3DName,
                       Events::OnMemberMaskedBallLeave, Events::OnMemberMaskedBallListenList, Events::OnAndriodMediaAuthorizedPermission,
                       Events::OnMaskedBallSmsForbidNotify}) {
        RegisterEventMessage(id);
    }

    if (auto* panel = _chatShowView->WorldChatPanelGo()) {
        if (auto* adapt = panel->GetComponent<ScreenAdapt::RectTransformAdapt>()) {
            // When the orientation changes, a closed panel is put back at x = 0 with its y kept;
            // an open one is not moved here.
            const auto closedAtEdge = [this] {
                auto* rect = RectOf(_chatShowView->WorldChatPanelGo());
                if (!_isClose || rect == nullptr) return;
                rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
            };
            adapt->onLandscapeAction = closedAtEdge;
            adapt->onPortraitAction = closedAtEdge;
        }
    }
}

void MaskedBallChatShowViewController::AttachWidgetActions() {
    auto& bar = *_chatBarView;
    // Passing _isClose makes the button a toggle: a closed panel is asked to open and an open one
    // to close.
    if (auto* button = _chatShowView->OnOffBtn()) button->onClick().AddListener([this] { OnOffBtn(_isClose); });
    if (bar.SendButton != nullptr) bar.SendButton->onClick().AddListener([this] { OnUserSendMessage(); });
    if (auto* emojis = _emojiView->ScrollView) {
        emojis->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell*, int index) { OnEmojiCellClick(index); });
    }
    if (bar.EmojiButton != nullptr) bar.EmojiButton->onClick().AddListener([this] { _emojiView->SetVisibility(!_emojiView->Visibility()); });
    if (bar.InputMessage != nullptr) bar.InputMessage->onValueChanged().AddListener([this](const std::string& value) { ChangedValue(value); });
    if (bar.ActionButton != nullptr) bar.ActionButton->onClick().AddListener([this] { OnShowActionPanelClick(); });
    if (auto* list = ListOf(_chatShowView)) {
        list->onValueChanged().AddListener([this](TesselEngine::Vector2 position) { FunScrollRectChangeValue(position.y); });
    }
    bar.AddSpeakerListener([this](bool closed) { OnSpeakerClick(closed); });
    bar.AddMicListener([this](bool closed) { OnMicClick(closed); });
    if (bar.DisableSendMsg != nullptr) {
        bar.DisableSendMsg->onClick().AddListener([this] { Popup<QuenFramework::Scenes::MaskedBall::Chat::DisableSendMsgPopoutViewController>(); });
    }
}

void MaskedBallChatShowViewController::OnDestroy() {
    // Once _alive is dropped, the weak_ptr copies taken from it expire, so a callback or coroutine
    // that tests one returns before it uses the controller or its views.
    _alive.reset();
    for (auto* tween : {&_tweenImage, &_tweenImageColor, &_exitFade}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

// The pointer form of any_cast gives null for a payload of another type, so such an event is
// ignored instead of throwing. The poster must therefore use exactly the type named in the case,
// for example a std::string and not a const char* for OnSendMessage.
void MaskedBallChatShowViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    switch (message.Type) {
    case Events::OnSendMessage:
        // This event carries only the text, so the current time is used, cut from milliseconds to
        // seconds.
        if (const auto* text = std::any_cast<std::string>(&message.Data)) OnOwnMessageAccepted(*text, NowMilliseconds() / 1000, false);
        return;
    case Events::OnSendMaskedBallSingleSms:
        if (const auto* info = std::any_cast<SmsInfo>(&message.Data)) OnOwnMessageAccepted(info->Content.value_or(std::string()), info->SendDT, true);
        return;
    case Events::OnRecvMessage:
        if (const auto* sms = std::any_cast<SmsMessage>(&message.Data)) {
            OnOtherInfo(std::make_shared<SmsMessage>(*sms));
            // Sender 0 is a system line, which has no player to show a bubble over.
            if (auto* sender = sms->SenderID != 0 ? MemberOf(sms->SenderID) : nullptr) {
                // The bubble turns emoji keys into pictures and escapes the rest itself.
                if (auto* head = sender->PlayerHead()) head->ChatShow(sms->Content);
            }
        }
        return;
    case Events::OnSendPrivateChatMessage:
        if (const auto* sms = std::any_cast<SmsMessage>(&message.Data); sms != nullptr && sms->SenderID != 0) OnOtherInfo(std::make_shared<SmsMessage>(*sms));
        return;
    case Events::OnRefreshSceneNotify: OnRefreshSceneNotify(); return;
    case Events::OnClickRecvMessage:
        if (const auto* id = std::any_cast<int32_t>(&message.Data)) {
            if (auto* member = MemberOf(*id)) QuenFramework::Scenes::MaskedBall::MemberCards::OpenMemberCard(*this, member->Info());
        }
        return;
    case Events::OnClickPrivateChat:
        if (const auto* id = std::any_cast<int32_t>(&message.Data)) PrivateChat(*id);
        return;
    case Events::OnClick3DName:
        if (const auto* id = std::any_cast<int32_t>(&message.Data)) OnMemberClick(*id);
        return;
    case Events::OnMemberMaskedBallLeave:
        // Only the partner's leaving ends the private chat; other members' leaving does not
        // concern the bar.
        if (const auto* info = std::any_cast<LeaveInfo>(&message.Data); info != nullptr && info->MaskedID == _peerId) SetIsPrivateChat(false);
        return;
    case Events::OnMemberMaskedBallListenList: {
        const bool anyone = MaskedBallManager::Get().ListenMemberCount() > 0;
        SetShown(_chatBarView->MicButton, anyone);
        SetShown(_chatBarView->SpeakerButton, anyone);
        return;
    }
    case Events::OnAndriodMediaAuthorizedPermission:
        // Sends both switch states to the native side again, so that it matches what the bar
        // shows.
        QuenFramework::API::ToNative::UserOpToNative::PausePlay(_chatBarView->IsSpeakClose());
        QuenFramework::API::ToNative::UserOpToNative::PauseMic(_chatBarView->IsMicClose());
        return;
    case Events::OnMaskedBallSmsForbidNotify:
        // A remaining time of 0 lifts the ban; any other value starts it.
        if (const auto* info = std::any_cast<ForbidInfo>(&message.Data)) OnDisableSendMsgStart(info->LeftForbidDur != 0);
        return;
    default: return;
    }
}

// Builds the user's own line from the text and adds it. A private message also gets its type and
// partner, and shows no bubble over the player's head, as a room message does. The name and gender
// come from the user's own player, so without one in the room nothing is added.
void MaskedBallChatShowViewController::OnOwnMessageAccepted(const std::string& content, int64_t sendDT, bool isPrivate) {
    auto* own = MemberOf(MasterID());
    if (own == nullptr) return;
    auto sms = std::make_shared<SmsMessage>(MaskedBallSmsManager::BuildUserMessage(MasterID(), content, sendDT, *own->Info()));
    if (isPrivate) {
        sms->ChatType = ::Modules::MaskedBall::ChatType::PrivateChat;
        sms->PeerID = _peerId;
    }
    OnSendMessage(sms);
    if (!isPrivate) {
        if (auto* head = own->PlayerHead()) head->ChatShow(content);
    }
}

std::string MaskedBallChatShowViewController::ShownContent(const SmsMessage& sms) {
    // System lines carry the room's own markup; only what members typed is escaped.
    const bool typed = sms.SenderID != 0;
    std::string content = typed ? EscapeMemberText(sms.Content) : sms.Content;
    for (const auto& emoji : EmojiManager::Get().GetEmojis()) {
        // A member's text is already escaped here, so the key is escaped alike to match: writing M
        // for the mark, a key "[x]" stands in the text as "[Mx]". The picture code goes in after
        // the escape and keeps a bare '[', which sets it apart from brackets a member typed.
        ReplaceAll(content, typed ? TextUtils::EscapeRichText(emoji.Name) : emoji.Name, "[" + emoji.Image + "]");
    }
    return content;
}

void MaskedBallChatShowViewController::OnSendMessage(const std::shared_ptr<SmsMessage>& sms) {
    if (sms) AddLine(sms, true);
}

// Drops a message without content, which OnSendMessage does not do for the user's own lines.
void MaskedBallChatShowViewController::OnOtherInfo(const std::shared_ptr<SmsMessage>& sms) {
    if (!sms || sms->Content.empty()) return;
    AddLine(sms, false);
}

TesselEngine::GameObject* MaskedBallChatShowViewController::LoadChatItem() {
    const auto bundle = _chatShowView->GetAssetBundle(MaskedBallUIBundle);
    const auto* original = bundle != nullptr ? bundle->LoadGameObject(QuenGame::PathUtils::MaskedBallUI("Chitchat/ChatMessageItem")) : nullptr;
    if (original == nullptr) return nullptr;
    return TesselEngine::Object::Instantiate(*original);
}

// Gets the line object for one new message. Up to _showMaxNum shown lines, the user's own message
// reuses a hidden line if there is one, and otherwise a new one is loaded; above that, the oldest
// lines are recycled. A reused line is taken out of _allChatItemList, because AddLine appends it
// again at the end. The result is null if a needed prefab cannot be loaded.
TesselEngine::GameObject* MaskedBallChatShowViewController::TakeLine(bool own) {
    auto* content = RectOf(_chatShowView->ChatContentTs() != nullptr ? _chatShowView->ChatContentTs()->gameObject() : nullptr);
    if (static_cast<int>(_chatItemShowList.size()) > _showMaxNum) {
        // _allChatItemList also keeps the lines a refresh has hidden, so it is at least as long as
        // the shown list. If _showMaxNum were 50, with 51 lines shown and 60 in all, stale would
        // be 10: the ten oldest are hidden and the first with the item name is reused.
        const size_t stale = _allChatItemList.size() - static_cast<size_t>(_showMaxNum);
        TesselEngine::GameObject* taken = nullptr;
        size_t takenAt = 0;
        for (size_t i = 0; i < stale; ++i) {
            auto* line = _allChatItemList[i].Get();
            if (line == nullptr) continue;
            line->SetActive(false);
            if (taken == nullptr && line->name() == _chatMessageItemName) {
                taken = line;
                takenAt = i;
            }
        }
        if (taken != nullptr) {
            _allChatItemList.erase(_allChatItemList.begin() + static_cast<std::ptrdiff_t>(takenAt));
        } else {
            taken = LoadChatItem();
            RefreshTheLayout(content);
        }
        // One entry goes for the one AddLine is about to append, so the number of shown lines
        // stays level.
        _chatItemShowList.erase(_chatItemShowList.begin());
        if (taken != nullptr) taken->SetActive(false);
        return taken;
    }
    TesselEngine::GameObject* taken = nullptr;
    if (own) {
        // Finds lines such as those a scene refresh has hidden. The Ref is tested first, because
        // an object that is gone cannot be asked for its state.
        const auto hidden = std::find_if(_allChatItemList.begin(), _allChatItemList.end(), [](const auto& line) { return line && !line->activeSelf(); });
        if (hidden != _allChatItemList.end()) {
            taken = hidden->Get();
            taken->SetActive(true);
            taken->transform()->SetAsLastSibling();
            _allChatItemList.erase(hidden);
        }
    }
    if (taken == nullptr) taken = LoadChatItem();
    RefreshTheLayout(content);
    return taken;
}

void MaskedBallChatShowViewController::AddLine(const std::shared_ptr<SmsMessage>& sms, bool own) {
    // The shown content goes into a copy, so the message passed in keeps its raw text.
    auto shown = std::make_shared<SmsMessage>(*sms);
    shown->Content = ShownContent(*sms);
    auto* line = TakeLine(own);
    auto* cell = line != nullptr ? line->GetComponent<MaskedBallChatShowCell>() : nullptr;
    auto* contentTs = _chatShowView->ChatContentTs();
    if (cell == nullptr || contentTs == nullptr) return;

    const int64_t now = NowMilliseconds();
    // _lastTime moves only when a time is shown, so the gap counts from the last stamped line, not
    // from the last message. Were the gap five minutes, lines at 0, 3 and 6 minutes would show the
    // time at 0 and 6.
    const bool isShowTime = now - StampGapMilliseconds > _lastTime;
    if (isShowTime) _lastTime = now;
    cell->Init(shown, isShowTime);

    line->SetName(_chatMessageItemName);
    line->transform()->SetParent(contentTs, true);
    // Scale and position are relative to the parent, so they are set after the line has moved
    // under the list.
    line->transform()->SetLocalScale({1, 1, 1});
    line->transform()->SetLocalPosition({0, 0, 0});
    line->transform()->SetAsLastSibling();
    line->SetActive(true);
    RefreshTheLayout(dynamic_cast<TesselEngine::RectTransform*>(contentTs));

    _chatItemShowList.emplace_back(line);
    _allChatItemList.emplace_back(line);

    if (auto* avatar = cell->AvatarBtn()) {
        const TesselEngine::Ref<MaskedBallChatShowCell> target(cell);
        // A reused line still has the action of its last use, which is removed first. The new one
        // reads the sender from the cell at the moment of the tap, so it opens the card of the
        // member shown then.
        avatar->onClick().RemoveAllListeners();
        avatar->onClick().AddListener([this, target] {
            if (auto* tapped = target.Get(); tapped != nullptr && tapped->GetSmsMessage()) OnMemberClick(tapped->GetSmsMessage()->SenderID);
        });
    }

    if (own) {
        // Only one of these two calls has an effect. With the panel open, the first scrolls to the
        // new line; with it closed, the first returns at once and OnOffBtn opens the panel, which
        // scrolls when its slide ends.
        OnClickNewMessage();
        if (_isClose) OnOffBtn(true);
        return;
    }
    auto* list = ListOf(_chatShowView);
    // Near the newest line, the list follows it. Further up and at rest, the panel is opened, or
    // slid to where it already is, and scrolls down when the slide ends. A list still in motion is
    // left alone and only the button blinks.
    if (NearNewest()) {
        if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(SetScrollView());
    } else if (list == nullptr || (list->velocity().x == 0 && list->velocity().y == 0)) {
        OnOffBtn(true);
    } else {
        SetIsStartFlash(true);
    }
    // OnOffBtn(true) clears _isClose at once, so this concerns a panel that stayed closed: its
    // button blinks for the unseen line.
    if (_isClose) SetIsStartFlash(true);
}

// Position 0 is the bottom, where the newest line is, and 2 / count is roughly the share of two
// lines. With 20 lines the limit is 0.1; with one or two it is at least 1, the top of the list.
// AddLine asks after appending, so the new line is counted.
bool MaskedBallChatShowViewController::NearNewest() const {
    auto* list = ListOf(_chatShowView);
    if (list == nullptr || _chatItemShowList.empty()) return true;
    return list->verticalNormalizedPosition() <= 2.0f / static_cast<float>(_chatItemShowList.size());
}

void MaskedBallChatShowViewController::OnMemberClick(int32_t senderID) {
    // System lines have sender 0 and therefore no card to open.
    if (senderID == 0) return;
    if (auto* member = MemberOf(senderID)) QuenFramework::Scenes::MaskedBall::MemberCards::OpenMemberCard(*this, member->Info());
}

// The x an open panel slides to; the closed place is 0. A panel 600 wide goes to 600 plus the gap
// for the orientation, and without an adapt component the landscape gap is used.
float MaskedBallChatShowViewController::OpenPosition() const {
    auto* panel = _chatShowView->WorldChatPanelGo();
    auto* rect = RectOf(panel);
    if (rect == nullptr) return 0;
    auto* adapt = panel->GetComponent<ScreenAdapt::RectTransformAdapt>();
    const bool landscape = adapt != nullptr ? adapt->IsLandscape() : true;
    return rect->rect().width + (landscape ? LandscapeOpenGap : PortraitOpenGap);
}

void MaskedBallChatShowViewController::ShowTexture(QuenFramework::UI::IUriImage* image, const char* texture) const {
    auto* loader = App::Current().UIImageLoader();
    if (image == nullptr || loader == nullptr) return;
    loader->DisplaySprite(ViewControllerBehaviour(), image, QuenGame::PathUtils::MaskedBallTexture(texture), nullptr);
}

void MaskedBallChatShowViewController::OnOffBtn(bool isOpen) {
    auto* rect = RectOf(_chatShowView->WorldChatPanelGo());
    if (rect == nullptr) return;
    const std::weak_ptr<const char> alive(_alive);
    // A tap to close while the button blinks shows the newest line and ends the blinking instead.
    // The panel stays open, and the next tap closes it.
    if (_isStartFlash && !isOpen) {
        OnClickNewMessage();
        return;
    }
    // The former slide is stopped first, so that two tweens do not write the panel's x at the same
    // time.
    if (_tweenImage) _tweenImage->Kill();
    auto tween = TesselEngine::Tweening::DOAnchorPosX(*rect, isOpen ? OpenPosition() : 0, SlideSeconds);
    // Blinking, the slide keeps the package's own easing.
    if (!_isStartFlash) tween->SetEase(TesselEngine::Tweening::Ease::Linear);
    tween->OnComplete([this, alive, isOpen] {
        if (alive.expired()) return;
        ShowTexture(_chatShowView->OnOffBtnMask(), isOpen ? ChatBtnEnterTexture : ChatBtnTexture);
        // After opening, this scrolls to the newest line; after closing, it returns at once
        // because _isClose is set.
        OnClickNewMessage();
    });
    _tweenImage = tween;
    // Set as the slide starts, not when it ends, so a message or tap during the slide already acts
    // on the new state.
    _isClose = !isOpen;
}

void MaskedBallChatShowViewController::OnClickNewMessage() {
    if (_isClose) return;
    SetIsStartFlash(false);
    if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(SetScrollView());
}

// A call first ends the running blink and puts the rest colour back, so the button is not left
// half tinted and two blinks do not run together. The flag is kept even without an image, because
// OnOffBtn decides by it.
void MaskedBallChatShowViewController::SetIsStartFlash(bool value) {
    if (_tweenImageColor) _tweenImageColor->Kill();
    _tweenImageColor.reset();
    auto* mask = _chatShowView->OnOffBtnMask();
    if (mask != nullptr) mask->SetColor(RestColor);
    if (value && mask != nullptr) {
        auto blink = TesselEngine::Tweening::DOColor(*mask, BlinkColor, BlinkSeconds);
        // With -1 the blink repeats until it is killed, by the next call here or by OnDestroy.
        blink->SetLoops(-1, TesselEngine::Tweening::LoopType::Restart);
        _tweenImageColor = blink;
    }
    _isStartFlash = value;
}

// Uses the limit of NearNewest, so scrolling down to about the last two lines ends the blinking. A
// closed panel goes on blinking, since its lines are out of view.
void MaskedBallChatShowViewController::FunScrollRectChangeValue(float verticalPosition) {
    if (_chatItemShowList.empty() || _isClose) return;
    if (verticalPosition <= 2.0f / static_cast<float>(_chatItemShowList.size())) SetIsStartFlash(false);
}

// Asks for a rebuild of the rect two frames later. Several calls for one rect in the same frame,
// as from TakeLine and then AddLine, start a single coroutine: entries of other frames or lost
// objects are dropped first, and the rest are searched for the rect.
void MaskedBallChatShowViewController::RefreshTheLayout(TesselEngine::RectTransform* rect) {
    auto* host = ViewControllerBehaviour();
    if (rect == nullptr || host == nullptr) return;
    const int64_t frame = TesselEngine::Time::frameCount();
    std::erase_if(_layoutRequests, [frame](const auto& request) { return !request.first || request.second != frame; });
    const bool asked = std::any_of(_layoutRequests.begin(), _layoutRequests.end(), [rect](const auto& request) { return request.first.Get() == rect; });
    if (asked) return;
    _layoutRequests.emplace_back(TesselEngine::Ref<TesselEngine::RectTransform>(rect), frame);
    host->StartCoroutine(RefreshTheLayoutRoutine(TesselEngine::Ref<TesselEngine::RectTransform>(rect)));
}

// After its waits it uses nothing but its own Ref, which it tests, so it needs no check of _alive.
TesselEngine::Routine MaskedBallChatShowViewController::RefreshTheLayoutRoutine(TesselEngine::Ref<TesselEngine::RectTransform> rect) {
    co_await TesselEngine::NextFrame();
    co_await TesselEngine::NextFrame();
    if (auto* target = rect.Get()) TesselEngine::LayoutRebuilder::ForceRebuildLayoutImmediate(*target);
}

TesselEngine::Routine MaskedBallChatShowViewController::SetScrollView() {
    const std::weak_ptr<const char> alive(_alive);
    co_await TesselEngine::NextFrame();
    if (alive.expired()) co_return;
    // Position 0 is the bottom of the list, where the newest line stands.
    if (auto* list = ListOf(_chatShowView)) list->SetVerticalNormalizedPosition(0);
}

// Fills and shows the partner label at once, because EnterPrivateChat rebuilds its layout; the
// mode itself changes two frames later. The name is escaped before it is coloured, so it cannot
// add markup, and a full-width colon follows it. A member who is not in the room changes nothing.
void MaskedBallChatShowViewController::PrivateChat(int32_t peerId) {
    auto* member = MemberOf(peerId);
    if (member == nullptr) return;
    const auto& info = *member->Info();
    if (_chatBarView->PartnerNameText != nullptr) {
        _chatBarView->PartnerNameText->SetText(TextUtils::SetNameColor(info.Gender, TextUtils::EscapeRichText(info.GetName())) + "\xEF\xBC\x9A");
    }
    if (auto* label = _chatBarView->PrivateChat) label->gameObject()->SetActive(true);
    if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(EnterPrivateChat(peerId));
}

TesselEngine::Routine MaskedBallChatShowViewController::EnterPrivateChat(int32_t peerId) {
    const std::weak_ptr<const char> alive(_alive);
    if (auto* label = _chatBarView->PrivateChat) TesselEngine::LayoutRebuilder::ForceRebuildLayoutImmediate(*label);
    co_await TesselEngine::NextFrame();
    co_await TesselEngine::NextFrame();
    if (alive.expired()) co_return;
    // The partner is set just before the mode, with no wait between them, so OnUserSendMessage
    // finds the two matching.
    _peerId = peerId;
    SetIsPrivateChat(true);
}

// Serves both to enter and to leave private chat. While the partner label is shown, the left
// padding of Group1 halves from 48 to 24. The exit button is hidden either way and appears only on
// a tap on the label.
void MaskedBallChatShowViewController::SetIsPrivateChat(bool value) {
    if (auto* label = _chatBarView->PrivateChat) label->gameObject()->SetActive(value);
    if (auto* group = _chatBarView->Group1Layout()) {
        auto padding = group->padding();
        padding.left = value ? 24 : 48;
        group->SetPadding(padding);
    }
    RefreshTheLayout(_chatBarView->Group1);
    SetExitPrivateChatBtnActiveSelf(false);
    _isPrivateChat = value;
}

// Fades the exit button in for a short time, or out. After a tap it fades in over 0.3 s, starts to
// fade out at 2 s and is switched off at about 2.3 s. The null test of the button must stay ahead
// of fadeOutAndHide, which uses that pointer untested.
void MaskedBallChatShowViewController::SetExitPrivateChatBtnActiveSelf(bool value) {
    auto* button = _chatBarView->exitPrivateChatBtn;
    auto* group = _chatBarView->ExitPrivateChatGroup();
    if (button == nullptr) return;
    const std::weak_ptr<const char> alive(_alive);
    const auto fadeOutAndHide = [this, alive] {
        auto* fading = _chatBarView->ExitPrivateChatGroup();
        if (_exitFade) _exitFade->Kill();
        // Without a group there is nothing to fade, so the button is switched off at once.
        if (fading == nullptr) {
            _chatBarView->exitPrivateChatBtn->gameObject()->SetActive(false);
            return;
        }
        auto fade = TesselEngine::Tweening::DOFade(*fading, 0, ExitFadeSeconds);
        fade->OnComplete([this, alive] {
            if (!alive.expired()) _chatBarView->exitPrivateChatBtn->gameObject()->SetActive(false);
        });
        _exitFade = fade;
    };
    if (!value) {
        fadeOutAndHide();
        return;
    }
    auto* host = ViewControllerBehaviour();
    // Stops the countdown of an earlier tap. Otherwise, after taps at 0 and 1.5 s, the first
    // countdown would hide the button at 2 s instead of 3.5 s.
    if (host != nullptr && _hideExitRoutine.IsValid()) host->StopCoroutine(_hideExitRoutine);
    button->gameObject()->SetActive(true);
    if (_exitFade) _exitFade->Kill();
    if (group != nullptr) _exitFade = TesselEngine::Tweening::DOFade(*group, 1, ExitFadeSeconds);
    if (host != nullptr) _hideExitRoutine = host->StartCoroutine(HideExitPrivateChat());
}

TesselEngine::Routine MaskedBallChatShowViewController::HideExitPrivateChat() {
    const std::weak_ptr<const char> alive(_alive);
    co_await TesselEngine::WaitForSeconds(ExitShownSeconds);
    if (alive.expired()) co_return;
    SetExitPrivateChatBtnActiveSelf(false);
}

// Sends the field's text to the partner or to the room. No line is added here; it appears when
// OnSendMessage or OnSendMaskedBallSingleSms arrives. If the user's own player is not found, the
// text stays in the field.
void MaskedBallChatShowViewController::OnUserSendMessage() {
    auto* input = _chatBarView->InputMessage;
    if (input == nullptr || MemberOf(MasterID()) == nullptr || input->text().empty()) return;
    // Copied, because the next line changes the field's text.
    const std::string text = input->text();
    input->SetText("");
    auto& chat = MaskedBallSmsManager::Get();
    if (_isPrivateChat) {
        SmsInfo info;
        info.SenderID = MasterID();
        info.Content = text;
        info.PeerID = _peerId;
        info.SendDT = static_cast<int32_t>(NowMilliseconds() / 1000);
        chat.SendMaskedBallSingleSms(info);
        return;
    }
    chat.SendMaskedBallSms(text);
}

void MaskedBallChatShowViewController::ChangedValue(const std::string& value) {
    // Setting the same text again changes nothing and raises no change.
    if (auto* input = _chatBarView->InputMessage) input->SetText(value);
    SetIsSendButtonActive(!value.empty());
}

void MaskedBallChatShowViewController::SetIsSendButtonActive(bool value) {
    // Called on each change of the text, so a call with the same state stops here and asks for no
    // layout work.
    if (value == _isSendButtonActive) return;
    SetShown(_chatBarView->SendButton, value);
    if (auto* group = _chatBarView->Group2Layout()) {
        auto padding = group->padding();
        padding.right = value ? 12 : 0;
        group->SetPadding(padding);
    }
    // Group1 gives up 160 units, from 560 to 400, while the send button is shown. The rebuilds
    // come after both the padding and the size have been set.
    if (auto* group = _chatBarView->Group1) group->SetSizeDelta(value ? TesselEngine::Vector2{400, 96} : TesselEngine::Vector2{560, 96});
    RefreshTheLayout(_chatBarView->Group2);
    RefreshTheLayout(_chatBarView->Group1);
    _isSendButtonActive = value;
}

void MaskedBallChatShowViewController::OnEmojiCellClick(int index) {
    const auto& emojis = EmojiManager::Get().GetEmojis();
    auto* input = _chatBarView->InputMessage;
    if (input == nullptr || index < 0 || index >= static_cast<int>(emojis.size())) return;
    // Adds the emoji's key, not its picture, at the end of the text; ShownContent swaps it when
    // the line is made.
    input->SetText(input->text() + emojis[static_cast<size_t>(index)].Name);
}

// Deletes one emoji key, or else one code point, from the end. Only a key of exactly three code
// points goes as a whole: if "[x]" is a key, "hi[x]" has the starts 0 to 4 and is cut at 2, which
// leaves "hi", while "abc" becomes "ab".
void MaskedBallChatShowViewController::DeleteFieldValue() {
    auto* input = _chatBarView->InputMessage;
    if (input == nullptr || input->text().empty()) return;
    const std::string& text = input->text();
    const auto starts = CodePointStarts(text);
    size_t cut = starts.back();
    if (starts.size() >= 3) {
        const std::string tail = text.substr(starts[starts.size() - 3]);
        const auto& emojis = EmojiManager::Get().GetEmojis();
        if (std::any_of(emojis.begin(), emojis.end(), [&](const auto& emoji) { return emoji.Name == tail; })) cut = starts[starts.size() - 3];
    }
    input->SetText(text.substr(0, cut));
}

void MaskedBallChatShowViewController::OnShowActionPanelClick() {
    using QuenFramework::Scenes::MaskedBall::Action::ActionOpenParam;
    using QuenFramework::Scenes::MaskedBall::Action::ActionViewController;
    // Keeps a second tap from opening another action panel while one is up.
    if (Contains<ActionViewController>()) return;
    ShowTexture(_chatBarView->ActionButtonMask, ActionBtnEnterTexture);
    ActionOpenParam param;
    // The panel may call back after this controller is gone, so the action tests _alive before it
    // puts the button's usual image back.
    const std::weak_ptr<const char> alive(_alive);
    param.ActionCallBack = [this, alive] {
        if (!alive.expired()) ShowTexture(_chatBarView->ActionButtonMask, ActionBtnTexture);
    };
    Popup<ActionViewController>(param);
}

void MaskedBallChatShowViewController::OnMicClick(bool closed) {
    TesselEngine::Kits::Toast::Show(LocalizedString::Get(closed ? "mic_close" : "mic_open"));
    QuenFramework::API::ToNative::UserOpToNative::PauseMic(closed);
}

void MaskedBallChatShowViewController::OnSpeakerClick(bool closed) {
    TesselEngine::Kits::Toast::Show(LocalizedString::Get(closed ? "speaker_close" : "speaker_open"));
    QuenFramework::API::ToNative::UserOpToNative::PausePlay(closed);
}

// Swaps the emoji button for the forbidden button when a ban starts, and back when it is lifted.
// The hint is blank during the ban and returns with its end.
void MaskedBallChatShowViewController::OnDisableSendMsgStart(bool isDisable) {
    auto& bar = *_chatBarView;
    SetShown(bar.DisableSendMsg, isDisable);
    SetShown(bar.EmojiButton, !isDisable);
    if (bar.InputMessage != nullptr) bar.InputMessage->SetText("");
    if (bar.Placeholder != nullptr) bar.Placeholder->SetText(isDisable ? std::string() : LocalizedString::Get("speak_kindly_communicate_kindly"));
}

// Starts the chat afresh without destroying objects: the lines are hidden but stay in
// _allChatItemList, where TakeLine finds them for reuse. The shown list is emptied so that its
// limit counts from zero, and private chat ends.
void MaskedBallChatShowViewController::OnRefreshSceneNotify() {
    if (auto* input = _chatBarView->InputMessage) input->SetText("");
    for (const auto& line : _allChatItemList) {
        if (auto* object = line.Get()) object->SetActive(false);
    }
    _chatItemShowList.clear();
    SetIsPrivateChat(false);
}

} // namespace QuenFramework::Scenes::MaskedBallChat
