/*
 * Fills one chat line from a message and runs its copy and report pop-up. Awake finds the widgets
 * by path and keeps one layout object per ChatType. Init stores the message, shows the matching
 * layout and hands over to InitNone, InitSystem or InitPrivate, so Awake has to run before it. The
 * message text shown is kept in _copySource, which OnCopy turns back into what was typed. Pointer
 * events start and end a hold, while Update times it and opens or closes the pop-up through
 * SetLongPress. Taps on members in system and private lines go out as events on the bus.
 */
#include "ball/ui/chat/MaskedBallChatShowCell.h"

#include "ball/world/config/EmojiManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppRequest/SmsMessage.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Time/Time.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UITweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransformUtility.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Core/Exceptions.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/DateUtils.h"
#include "framework/Utils/TextUtils.h"

#include <array>

namespace QuenFramework::Scenes::MaskedBallChat {

namespace {

using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::PlayerController;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::Utils::TextUtils;

// In 8-bit terms the user's own bubble is (15, 89, 158) and the others' is black, both at 60 %
// alpha; InitNone and InitPrivate choose by sender.
constexpr TesselEngine::Color OwnLineColor{0.05882353f, 0.34901962f, 0.61960787f, 0.6f};
constexpr TesselEngine::Color OtherLineColor{0, 0, 0, 0.6f};
constexpr const char* IdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr std::string_view EscapeMark = "\xE2\x80\x8B";   // U+200B, put after '<' and '[' of others' text

// The order matters: a name's position is the ChatType value it belongs to. Init uses the array's
// size as the upper limit for a type and shows the layout whose index equals it, so a new ChatType
// needs its name at the same position.
constexpr std::array<const char*, 5> LayoutNames{"None", "Greet", "Elope", "CallOffElope", "PrivateChat"};

TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    auto* child = root->Find(path);
    return child != nullptr ? child->gameObject() : nullptr;
}

template <class T>
T* PartAt(TesselEngine::Transform* root, std::string_view path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// The member's masked avatar at the lines' size, extra-extra-small.
void DisplayMaskedAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID) {
    using Cards = ::Modules::MaskedBall::MaskedBallUserCardManager;
    if (image == nullptr) return;
    Cards::Get().DisplayAvatar(context, image, maskedID, Cards::AvatarSize::XXSmall);
}

// Gives 0 when there is no master manager. Sender 0 also marks a system line, so InitNone sorts
// that out before it compares a sender with this id.
int32_t MasterID() {
    auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// Null when no member with this id is found in the room, so callers test the result before they
// read a name or gender.
std::shared_ptr<PlayerController::MaskedBallMemberInfo> MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) || member == nullptr) return nullptr;
    return member->Info();
}

// A name from another member, coloured by gender, that cannot add markup of its own.
std::string ColouredName(int32_t gender, const std::string& name) { return TextUtils::SetNameColor(gender, TextUtils::EscapeRichText(name)); }

// Splits into one segment more than there are separators and keeps empty ones, so a blank field
// does not shift those after it. With | as the separator, "a||b" gives "a", "" and "b", and empty
// content gives one empty segment. InitSystem relies on these positions.
std::vector<std::string> Segments(const std::string& content) {
    std::vector<std::string> segments;
    const std::string_view separator = ::Modules::MaskedBall::SmsSegmentSeparator;
    size_t start = 0;
    while (true) {
        const size_t at = content.find(separator, start);
        if (at == std::string::npos) break;
        segments.push_back(content.substr(start, at - start));
        start = at + separator.size();
    }
    segments.push_back(content.substr(start));
    return segments;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // text is not matched again.
        at += to.size();
    }
    return text;
}

void PostMember(int eventType, int32_t maskedID) {
    if (auto* bus = App::Current().EventBus()) bus->Post(Core::EventMessage(eventType, maskedID));
}

// The button loses every earlier action, so a reused line never carries a stale one.
void OnlyAction(TesselEngine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

} // namespace

