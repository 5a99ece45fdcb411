// The chat panel in the booted room, driven by taps: lines of every kind arrive from the host and
// the room with their taps, a held line copies back what was typed, the 202nd line reuses the
// oldest line object, the ban popup counts down, private chat starts from a line and ends when
// the partner leaves, the input's delete takes whole emoji keys, and the voice switches reach
// the host.
#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/chat/DisableSendMsgPopoutViewController.h"
#include "ball/ui/chat/MaskedBallChatShowCell.h"
#include "ball/ui/chat/MaskedBallChatShowViewController.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "engine/Input/Input.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Clipboard.h"
#include "engine/Time/Clock.h"
#include "engine/UI/Button.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "engine/UI/Screen.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/TextUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <string>
#include <vector>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowCell;
using QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowViewController;
using QuenFramework::Utils::TextUtils;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

constexpr int32_t Rose = 20001;  // female
constexpr int32_t Fox = 20002;   // male
// The zero-width space U+200B in UTF-8. Escaping puts it right after an opening "<" or "[", so
// "<b>" still looks the same but is no longer read as a tag.
const std::string Zwsp = "\xE2\x80\x8B";
const std::string Space3000 = "\xE3\x80\x80";

class ChatPanelTest : public BallScreensTest {
protected:
    void SetUp() override {
        BallScreensTest::SetUp();
        ASSERT_TRUE(OpenReadyRoom());
        // Both roots must exist before a test starts, since the helpers below answer a missing
        // object with null.
        ASSERT_NE(TesselEngine::GameObject::Find("ChatShowUI"), nullptr);
        ASSERT_NE(TesselEngine::GameObject::Find("ChatToolUI"), nullptr);
    }

