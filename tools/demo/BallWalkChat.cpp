/*
 * Plays one member's visit to the room and checks each step on what the module shows. The member's
 * side is a series of notices made by the ball host and sent by the host peer; the user's side is
 * scripted taps and typed text on the real widgets. Results come from three places: the counters
 * of ChatWatch, the cells of the chat panel and the frames kept by the host peer. The private part
 * builds on itself, since the bar turns private only after a tap on the whispered line.
 */
#include "tools/demo/BallWalkChat.h"

#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "ball/world/room/SmsMessage.h"
#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/chat/MaskedBallChatShowCell.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/InputField.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/App.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tools/demo/RealTime.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace QuenDemo {

using namespace ::Modules::MaskedBall;
using QuenFramework::App;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

constexpr double StepSeconds = 10;
constexpr int32_t Owl = 20009;
constexpr int32_t FreeSeat = 7;

// Prints the chat lines as the room's chat would get them (an own line once the host accepted it),
// and keeps the last one.
class ChatWatch final : public QuenFramework::Core::IEventMessageHandler {
public:
    ChatWatch() {
        for (int32_t id : {Events::OnRecvMessage, Events::OnSendMessage}) App::Current().EventBus()->Register(id, this);
    }
    // The bus knows this object by its address, so the registration has to end before the object
    // does; a later event would otherwise reach a dead handler.
    ~ChatWatch() override {
        if (auto* bus = App::Current().EventBus()) bus->Unregister(this);
    }
    ChatWatch(const ChatWatch&) = delete;
    ChatWatch& operator=(const ChatWatch&) = delete;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        if (const auto* line = std::any_cast<SmsMessage>(&message.Data)) {
            ++lines;
            last = line->Content;
            std::printf("  chat  %s\n", line->Content.c_str());
        }
        // A plain string says nothing about where it comes from, so the message id is tested too;
        // a received line is recognised by its SmsMessage type alone.
        if (const auto* own = std::any_cast<std::string>(&message.Data); own != nullptr && message.Type == Events::OnSendMessage) {
            ++accepted;
            lastOwn = *own;
            std::printf("  chat  (own, accepted) %s\n", own->c_str());
        }
    }

    int lines = 0;
    std::string last;
    int accepted = 0;
    std::string lastOwn;
};