void MaskedBallChatShowCell::Register(TesselEngine::ComponentRegistry& registry) {
    if (!registry.IsRegistered("MaskedBallChatShowCell")) registry.Register<MaskedBallChatShowCell>("MaskedBallChatShowCell");
}

void MaskedBallChatShowCell::Awake() {
    auto* root = transform();
    chatMessage.clear();
    // A slot is added even when the child is missing, so index i still belongs to ChatType value
    // i.
    for (const char* name : LayoutNames) chatMessage.emplace_back(ChildAt(root, name));
    _chatBGImage = PartAt<QuenFramework::UI::UIImage::RoundedImage>(root, "None");
    _msgTxt = PartAt<QuenFramework::AttributedText::TextPro>(root, "None/Msg_Txt");
    _avatarImage = PartAt<QuenFramework::UI::UriRoundedImage>(root, "None/HeadIcon");
    _avatarBtn = PartAt<TesselEngine::Button>(root, "None/HeadIcon");
    _playerName = PartAt<TesselEngine::Text>(root, "None/HeadIcon/PlayerName");
    _timeText = PartAt<TesselEngine::Text>(root, "TimeTxt");
    _popUp = ChildAt(root, "PopUp");
    _copyBtn = PartAt<TesselEngine::Button>(root, "PopUp/CopyBtn");
    _reportBtn = PartAt<TesselEngine::Button>(root, "PopUp/ReportBtn");
}

void MaskedBallChatShowCell::Start() {
    auto* root = transform();
    if (auto* label = PartAt<TesselEngine::Text>(root, "PopUp/CopyBtn/Text")) label->SetText(LocalizedString::Get("copy"));
    if (auto* label = PartAt<TesselEngine::Text>(root, "PopUp/ReportBtn/Text")) label->SetText(LocalizedString::Get("report"));
    // The actions hold a Ref instead of this, so a tap after the cell is gone finds null and does
    // nothing.
    const TesselEngine::Ref<MaskedBallChatShowCell> self(this);
    OnlyAction(_copyBtn.Get(), [self] {
        if (auto* cell = self.Get()) cell->OnCopy();
    });
    OnlyAction(_reportBtn.Get(), [self] {
        if (auto* cell = self.Get()) cell->OnReport();
    });
    SetLongPress(false);
}

void MaskedBallChatShowCell::Init(const std::shared_ptr<SmsMessage>& smsMessage, bool isShowTime) {
    if (!smsMessage) return;
    _smsMessage = smsMessage;
    const SmsMessage& sms = *smsMessage;
    if (auto* time = _timeText.Get()) {
        time->SetText(QuenFramework::Utils::DateUtils::Convert(static_cast<int32_t>(static_cast<uint32_t>(sms.SendDt & 0xFFFFFFFF)), "HH:mm:ss"));
        time->gameObject()->SetActive(isShowTime);
    }
    if (auto* avatar = _avatarImage.Get()) avatar->gameObject()->SetActive(sms.SenderID != 0);

    const auto type = sms.ChatType;
    const auto index = static_cast<int32_t>(type);
    // The type is tested as a number before it picks a layout: with five names, 0 to 4 pass, while
    // -1 or 5 throws. The message and the time have already been set by then.
    if (index < 0 || index >= static_cast<int32_t>(LayoutNames.size())) throw ArgumentOutOfRangeException("ChatType");
    // All layouts are switched, not just the chosen one, because a reused line may still show the
    // layout of its last message.
    for (size_t i = 0; i < chatMessage.size(); ++i) {
        if (auto* layout = chatMessage[i].Get()) layout->SetActive(static_cast<int32_t>(i) == index);
    }
    switch (type) {
    case ChatType::None: InitNone(sms); break;
    case ChatType::Greet:
    case ChatType::Elope:
    case ChatType::CallOffElope: InitSystem(sms, type); break;
    case ChatType::PrivateChat: InitPrivate(sms); break;
    }
}