    // Looks the object up anew on every call, so the result reflects the scene as it is now; null
    // when either the root or the path under it is missing.
    static TesselEngine::GameObject* In(const std::string& root, const std::string& path) {
        auto* top = TesselEngine::GameObject::Find(root);
        auto* child = top != nullptr ? top->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject() : nullptr;
    }
    template <class T>
    static T* PartIn(const std::string& root, const std::string& path) {
        auto* object = In(root, path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    static TesselEngine::GameObject* Content() { return In("ChatShowUI", "WorldChatPanel_Go/Viewport/ChatContent_Ts"); }
    // The shown line objects, oldest first.
    static std::vector<TesselEngine::GameObject*> Lines() {
        // The children's order is the lines' order. Inactive children are skipped, so the result
        // can be smaller than the number of objects under the content.
        std::vector<TesselEngine::GameObject*> shown;
        if (auto* content = Content()) {
            for (const auto& child : content->children()) {
                if (child->activeSelf()) shown.push_back(child.get());
            }
        }
        return shown;
    }
    // The last active child is the latest line; null while the panel is empty.
    static MaskedBallChatShowCell* Newest() {
        const auto lines = Lines();
        return lines.empty() ? nullptr : lines.back()->GetComponent<MaskedBallChatShowCell>();
    }
    static std::string TextOf(MaskedBallChatShowCell* cell, const std::string& path) {
        auto* child = cell != nullptr ? cell->transform()->Find(path) : nullptr;
        auto* text = child != nullptr ? child->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    static TesselEngine::Button* ButtonOf(MaskedBallChatShowCell* cell, const std::string& path) {
        auto* child = cell != nullptr ? cell->transform()->Find(path) : nullptr;
        return child != nullptr ? child->GetComponent<TesselEngine::Button>() : nullptr;
    }
    static TesselEngine::InputField* Input() { return PartIn<TesselEngine::InputField>("ChatToolUI", "InputMessageBG/Group1/InputMessage"); }
    // An object that cannot be found counts as not shown.
    static bool ShownIn(const std::string& root, const std::string& path) {
        auto* object = In(root, path);
        return object != nullptr && object->activeSelf();
    }

    // Frames enough for a new line's layout and the scroll to it.
    static void Settle() { engine->RunFrames(4); }
    // Waits for at least this many lines. The settling frames run even when the wait fails, and
    // the result is the one from before them.
    bool LinesReach(size_t count) {
        const bool reached = StepUntil([count] { return Lines().size() >= count; });
        Settle();
        return reached;
    }
    // The host builds the notices for one line and sends them as envelopes, so the text takes the
    // same way in as a real member's. The send time is the same for every line.
    void Say(int32_t member, const std::string& text) {
        for (const auto& notice : host.Ball()->MemberSays(member, text, 1767000000)) host.SendEnvelope(notice);
    }
    // Types the text into the bar and taps send.
    void Send(const std::string& text) {
        Input()->SetText(text);
        TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "InputMessageBG/Group2/SendButton"));
    }
    // The room's own lines come from its handlers, inside a frame.
    static std::function<void()> InFrame(std::function<void()> post) {
        // Queued from off the main thread, the line comes in the next frame's update, as a
        // host answer's does.
        return [post] { std::thread([post] { QuenFramework::MainThreadDispatcher::Run(post); }).join(); };
    }
    // A mouse click as the finger's press and release on the point.
    static void Click(TesselEngine::Vector2 point, double held = 0) {
        // With no hold time the press and release are still a frame apart, which makes a plain
        // click; 0.6 seconds is enough to open a line's pop-up.
        TesselEngine::InputScript::MoveMouse(point);
        TesselEngine::InputScript::PressMouseButton(0);
        engine->RunFrames(1);
        if (held > 0) engine->RunFor(held);
        TesselEngine::InputScript::ReleaseMouseButton(0);
        engine->RunFrames(1);
    }
    std::vector<Json> Operations(const std::string& name) const {
        std::vector<Json> found;
        // Keeps the order in which the host received the frames, so index 0 is the first call of
        // that name and the last index the most recent.
        for (const auto& frame : host.Frames()) {
            if (frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == name) found.push_back(frame.Payload);
        }
        return found;
    }
};

TEST_F(ChatPanelTest, LinesOfEveryKindShowWithTheirTaps) {
    struct Case {
        const char* label;
        std::function<void()> arrive;
        const char* layout;
        const char* tapped;  // the widget tapped on the new line
        int32_t opens;       // whose card opens; 0: the private chat with Rose starts instead
        bool ownCard;
    };
    auto& chat = MaskedBallSmsManager::Get();
    // The private line has to come last: its tap puts the input bar into private chat with Rose,
    // and a text sent after that would go to her instead of the room.
    const Case cases[] = {
        {"a member's line", [&] { Say(Rose, "good evening"); }, "None", "None/HeadIcon", Rose, false},
        {"the own line", [&] { Send("hello all"); }, "None", "None/HeadIcon", Master, true},
        {"a greeting", InFrame([&] { chat.InsertMemberJoinMessage(Fox); }), "Greet", "Greet/Name", Fox, false},
        {"a like", InFrame([&] { chat.InsertLikeSelectedMessage({Rose, Fox, 0, false}); }), "Elope", "Elope/Name1", Fox, false},
        {"a cancelled like", InFrame([&] { chat.InsertCancelLikeMessage({Rose, Fox}); }), "CallOffElope", "CallOffElope/Name", Rose, false},
        {"a private line", [&] {
             for (const auto& notice : host.Ball()->MemberWhispers(Rose, "psst", 1767000000)) host.SendEnvelope(notice);
         }, "PrivateChat", "PrivateChat/Private/HeadIcon", 0, false},
    };
    size_t count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.arrive();
        // The cases share one room and their lines add up, so the first case waits for one line
        // and the sixth for six.
        ASSERT_TRUE(LinesReach(++count));
        auto* line = Newest();
        ASSERT_NE(line, nullptr);
        ASSERT_NE(line->GetSmsMessage(), nullptr);
        for (const char* layout : {"None", "Greet", "Elope", "CallOffElope", "PrivateChat"}) {
            auto* part = line->transform()->Find(layout);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->gameObject()->activeSelf(), std::string(layout) == c.layout) << layout;
        }
        TapOn(ButtonOf(line, c.tapped));
        if (c.opens == 0) {
            // Starting a private chat opens no screen: the room stays on top and the change shows
            // in the input bar.
            EXPECT_EQ(Top<::Modules::MaskedBall::MaskedBallViewController>(), ReadyRoot());
            EXPECT_TRUE(ShownIn("ChatToolUI", "InputMessageBG/Group1/PrivateChat"));
            // Skips the closing step below, which would otherwise close the room itself.
            continue;
        }
        // The own user's name opens a different card from the one for other members.
        if (c.ownCard) {
            ASSERT_NE(Top<QuenFramework::Scenes::MaskedBall::BusinessCard::BusinessCardViewController>(), nullptr);
        } else {
            ASSERT_NE(Top<QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController>(), nullptr);
        }
        // The card must be gone before the next case, whose tap would otherwise land on it instead
        // of on the new line.
        Top<QuenFramework::Scenes::UI::SceneViewController>()->Close();
        engine->RunFrames(2);
    }
}