// The chat panel's widgets as a finger finds them on the screen.
TesselEngine::GameObject* In(const char* root, const char* path) {
    // The path is relative to the root object. A missing root or child gives null, which Shown and
    // TapOn accept, so callers pass the result straight on.
    auto* top = TesselEngine::GameObject::Find(root);
    auto* child = top != nullptr ? top->transform()->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

bool Shown(const TesselEngine::GameObject* widget) { return widget != nullptr && widget->activeInHierarchy(); }

// A finger on the middle of a widget the user sees.
bool TapOn(const TesselEngine::GameObject* widget, const char* what) {
    if (!Shown(widget)) return false;
    const auto* rect = dynamic_cast<const TesselEngine::RectTransform*>(widget->transform());
    if (rect == nullptr) return false;
    // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 40) and (300,
    // 80) give (200, 60). No frame is stepped here; the caller has to wait for the tap's effect.
    const auto corners = rect->GetWorldCorners();
    std::printf("  tap   %s\n", what);
    TesselEngine::InputScript::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    return true;
}

// The chat lines the panel shows now, oldest first.
std::vector<QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowCell*> ShownLines() {
    std::vector<QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowCell*> lines;
    auto* content = In("ChatShowUI", "WorldChatPanel_Go/Viewport/ChatContent_Ts");
    if (content == nullptr) return lines;
    for (const auto& child : content->children()) {
        auto* cell = child->activeSelf() ? child->GetComponent<QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowCell>() : nullptr;
        // Cells without a message are left out, so every returned cell has one. NewestSays relies
        // on that when it reads the last cell's content.
        if (cell != nullptr && cell->GetSmsMessage() != nullptr) lines.push_back(cell);
    }
    return lines;
}

// The user looks at the list for a moment: the new line is laid out and scrolled into view.
void Look(TesselEngine::Engine& engine, const std::function<void()>& watch) { RunUntil(engine, 0.2, [] { return false; }, watch); }

// Looks for the text anywhere in the newest line, so whatever the panel puts around it does not
// matter. An empty panel counts as no match.
bool NewestSays(const std::string& text) {
    const auto lines = ShownLines();
    return !lines.empty() && lines.back()->GetSmsMessage()->Content.find(text) != std::string::npos;
}

// The user types into the chat bar and taps its send button.
bool TypeAndSend(TesselEngine::Engine& engine, const std::string& text, const std::function<void()>& watch) {
    if (!TapOn(In("ChatToolUI", "InputMessageBG/Group1/InputMessage"), "the chat input")) return false;
    // The condition never holds, so this is a plain pause of 0.2 s; the same form serves as a
    // pause further down.
    RunUntil(engine, 0.2, [] { return false; }, watch);
    std::printf("  type  %s\n", text.c_str());
    TesselEngine::InputScript::TypeText(text);
    const auto* send = In("ChatToolUI", "InputMessageBG/Group2/SendButton");
    // The button is looked up once and polled until it is active. A button that was not found
    // never counts as shown, so the wait runs out and nothing is sent.
    if (!RunUntil(engine, StepSeconds, [send] { return Shown(send); }, watch)) return false;
    // A button that has only just become active needs some frames of layout before TapOn reads its
    // corners.
    RunUntil(engine, 0.1, [] { return false; }, watch);
    return TapOn(send, "send");
}

QuenFramework::Scenes::UI::SceneViewControllerStack* Screens() {
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<MaskedBallSceneController>();
    return scene != nullptr ? scene->ViewControllerStack() : nullptr;
}

template <class T>
T* Top() {
    // Only the frontmost screen is looked at, and the cast gives null for a screen of another
    // type. A non-null result therefore means that T is open and on top.
    auto* screens = Screens();
    return screens != nullptr && !screens->IsEmpty() ? dynamic_cast<T*>(&screens->Peek()) : nullptr;
}

PlayerController* Member(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

} // namespace

BallChatWalk RunBallChatAndMembers(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    BallChatWalk walk;
    auto ball = host.Ball();
    if (ball == nullptr) return walk;
    ChatWatch chat;

    std::printf("== member %d (Owl) joins the room on seat %d\n", Owl, FreeSeat);
    QuenTools::Host::BallHost::Member owl;
    owl.MaskedID = Owl;
    owl.Seat = FreeSeat;
    owl.Gender = 1;
    owl.Name = "Owl";
    // MemberJoins only hands back the notices; the module learns of Owl when they are sent here,
    // in the order given.
    for (const auto& notice : ball->MemberJoins(owl)) host.SendEnvelope(notice);
    walk.joined = RunUntil(engine, StepSeconds, [] { return Member(Owl) != nullptr; }, watch);
    if (walk.joined) std::printf("  room  Owl stands on seat %d; %d members\n", Member(Owl)->Info()->SeatID, MaskedBallManager::Get().MemberCount());

    std::printf("== Owl greets the room\n");
    // Taken before the notices go out, so the wait below needs a line that arrived after this
    // point and not just a matching text.
    const int before = chat.lines;
    for (const auto& notice : ball->MemberSays(Owl, "good evening, masks", 1700000000)) host.SendEnvelope(notice);
    walk.received = RunUntil(engine, StepSeconds, [&] { return chat.lines > before && chat.last.find("good evening, masks") != std::string::npos; }, watch);

    std::printf("== the user answers in the chat bar, with an emoji\n");
    const int beforeOwn = chat.accepted;
    // The wait starts only if the send button was really tapped. It asks for two things: the host
    // accepted the line, and the panel's newest cell shows it with the typed [笑] turned into
    // [emoji_smile].
    walk.sent = TypeAndSend(engine, "welcome, Owl [笑]", watch) &&
                RunUntil(engine, StepSeconds, [&] { return chat.accepted > beforeOwn && NewestSays("welcome, Owl [emoji_smile]"); }, watch);
    if (walk.sent) std::printf("  chat  the panel shows %zu lines, the newest the user's own\n", ShownLines().size());

    std::printf("== the user taps the own line's avatar: the own masked card\n");
    using OwnCard = QuenFramework::Scenes::MaskedBall::BusinessCard::BusinessCardViewController;
    // A line that is still scrolling would be missed by a tap on its old place, so the list
    // settles first and the cells are fetched afterwards.
    Look(engine, watch);
    const auto lines = ShownLines();
    const bool cardShown = !lines.empty() && lines.back()->AvatarBtn() != nullptr && TapOn(lines.back()->AvatarBtn()->gameObject(), "the own avatar") &&
                           RunUntil(engine, StepSeconds, [] { return Top<OwnCard>() != nullptr; }, watch);
    if (cardShown) {
        std::printf("  screen  the own masked card\n");
        // The card has to go before the next steps, which tap widgets of the room's own screen.
        Top<OwnCard>()->Close();
        RunUntil(engine, 0.2, [] { return false; }, watch);
    }

    std::printf("== Owl whispers to the user, who answers in private\n");
    for (const auto& notice : ball->MemberWhispers(Owl, "psst, meet me at the bar", 1700000060)) host.SendEnvelope(notice);
    // From here on whispered is a running result: each block is entered only while it is true and
    // may turn it false. The whisper is tried even if the card did not open.
    bool whispered = RunUntil(engine, StepSeconds, [] { return NewestSays("meet me at the bar"); }, watch);
    if (whispered) {
        Look(engine, watch);
        const auto privateLines = ShownLines();
        auto* owlIcon = privateLines.back()->transform()->Find("PrivateChat/Private/HeadIcon");
        // The tap on the icon is what turns the bar private, and the PrivateChat widget appearing
        // in the bar is the sign that it did.
        whispered = owlIcon != nullptr && TapOn(owlIcon->gameObject(), "Owl's name on the private line") &&
                    RunUntil(engine, StepSeconds, [] { return Shown(In("ChatToolUI", "InputMessageBG/Group1/PrivateChat")); }, watch);
    }
    if (whispered) {
        std::printf("  bar   private chat with Owl\n");
        const auto privateSends = [&host] {
            // Kept in a local so that begin and end belong to one container.
            const auto frames = host.Frames();
            return std::count_if(frames.begin(), frames.end(), [](const auto& frame) {
                return frame.IsBridgeData(QuenTools::Host::BridgeType::CppRequest) && frame.Name() == "sendMaskedBallSingleSms";
            });
        };
        // Counted before typing: a rise, say from 0 to 1, shows that the line left as a private
        // request and not as a public one, which the panel's text alone could not tell.
        const auto before = privateSends();
        whispered = TypeAndSend(engine, "on my way", watch) &&
                    RunUntil(engine, StepSeconds, [&] { return privateSends() > before && NewestSays("on my way"); }, watch);
    }
    // One flag covers the public line, the card and the private answer; a failure in one of them
    // clears it.
    walk.sent = walk.sent && cardShown && whispered;

    std::printf("== Owl leaves the room\n");
    for (const auto& notice : ball->MemberLeaves(Owl, 3)) host.SendEnvelope(notice);
    // Both must hold: the avatar is gone and the bar has dropped its private mark. If the private
    // chat never opened, the second half is true from the start.
    walk.left = RunUntil(engine, StepSeconds, [] { return Member(Owl) == nullptr && !Shown(In("ChatToolUI", "InputMessageBG/Group1/PrivateChat")); }, watch);
    if (walk.left) std::printf("  room  Owl's avatar is gone and the bar is public again; %d members\n", MaskedBallManager::Get().MemberCount());
    return walk;
}

} // namespace QuenDemo