void MaskedBallChatShowCell::InitNone(const SmsMessage& sms) {
    if (sms.SenderID != 0) {
        const bool own = sms.SenderID == MasterID();
        if (auto* background = _chatBGImage.Get()) background->SetColor(own ? OwnLineColor : OtherLineColor);
        ShowReport(!own);
        if (auto member = MemberOf(sms.SenderID)) {
            if (auto* name = _playerName.Get()) name->SetText(ColouredName(sms.Gender, member->GetName()));
            DisplayMaskedAvatar(this, _avatarImage.Get(), sms.SenderID);
        }
    }
    // Line breaks become wide spaces, so no break splits the text that FitWidth measures.
    // _copySource takes the changed text, so a copy has the spaces too.
    _copySource = ReplaceAll(sms.Content, "\n", IdeographicSpace);
    if (auto* text = MsgTxt()) {
        text->SetText(_copySource);
        FitWidth(text, 0);
    }
}

void MaskedBallChatShowCell::InitSystem(const SmsMessage& sms, ChatType type) {
    auto* layout = chatMessage[static_cast<size_t>(type)].Get();
    if (layout == nullptr) return;
    auto* root = layout->transform();
    const auto segments = Segments(sms.Content);
    // Short data is tolerated: a segment past the end reads as empty text, and an id past the end,
    // or a missing id list, reads as 0.
    const auto segment = [&](size_t i) { return i < segments.size() ? segments[i] : std::string(); };
    const auto id = [&](size_t i) { return sms.Ids && i < sms.Ids->size() ? (*sms.Ids)[i] : 0; };
    const auto setText = [&](const char* path, const std::string& value) {
        if (auto* text = PartAt<TesselEngine::Text>(root, path)) text->SetText(value);
    };
    // The id is captured by value, so the tap reports the member this line was filled with and
    // does not need the message object. Ids are counted apart from the segments: an Elope line
    // takes ids 0 and 1, but segments 1 and 4 for the two names.
    const auto setMember = [&](const char* button, const char* image, size_t which) {
        const int32_t maskedID = id(which);
        DisplayMaskedAvatar(this, PartAt<QuenFramework::UI::UriRoundedImage>(root, image), maskedID);
        OnlyAction(PartAt<TesselEngine::Button>(root, button), [maskedID] { PostMember(Events::OnClickRecvMessage, maskedID); });
    };
    switch (type) {
    // Segment 1 is passed over: the segments "Hello", "x", "NAME", "bye" put "Hello" in Msg_Txt,
    // "NAME" on the button and "bye" in Msg_Txt1.
    case ChatType::Greet:
        setText("Msg_Txt", segment(0));
        setMember("Name", "Name/Image", 0);
        setText("Name/NameText", segment(2));
        setText("Msg_Txt1", segment(3));
        break;
    // Each name is followed by its text, 1 then 2 and 4 then 5; segments 0 and 3 are not shown.
    case ChatType::Elope:
        setMember("Name", "Name/Image", 0);
        setMember("Name1", "Name1/Image", 1);
        setText("Name/NameText", segment(1));
        setText("Msg_Txt", segment(2));
        setText("Name1/NameText", segment(4));
        setText("Msg_Txt1", segment(5));
        break;
    // Init sends three types here, so what is left for this case is CallOffElope.
    default:
        setMember("Name", "Name/Image", 0);
        setText("Name/NameText", segment(1));
        setText("Msg_Txt", segment(2));
        break;
    }
}