// What a member typed cannot add tags or pictures, while the emoji keys still show as pictures;
// the room's own system lines keep their markup.
TEST_F(ChatPanelTest, MemberTextIsEscapedBeforeEmojiKeysBecomePictures) {
    struct Case {
        const char* label;
        int32_t sender;
        std::string content;
        std::string shown;
    };
    // Escaping has to come first. In the other order the key [笑] would already be [emoji_smile]
    // when the escape ran, and would be broken like a typed picture code. Text that was escaped
    // before gets no second zero-width space, and sender 0 keeps its tags but still has its keys
    // turned into pictures.
    const Case cases[] = {
        {"a tag and an emoji key", Rose, "<color=red>hi</color>[笑]", "<" + Zwsp + "color=red>hi<" + Zwsp + "/color>[emoji_smile]"},
        {"a picture's own code typed", Rose, "[emoji_rose]", "[" + Zwsp + "emoji_rose]"},
        {"text the room escaped already", Rose, "<" + Zwsp + "b>", "<" + Zwsp + "b>"},
        {"a system line's markup", 0, "<color=#FF5BA8>Rose</color> [花]", "<color=#FF5BA8>Rose</color> [emoji_rose]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SmsMessage sms;
        sms.SenderID = c.sender;
        sms.Content = c.content;
        EXPECT_EQ(MaskedBallChatShowViewController::ShownContent(sms), c.shown);
    }
}

TEST_F(ChatPanelTest, CopyingAHeldLineGivesBackWhatWasTyped) {
    // Holds a tag pair, a line break, an emoji key and a picture code typed by hand. The last two
    // look alike once shown, yet copying has to give back the key for one and the literal code for
    // the other.
    const std::string typed = "a<b>c</b>\nnext [笑] [emoji_rose]";
    Say(Rose, typed);
    ASSERT_TRUE(LinesReach(1));
    auto* line = Newest();
    ASSERT_NE(line, nullptr);
    // The key turned into a live picture code, while the typed code and both tags carry the
    // zero-width space that disarms them.
    EXPECT_EQ(TextOf(line, "None/Msg_Txt"), "a<" + Zwsp + "b>c<" + Zwsp + "/b>" + Space3000 + "next [emoji_smile] [" + Zwsp + "emoji_rose]");

    Click(CenterOf(*line->transform()->Find("None/Msg_Txt")), 0.6);
    ASSERT_TRUE(line->LongPress());
    engine->RunFor(0.2);  // the pop-up's slide
    Click(CenterOf(*ButtonOf(line, "PopUp/CopyBtn")));
    // Line breaks come back as the ideographic spaces the line shows.
    EXPECT_EQ(TesselEngine::Clipboard::Text(), "a<b>c</b>" + Space3000 + "next [笑] [emoji_rose]");
    EXPECT_EQ(TesselEngine::Kits::Toast::Current().Shown().back(), QuenFramework::LocalizedString::Get("copy_success"));
    EXPECT_FALSE(line->LongPress());
}

TEST_F(ChatPanelTest, TheLineAfter201ShownReusesTheOldestObject) {
    // Exactly as many lines as the panel shows at once, so nothing has been reused up to here.
    for (int i = 1; i <= 201; ++i) Say(Fox, "line " + std::to_string(i));
    ASSERT_TRUE(LinesReach(201));
    ASSERT_EQ(Lines().size(), 201u);
    // The reference can be tested for a destroyed object, which the wait below does on every step;
    // a plain pointer could not.
    TesselEngine::Ref<TesselEngine::GameObject> oldest(Lines().front());
    // Counts inactive children too, so an object created and then hidden would also be noticed.
    const size_t made = Content()->children().size();

    Say(Fox, "line 202");
    // The number of shown lines stays at 201, so waiting for a count would end at once. The wait
    // looks for the new text inside the old object instead.
    ASSERT_TRUE(StepUntil([&] {
        auto* cell = oldest ? oldest->GetComponent<MaskedBallChatShowCell>() : nullptr;
        return cell != nullptr && cell->GetSmsMessage() != nullptr && cell->GetSmsMessage()->Content == "line 202";
    }));
    Settle();
    EXPECT_EQ(Lines().size(), 201u);
    EXPECT_EQ(Content()->children().size(), made);  // no new object
    EXPECT_EQ(Lines().back(), oldest.Get());
    EXPECT_EQ(TextOf(Lines().front()->GetComponent<MaskedBallChatShowCell>(), "None/Msg_Txt"), "line 2");
}

TEST_F(ChatPanelTest, LinesShowTheirTimeWhenMoreThanFiveMinutesPassed) {
    const int64_t start = TesselEngine::Clock::UtcNowMilliseconds();
    std::vector<bool> stamped;
    for (int minute = 0; minute <= 11; ++minute) {
        // Sets the wall clock directly, one minute further for each line: minute 6 is 360,000 ms
        // after the start. Say gives every line the same send time, so the stamps can only follow
        // this clock.
        TesselEngine::Clock::SetWallClock(start + minute * 60'000);
        Say(Rose, "minute " + std::to_string(minute));
        ASSERT_TRUE(LinesReach(static_cast<size_t>(minute) + 1));
        auto* time = Newest()->transform()->Find("TimeTxt");
        // Records whether the newest line shows its time; the whole pattern is compared once after
        // the loop.
        stamped.push_back(time != nullptr && time->gameObject()->activeSelf());
    }
    // Exactly five minutes after a stamp is not enough; the sixth minute is.
    EXPECT_EQ(stamped, (std::vector<bool>{true, false, false, false, false, false, true, false, false, false, false, false}));
}

TEST_F(ChatPanelTest, TheBanPopupCountsDownFromWhatTheBanLeft) {
    // A ban of 90 seconds. The bar swaps the emoji button for the ban button and empties its
    // placeholder until the ban is lifted.
    for (const auto& notice : host.Ball()->ForbidChat(1767000090, 90)) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([] { return ShownIn("ChatToolUI", "DisableSendMsg"); }));
    EXPECT_FALSE(ShownIn("ChatToolUI", "EmojiButton"));
    EXPECT_EQ(PartIn<TesselEngine::Text>("ChatToolUI", "InputMessageBG/Group1/InputMessage/Placeholder")->text(), "");

    TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "DisableSendMsg"));
    using Popout = QuenFramework::Scenes::MaskedBall::Chat::DisableSendMsgPopoutViewController;
    ASSERT_NE(Top<Popout>(), nullptr);
    auto* time = PartIn<TesselEngine::Text>("DisableSendMsgPopout", "Content/TimeText");
    ASSERT_NE(time, nullptr);
    // The frames spent waiting and tapping have already used a little of the 90 seconds, so the
    // first reading is 89, that is 60 + 29.
    EXPECT_EQ(time->text(), "00:01:29");
    engine->RunFor(1.0);
    EXPECT_EQ(time->text(), "00:01:28");
    // Runs past the 88 seconds left; the display must stop at zero instead of going negative.
    engine->RunFor(100);
    EXPECT_EQ(time->text(), "00:00:00");
    EXPECT_NE(Top<Popout>(), nullptr);  // the popup stays at zero

    // A ban with 0 seconds left lifts it. The popup must then close without a tap and the bar
    // return to its normal state.
    for (const auto& notice : host.Ball()->ForbidChat(1767000090, 0)) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([] { return Top<Popout>() == nullptr; }));
    EXPECT_TRUE(ShownIn("ChatToolUI", "EmojiButton"));
    EXPECT_FALSE(ShownIn("ChatToolUI", "DisableSendMsg"));
    EXPECT_EQ(PartIn<TesselEngine::Text>("ChatToolUI", "InputMessageBG/Group1/InputMessage/Placeholder")->text(),
              QuenFramework::LocalizedString::Get("speak_kindly_communicate_kindly"));
}