void MaskedBallChatShowCell::InitPrivate(const SmsMessage& sms) {
    auto* layout = chatMessage[static_cast<size_t>(ChatType::PrivateChat)].Get();
    if (layout == nullptr) return;
    const auto sender = MemberOf(sms.SenderID);
    const auto peer = MemberOf(sms.PeerID);
    // Names, genders and ids below are read from both members, so both must be found in the room
    // before anything is written.
    if (!sender || !peer) return;
    auto* root = layout->transform();
    const int32_t self = MasterID();
    DisplayMaskedAvatar(this, PartAt<QuenFramework::UI::UriRoundedImage>(root, "Private/HeadIcon/Image"), sms.SenderID);
    DisplayMaskedAvatar(this, PartAt<QuenFramework::UI::UriRoundedImage>(root, "Private/PeerIcon/Image"), sms.PeerID);
    if (auto* name = PartAt<TesselEngine::Text>(root, "Private/PeerIcon/NameText")) name->SetText(ColouredName(peer->Gender, peer->GetName()));
    if (auto* name = PartAt<TesselEngine::Text>(root, "Private/HeadIcon/NameText")) name->SetText(ColouredName(sender->Gender, sender->GetName()));
    _copySource = sms.Content;
    auto* text = PartAt<TesselEngine::Text>(root, "Msg_Txt");
    if (text != nullptr) text->SetText(_copySource);
    // The user's own icon posts OnClickRecvMessage and the other member's posts
    // OnClickPrivateChat. With self 7, sender 7 and peer 9, the head icon does the first and the
    // peer icon the second.
    const auto openOrWhisper = [self](int32_t maskedID) {
        return [self, maskedID] { PostMember(maskedID == self ? Events::OnClickRecvMessage : Events::OnClickPrivateChat, maskedID); };
    };
    OnlyAction(PartAt<TesselEngine::Button>(root, "Private/HeadIcon"), openOrWhisper(sender->MaskedID));
    OnlyAction(PartAt<TesselEngine::Button>(root, "Private/PeerIcon"), openOrWhisper(peer->MaskedID));
    const bool own = sender->MaskedID == self;
    if (auto* background = layout->GetComponent<TesselEngine::Graphic>()) background->SetColor(own ? OwnLineColor : OtherLineColor);
    // The width of the row with the two members is the least width, so a short text does not make
    // the bubble narrower than that row.
    float floor = 0;
    if (auto* rect = dynamic_cast<TesselEngine::RectTransform*>(root->Find("Private"))) floor = rect->rect().width;
    if (text != nullptr) FitWidth(text, floor);
    ShowReport(sms.SenderID != self);
}

// The pop-up is 234 wide with both buttons and half of that, 117, with copy alone; the height
// stays 74.
void MaskedBallChatShowCell::ShowReport(bool shown) {
    if (auto* report = _reportBtn.Get()) report->gameObject()->SetActive(shown);
    if (auto* popUp = _popUp.Get()) {
        if (auto* rect = dynamic_cast<TesselEngine::RectTransform*>(popUp->transform())) {
            rect->SetSizeDelta({shown ? PopUpWideWidth : PopUpNarrowWidth, PopUpHeight});
        }
    }
}

// Sets the layout element's preferred width from the text's own width, divided by pixelsPerUnit to
// get layout units. The floor is applied before the limit: a text of 300 gives 300 + 20 = 320 with
// floor 0, and 420 with floor 400. Above 550 the element is not touched.
void MaskedBallChatShowCell::FitWidth(TesselEngine::Text* text, float floor) {
    TesselEngine::Canvas::ForceUpdateCanvases();
    _settings = text->GetGenerationSettings({0, 0});
    _textGenerator.emplace();
    float width = _textGenerator->GetPreferredWidth(text->text(), *_settings) / text->pixelsPerUnit();
    if (width < floor) width = floor;
    if (width > MaxFittedWidth) return;
    if (auto* element = text->gameObject()->GetComponent<TesselEngine::LayoutElement>()) element->preferredWidth = width + FittedPadding;
}

// Greet, elope and call-off lines do not set _copySource, so they get no pop-up; neither does a
// cell without a message.
bool MaskedBallChatShowCell::IsSupportPopup() const {
    return _smsMessage && (_smsMessage->ChatType == ChatType::None || _smsMessage->ChatType == ChatType::PrivateChat);
}