// A ban that ran out while the host has not lifted it yet shows no time left.
TEST_F(ChatPanelTest, TheBanPopupOfABanThatRanOutShowsZero) {
    for (const auto& notice : host.Ball()->ForbidChat(1767000002, 2)) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([] { return ShownIn("ChatToolUI", "DisableSendMsg"); }));
    // Three seconds longer than the ban, so the popup opens with its end already in the past.
    engine->RunFor(5);
    TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "DisableSendMsg"));
    ASSERT_NE(Top<QuenFramework::Scenes::MaskedBall::Chat::DisableSendMsgPopoutViewController>(), nullptr);
    EXPECT_EQ(PartIn<TesselEngine::Text>("DisableSendMsgPopout", "Content/TimeText")->text(), "00:00:00");
}

TEST_F(ChatPanelTest, PrivateChatGoesToThePartnerUntilThePartnerLeaves) {
    for (const auto& notice : host.Ball()->MemberWhispers(Rose, "psst", 1767000000)) host.SendEnvelope(notice);
    ASSERT_TRUE(LinesReach(1));
    // Tapping the sender of a private line makes that member the partner of everything sent from
    // the bar.
    TapOn(ButtonOf(Newest(), "PrivateChat/Private/HeadIcon"));
    engine->RunFrames(3);
    ASSERT_TRUE(ShownIn("ChatToolUI", "InputMessageBG/Group1/PrivateChat"));
    // Text and layout group are fetched once and used again after the partner has left, to check
    // that the same bar changes back.
    auto* partner = PartIn<TesselEngine::Text>("ChatToolUI", "InputMessageBG/Group1/PrivateChat/PartnerNameText");
    auto* group = PartIn<TesselEngine::HorizontalLayoutGroup>("ChatToolUI", "InputMessageBG/Group1");
    ASSERT_NE(partner, nullptr);
    ASSERT_NE(group, nullptr);
    // The three bytes are the full-width colon U+FF1A, which follows the coloured name.
    EXPECT_EQ(partner->text(), TextUtils::SetNameColor(2, "Rose") + "\xEF\xBC\x9A");
    // The left padding shrinks to 24 while the partner's name stands in front of the input;
    // without a partner it is 48, as checked after Rose leaves.
    EXPECT_EQ(group->padding().left, 24);

    Send("meet me");
    ASSERT_TRUE(WaitForRequests("sendMaskedBallSingleSms", 1));
    const auto whisper = Requests("sendMaskedBallSingleSms")[0];
    EXPECT_EQ(whisper.at("_peerID"), Rose);
    EXPECT_EQ(whisper.at("_content"), "meet me");
    ASSERT_TRUE(LinesReach(2));  // the host accepted it: the own private line
    ASSERT_NE(Newest(), nullptr);
    ASSERT_NE(Newest()->GetSmsMessage(), nullptr);
    EXPECT_TRUE(Newest()->transform()->Find("PrivateChat")->gameObject()->activeSelf());
    EXPECT_EQ(Newest()->GetSmsMessage()->PeerID, Rose);
    // Sending has emptied the input, so the next text does not join on to this one.
    EXPECT_EQ(Input()->text(), "");

    // Rose's departure has to end the private chat on its own; nothing is tapped between this and
    // the next message.
    for (const auto& notice : host.Ball()->MemberLeaves(Rose, 3)) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([] { return !ShownIn("ChatToolUI", "InputMessageBG/Group1/PrivateChat"); }));
    EXPECT_EQ(group->padding().left, 48);
    Send("back to all");
    ASSERT_TRUE(WaitForRequests("sendMaskedBallSms", 1));
    EXPECT_EQ(Requests("sendMaskedBallSms")[0].at("_content"), "back to all");
    // Still one whisper, so the text sent after Rose left went to the room and not to her as well.
    EXPECT_EQ(Requests("sendMaskedBallSingleSms").size(), 1u);
}

TEST_F(ChatPanelTest, DeleteTakesAWholeEmojiKeyOrOneCharacter) {
    struct Case {
        const char* label;
        std::string before;
        std::string after;
    };
    // A "]" takes the text back to its "[" only when the two enclose a known key: "ab[笑]" loses
    // the whole key, but "a[x]" just the bracket. Outside a key one character goes, not one byte,
    // so 笑 with its three UTF-8 bytes disappears in a single tap.
    const Case cases[] = {
        {"two letters and an emoji key", "ab[笑]", "ab"},
        {"a key alone", "[哭]", ""},
        {"two letters", "ab", "a"},
        {"three letters", "abc", "ab"},
        {"a closing bracket that ends no key", "a[x]", "a[x"},
        {"a wide character", "ab笑", "ab"},
        {"nothing", "", ""},
    };
    // The delete button lies in the emoji panel, so the panel has to be open before the loop can
    // tap it.
    TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "EmojiButton"));
    ASSERT_TRUE(ShownIn("EmojiUI", "Emoji"));
    ASSERT_TRUE(TesselEngine::GameObject::Find("EmojiUI")->activeSelf());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Input()->SetText(c.before);
        TapOn(PartIn<TesselEngine::Button>("EmojiUI", "Emoji/DeleteBtn"));
        EXPECT_EQ(Input()->text(), c.after);
    }
    // An emoji cell types its key.
    Input()->SetText("hi");
    auto* content = In("EmojiUI", "Emoji/ScrollView/Viewport/Content");
    ASSERT_NE(content, nullptr);
    TesselEngine::Button* first = nullptr;
    for (const auto& cell : content->children()) {
        // Inactive cells are skipped, so the tap goes to the first emoji a user could see.
        if (cell->activeSelf() && first == nullptr) first = cell->GetComponent<TesselEngine::Button>();
    }
    TapOn(first);
    // The key is added behind the text that is already there and stays in its typed form; it
    // becomes a picture only in the shown line.
    EXPECT_EQ(Input()->text(), "hi[笑]");
    EXPECT_TRUE(ShownIn("ChatToolUI", "InputMessageBG/Group2/SendButton"));
}