// A request to open is granted only if the message supports the pop-up, so _longPress may still be
// false afterwards. The slide starts only on the change from closed to open; asking again while it
// is open does not restart it.
void MaskedBallChatShowCell::SetLongPress(bool value) {
    const bool was = _longPress;
    _longPress = value && IsSupportPopup();
    auto* popUp = _popUp.Get();
    if (popUp == nullptr) return;
    popUp->SetActive(_longPress);
    if (!_longPress || was) return;
    auto* rect = dynamic_cast<TesselEngine::RectTransform*>(popUp->transform());
    auto* line = dynamic_cast<TesselEngine::RectTransform*>(transform());
    if (rect == nullptr || line == nullptr) return;
    const bool own = _smsMessage->SenderID == MasterID();
    TesselEngine::Tweening::DOAnchorPosX(*rect, line->rect().width + (own ? OwnPopUpOffset : OtherPopUpOffset), PopUpSlideSeconds);
}

// A new press starts the timing from zero and closes a pop-up that an earlier hold left open;
// Update opens it again if this press lasts long enough.
void MaskedBallChatShowCell::OnPointerDown(TesselEngine::PointerEventData&) {
    _time = 0;
    _isDown = true;
    SetLongPress(false);
}

void MaskedBallChatShowCell::OnPointerUp(TesselEngine::PointerEventData&) { _isDown = false; }

bool MaskedBallChatShowCell::PressOnPopUp() const {
    auto* popUp = _popUp.Get();
    auto* rect = popUp != nullptr ? dynamic_cast<TesselEngine::RectTransform*>(popUp->transform()) : nullptr;
    if (rect == nullptr) return false;
    const auto mouse = TesselEngine::Input::mousePosition();
    return TesselEngine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {mouse.x, mouse.y});
}

void MaskedBallChatShowCell::Update() {
    if (_longPress && TesselEngine::Input::GetMouseButtonDown(0)) {
        // A press on a selectable (the pop-up's own buttons among them) leaves the pop-up to it.
        auto* events = TesselEngine::EventSystem::current();
        auto* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
        const bool onSelectable = selected != nullptr && selected->transform()->parent() != nullptr;
        if (!onSelectable && !PressOnPopUp()) SetLongPress(false);
    }
    // The press time adds up frame by frame: with frames of 0.2 s it reaches 0.6 on the third,
    // past the 0.5 s limit, and the pop-up opens. Once it is open, _longPress stops the count.
    if (_isDown && !_longPress) {
        _time += static_cast<float>(TesselEngine::Time::deltaTime());
        if (_time >= LongPressSeconds) SetLongPress(true);
    }
}

// The pop-up's slide writes into the pop-up; it must not outlive the line.
void MaskedBallChatShowCell::OnDestroy() {
    if (auto* popUp = _popUp.Get()) TesselEngine::Tweening::Tweens::Kill(popUp->transform());
}

std::string MaskedBallChatShowCell::CopiedText(std::string_view shown) {
    std::string text(shown);
    // Emoji codes are turned back before the marks are removed. A code that a member typed by hand
    // has a mark after its '[', so it does not match here and comes back as typed; with the marks
    // gone first it would be taken for a picture.
    for (const auto& emoji : ::Modules::MaskedBall::EmojiManager::Get().GetEmojis()) {
        text = ReplaceAll(std::move(text), "[" + emoji.Image + "]", emoji.Name);
    }
    text = ReplaceAll(std::move(text), std::string("<") + std::string(EscapeMark), "<");
    return ReplaceAll(std::move(text), std::string("[") + std::string(EscapeMark), "[");
}

void MaskedBallChatShowCell::OnCopy() {
    const std::string copied = CopiedText(_copySource);
    // An empty result leaves the clipboard as it was.
    if (!copied.empty()) TextUtils::CopyToClipboard(copied);
    TesselEngine::Kits::Toast::Show(LocalizedString::Get("copy_success"));
    SetLongPress(false);
}

void MaskedBallChatShowCell::OnReport() {
    if (_smsMessage) {
        QuenFramework::Modules::MaskedBall::SmsMessage report;
        report.SenderID = _smsMessage->SenderID;
        report.Content = _smsMessage->Content;
        report.SeqID = _smsMessage->SeqID;
        report.SendDt = _smsMessage->SendDt;
        API::CppRequest::MaskedBallCppRequest::MaskedBallReportSms(report);
    }
    SetLongPress(false);
}

} // namespace QuenFramework::Scenes::MaskedBallChat