TEST_F(ChatPanelTest, VoiceSwitchesTellTheHostAndShowTheirState) {
    auto& toasts = TesselEngine::Kits::Toast::Current();
    // Both switches start open, so a first tap closes. The host is told 1 for paused and 0 for
    // running: the two microphone taps send 1 and then 0, the single speaker tap sends 1.
    TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "MicButton"));
    EXPECT_EQ(toasts.Shown().back(), QuenFramework::LocalizedString::Get("mic_close"));
    TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "SpeakButton"));
    EXPECT_EQ(toasts.Shown().back(), QuenFramework::LocalizedString::Get("speaker_close"));
    TapOn(PartIn<TesselEngine::Button>("ChatToolUI", "MicButton"));
    EXPECT_EQ(toasts.Shown().back(), QuenFramework::LocalizedString::Get("mic_open"));
    // The toasts appear at once, but the operations reach the host later, so they are awaited
    // before their payloads are read.
    ASSERT_TRUE(StepUntil([&] { return Operations("pauseMic").size() >= 2 && Operations("pausePlay").size() >= 1; }));
    EXPECT_EQ(Operations("pauseMic")[0], (Json{{"pause", 1}}));
    EXPECT_EQ(Operations("pauseMic")[1], (Json{{"pause", 0}}));
    EXPECT_EQ(Operations("pausePlay")[0], (Json{{"pause", 1}}));
    EXPECT_EQ(PartIn<QuenFramework::UI::UriImage>("ChatToolUI", "SpeakButton")->Uri(),
              QuenGame::PathUtils::MaskedBallTexture("mask_ball_speak_icon_sel"));

    // Once the microphone is allowed, both states go to the host again.
    Raise(Events::OnAndriodMediaAuthorizedPermission);
    // One more of each is expected, with the states left by the taps: the speaker still paused,
    // the microphone running.
    ASSERT_TRUE(StepUntil([&] { return Operations("pauseMic").size() == 3 && Operations("pausePlay").size() == 2; }));
    EXPECT_EQ(Operations("pausePlay")[1], (Json{{"pause", 1}}));
    EXPECT_EQ(Operations("pauseMic")[2], (Json{{"pause", 0}}));
}

TEST_F(ChatPanelTest, AClosedPanelBlinksForOthersAndSlidesInForTheOwnLine) {
    auto* panel = dynamic_cast<TesselEngine::RectTransform*>(In("ChatShowUI", "WorldChatPanel_Go")->transform());
    // Open, the panel stands its width and a gap from the edge: 120 in landscape, 35 in portrait.
    const bool landscape = TesselEngine::Screen::width() > TesselEngine::Screen::height();
    // Works for both screen shapes: a panel 500 wide opens to x 620 in landscape and to x 535 in
    // portrait.
    const float open = panel->rect().width + (landscape ? 120.0f : 35.0f);
    TapOn(PartIn<TesselEngine::Button>("ChatShowUI", "OnOffBtn"));
    // Gives the slide time to finish; closed, the panel rests at x 0.
    engine->RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0);
    // The picture on the button serves two checks: its address shows whether the panel is open,
    // and its colour shows the blinking.
    auto* mask = PartIn<QuenFramework::UI::UriImage>("ChatShowUI", "OnOffBtn");
    EXPECT_EQ(mask->Uri(), QuenGame::PathUtils::MaskedBallTexture("mask_ball_chatshowui_chatbtn"));

    Say(Rose, "are you there");
    ASSERT_TRUE(LinesReach(1));
    // Stops in the middle of the blinking, where the colour has moved away from plain white.
    // Another member's line must not open the panel, so x is still 0.
    engine->RunFor(0.4);
    EXPECT_NE(mask->color(), (TesselEngine::Color{1, 1, 1, 1}));  // blinking
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0);

    // The own line slides the panel open without a tap on the button, and that also ends the
    // blinking and puts the white colour back.
    Send("yes");
    ASSERT_TRUE(LinesReach(2));
    engine->RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, open);
    EXPECT_EQ(mask->color(), (TesselEngine::Color{1, 1, 1, 1}));
    EXPECT_EQ(mask->Uri(), QuenGame::PathUtils::MaskedBallTexture("mask_ball_chatshowui_chatbtn_enter"));
}

} // namespace
} // namespace QuenBallTest
