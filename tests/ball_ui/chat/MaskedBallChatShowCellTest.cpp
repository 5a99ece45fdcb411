// The chat line in the booted room: each line kind shows its layout with its members' names and
// texts, taps on names post the card or private-chat notice, a held line opens its pop-up, and
// the pop-up's copy and report reach the clipboard and the host.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/ui/chat/MaskedBallChatShowCell.h"
#include "ball/ui/chat/MaskedBallChatShowView.h"
#include "ball/world/config/EmojiManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Input/Input.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Clipboard.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextGenerator.h"
#include "framework/App.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Core/Exceptions.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/DateUtils.h"
#include "framework/Utils/TextUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowCell;
using QuenFramework::Utils::TextUtils;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

constexpr int32_t Rose = 20001;  // female
constexpr int32_t Fox = 20002;   // male
// Stands for a member who is not in the room; a private line with this peer shows empty texts.
constexpr int32_t Absent = 29999;
// The ideographic space U+3000 in UTF-8, which a shown line carries in place of a line break.
const std::string Space3000 = "\xE3\x80\x80";

// The masked ids posted for each event id it listens to, in order.
class MemberTaps final : public QuenFramework::Core::EventMessageHandler {
public:
    // Listening starts with construction, so a test creates this object before its first tap.
    MemberTaps() {
        RegisterEventMessage(Events::OnClickRecvMessage);
        RegisterEventMessage(Events::OnClickPrivateChat);
    }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // only events that carry exactly an int32_t are recorded.
        if (const auto* id = std::any_cast<int32_t>(&message.Data)) posted.emplace_back(message.Type, *id);
    }
    std::vector<std::pair<int, int32_t>> posted;
};

// Builds a line without the host. The sequence number 7 and the send time are fixed because later
// checks compare them, in the shown time and in the report request. Ids is left as the message's
// own default when none are given.
std::shared_ptr<SmsMessage> Line(ChatType type, int32_t sender, std::string content, std::vector<int32_t> ids = {}, int32_t peer = 0,
                                 int32_t gender = 0) {
    auto sms = std::make_shared<SmsMessage>();
    sms->SeqID = 7;
    sms->SenderID = sender;
    sms->SendDt = 1767000000;
    sms->Content = std::move(content);
    sms->ChatType = type;
    sms->PeerID = peer;
    sms->Gender = gender;
    if (!ids.empty()) sms->Ids = std::move(ids);
    return sms;
}

// These tests drive single line objects through Init, without the list that normally feeds them,
// so each one decides exactly which message a cell holds and when it is reused.
class ChatCellTest : public BallSceneTest {
protected:
    void SetUp() override {
        BallSceneTest::SetUp();
        ASSERT_TRUE(OpenRoom());
        // The cells take names and genders from the room's members, so no line may be filled
        // before all three, the own user included, have arrived.
        ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; }));
    }

    // A fresh line object from the room's UI bundle, on the canvas's top left.
    MaskedBallChatShowCell* NewLine() {
        // Loads the same template from the same bundle as the room, so the paths used in the tests
        // are checked against the real layout. A missing template gives null, which callers assert
        // on before using the cell.
        auto* bundle = QuenFramework::App::Current().AssetBundleRepository()->Get(MaskedBallSceneController::MaskedBallUIBundle).get();
        const auto* original = bundle->LoadGameObject(QuenGame::PathUtils::MaskedBallUI("Chitchat/ChatMessageItem"));
        if (original == nullptr) return nullptr;
        auto* canvas = TesselEngine::GameObject::Find("__UICanvas");
        auto* line = TesselEngine::Object::Instantiate(*original, canvas != nullptr ? canvas->transform() : nullptr);
        engine->RunFrames(1);  // wakes and starts
        return line->GetComponent<MaskedBallChatShowCell>();
    }

    static TesselEngine::GameObject* At(MaskedBallChatShowCell* cell, const std::string& path) {
        auto* child = cell->transform()->Find(path);
        return child != nullptr ? child->gameObject() : nullptr;
    }
    static std::string TextAt(MaskedBallChatShowCell* cell, const std::string& path) {
        auto* object = At(cell, path);
        auto* text = object != nullptr ? object->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // The centre is the midpoint of two opposite corners: (100, 40) and (300, 80) give (200, 60).
    // The path must name an existing RectTransform.
    static TesselEngine::Vector2 CenterOf(MaskedBallChatShowCell* cell, const std::string& path) {
        auto* rect = dynamic_cast<TesselEngine::RectTransform*>(cell->transform()->Find(path));
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Tap(MaskedBallChatShowCell* cell, const std::string& path) { Click(CenterOf(cell, path)); }
    // A mouse press on the point, held for the seconds, then released.
    void Hold(TesselEngine::Vector2 point, double seconds) {
        // The pointer moves before the button goes down, so the press starts on the target. A
        // frame runs after the press and another after the release, so the input system sees them
        // as two separate events even when the hold lasts 0 seconds.
        TesselEngine::InputScript::MoveMouse(point);
        TesselEngine::InputScript::PressMouseButton(0);
        engine->RunFrames(1);
        engine->RunFor(seconds);
        TesselEngine::InputScript::ReleaseMouseButton(0);
        engine->RunFrames(1);
    }
    void Click(TesselEngine::Vector2 point) { Hold(point, 0); }
    // A missing object counts as hidden. The flag read is the object's own, so a child can count
    // as shown inside a hidden layout.
    static bool Shown(MaskedBallChatShowCell* cell, const std::string& path) {
        auto* object = At(cell, path);
        return object != nullptr && object->activeSelf();
    }
};

TEST_F(ChatCellTest, EachLineKindShowsOnlyItsLayoutWithItsTexts) {
    const char* layouts[] = {"None", "Greet", "Elope", "CallOffElope", "PrivateChat"};
    struct Case {
        const char* label;
        std::shared_ptr<SmsMessage> sms;
        const char* layout;
        std::map<std::string, std::string> texts;
    };
    // System lines arrive as fields joined by "//", and some fields are not shown. The greet
    // splits into Welcome, hidden, Rose and "to the ball", of which the second is dropped; the
    // elope drops its first and fourth fields, x and y. The private lines carry gender 0 but
    // expect name colours 2 and 1, so those come from the members and not from the message.
    const std::vector<Case> cases{
        {"member message with a line break", Line(ChatType::None, Rose, "hi\nthere", {}, 0, 2), "None",
         {{"None/Msg_Txt", "hi" + Space3000 + "there"}, {"None/HeadIcon/PlayerName", TextUtils::SetNameColor(2, "Rose")}}},
        {"greet", Line(ChatType::Greet, 0, "Welcome//hidden//Rose//to the ball", {Rose}), "Greet",
         {{"Greet/Msg_Txt", "Welcome"}, {"Greet/Name/NameText", "Rose"}, {"Greet/Msg_Txt1", "to the ball"}}},
        {"elope", Line(ChatType::Elope, 0, "x//Rose//and//y//Fox//eloped", {Rose, Fox}), "Elope",
         {{"Elope/Name/NameText", "Rose"}, {"Elope/Msg_Txt", "and"}, {"Elope/Name1/NameText", "Fox"}, {"Elope/Msg_Txt1", "eloped"}}},
        {"call-off", Line(ChatType::CallOffElope, 0, "x//Rose//called it off", {Rose}), "CallOffElope",
         {{"CallOffElope/Name/NameText", "Rose"}, {"CallOffElope/Msg_Txt", "called it off"}}},
        {"private line between two others", Line(ChatType::PrivateChat, Rose, "psst", {}, Fox), "PrivateChat",
         {{"PrivateChat/Msg_Txt", "psst"},
          {"PrivateChat/Private/HeadIcon/NameText", TextUtils::SetNameColor(2, "Rose")},
          {"PrivateChat/Private/PeerIcon/NameText", TextUtils::SetNameColor(1, "Fox")}}},
        {"private line whose peer left", Line(ChatType::PrivateChat, Rose, "psst", {}, Absent), "PrivateChat",
         {{"PrivateChat/Msg_Txt", ""}, {"PrivateChat/Private/HeadIcon/NameText", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh object for every case, so a layout left on by the previous kind cannot hide a
        // missing switch in this one.
        auto* cell = NewLine();
        ASSERT_NE(cell, nullptr);
        cell->Init(c.sms, true);
        // Checks the four layouts that must be off as well as the one that must be on.
        for (const char* layout : layouts) EXPECT_EQ(Shown(cell, layout), std::string(layout) == c.layout) << layout;
        for (const auto& [path, text] : c.texts) EXPECT_EQ(TextAt(cell, path), text) << path;
        EXPECT_EQ(TextAt(cell, "TimeTxt"), QuenFramework::Utils::DateUtils::Convert(1767000000, "HH:mm:ss"));
        EXPECT_TRUE(Shown(cell, "TimeTxt"));
        // Only ordinary and private lines offer the copy and report pop-up; the room's own
        // announcements do not.
        EXPECT_EQ(cell->IsSupportPopup(), c.sms->ChatType == ChatType::None || c.sms->ChatType == ChatType::PrivateChat);
    }
}

TEST_F(ChatCellTest, SenderDecidesBackgroundReportAndAvatar) {
    // In 8-bit steps this colour is (15, 89, 158), since 0.05882353 × 255 = 15, at an opacity of
    // 0.6.
    const auto own = TesselEngine::Color{0.05882353f, 0.34901962f, 0.61960787f, 0.6f};
    const auto other = TesselEngine::Color{0, 0, 0, 0.6f};
    struct Case {
        const char* label;
        int32_t sender;
        bool avatar;
        bool report;
        float popUpWidth;
        TesselEngine::Color background;
    };
    // The pop-up is 234 wide with both copy and report, and half of that, 117, when the report
    // button is hidden because the line is the user's own. Sender 0 has no avatar but keeps the
    // report button.
    const Case cases[] = {
        {"another member", Rose, true, true, 234, other},
        {"the own user", Master, true, false, 117, own},
        {"a system line", 0, false, true, 234, TesselEngine::Color{0, 0, 0, 0.6f}},  // the template's, untouched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto* cell = NewLine();
        ASSERT_NE(cell, nullptr);
        cell->Init(Line(ChatType::None, c.sender, "hello"), false);
        // Init's second argument decides whether the time is shown; here it is false.
        EXPECT_FALSE(Shown(cell, "TimeTxt"));
        EXPECT_EQ(Shown(cell, "None/HeadIcon"), c.avatar);
        EXPECT_EQ(Shown(cell, "PopUp/ReportBtn"), c.report);
        EXPECT_EQ(dynamic_cast<TesselEngine::RectTransform*>(cell->transform()->Find("PopUp"))->sizeDelta().x, c.popUpWidth);
        EXPECT_EQ(At(cell, "None")->GetComponent<TesselEngine::Graphic>()->color(), c.background);
    }
}

TEST_F(ChatCellTest, ChatTypeOutsideItsMembersIsRefused) {
    auto* cell = NewLine();
    ASSERT_NE(cell, nullptr);
    // The cast produces a type the cell has no layout for. Init must throw rather than leave the
    // object showing the layout of an earlier message.
    EXPECT_THROW(cell->Init(Line(static_cast<ChatType>(5), Rose, "x"), true), QuenFramework::ArgumentOutOfRangeException);
    cell->Init(nullptr, true);  // nothing to show, nothing thrown
}

TEST_F(ChatCellTest, MessageWidthFitsUpTo550AndWrapsBeyond) {
    auto* cell = NewLine();
    ASSERT_NE(cell, nullptr);
    auto* element = At(cell, "None/Msg_Txt")->GetComponent<TesselEngine::LayoutElement>();
    // Read before Init, which overwrites the preferred width for short texts; the wide case below
    // needs the template's value to compare with.
    const float templateWidth = element->preferredWidth;
    auto* text = At(cell, "None/Msg_Txt")->GetComponent<TesselEngine::Text>();
    const auto measure = [&](const std::string& content) {
        TesselEngine::TextGenerator generator;
        // Dividing by pixelsPerUnit turns the generator's pixels into the units of the layout
        // element.
        return generator.GetPreferredWidth(content, text->GetGenerationSettings({0, 0})) / text->pixelsPerUnit();
    };
    cell->Init(Line(ChatType::None, Rose, "short"), true);
    // A text that fits gets its measured width plus 20, so a text 90 wide asks for 110.
    EXPECT_FLOAT_EQ(element->preferredWidth, measure("short") + 20);

    const std::string wide(200, 'w');
    // Makes sure that 200 letters really exceed the limit in the current font; otherwise the check
    // below would exercise the fitting case.
    ASSERT_GT(measure(wide), 550);
    // The first object's width was already changed by "short", so the wide text goes into a new
    // one, which must keep the template's width and wrap.
    auto* fresh = NewLine();
    fresh->Init(Line(ChatType::None, Rose, wide), true);
    EXPECT_FLOAT_EQ(At(fresh, "None/Msg_Txt")->GetComponent<TesselEngine::LayoutElement>()->preferredWidth, templateWidth);
}

TEST_F(ChatCellTest, NameTapsPostTheCardOrThePrivateChat) {
    MemberTaps taps;
    auto* cell = NewLine();
    ASSERT_NE(cell, nullptr);
    cell->Init(Line(ChatType::Elope, 0, "x//Rose//and//y//Fox//eloped", {Rose, Fox}), true);
    Tap(cell, "Elope/Name");
    Tap(cell, "Elope/Name1");
    // The same object reused for a greet: the name carries the new member only.
    cell->Init(Line(ChatType::Greet, 0, "Hi//h//Fox//!", {Fox}), true);
    Tap(cell, "Greet/Name");
    cell->Init(Line(ChatType::PrivateChat, Rose, "psst", {}, Master), true);
    Tap(cell, "PrivateChat/Private/HeadIcon");
    Tap(cell, "PrivateChat/Private/PeerIcon");
    // The whole list is compared, so a handler left over from an earlier Init would show up as an
    // extra entry. In the private line the sender Rose starts a private chat, while the own user
    // in the peer's place opens a card.
    const std::vector<std::pair<int, int32_t>> expected{
        {Events::OnClickRecvMessage, Rose}, {Events::OnClickRecvMessage, Fox}, {Events::OnClickRecvMessage, Fox},
        {Events::OnClickPrivateChat, Rose}, {Events::OnClickRecvMessage, Master}};
    EXPECT_EQ(taps.posted, expected);
}

TEST_F(ChatCellTest, HoldOpensThePopUpOnlyOnMessageAndPrivateLines) {
    auto* cell = NewLine();
    ASSERT_NE(cell, nullptr);
    cell->Init(Line(ChatType::Greet, 0, "Hi//h//Fox//!", {Fox}), true);
    // A full second is longer than the 0.6 that opens the pop-up further down, so it is the line's
    // kind and not the duration that keeps it closed here.
    Hold(CenterOf(cell, "Greet/Msg_Txt1"), 1);
    EXPECT_FALSE(cell->LongPress());
    EXPECT_FALSE(Shown(cell, "PopUp"));

    cell->Init(Line(ChatType::None, Master, "mine"), true);
    Hold(CenterOf(cell, "None"), 0.3);
    EXPECT_FALSE(cell->LongPress());  // too short
    // Together with the 0.3 above, this puts the hold threshold somewhere between 0.3 and 0.6
    // seconds.
    Hold(CenterOf(cell, "None"), 0.6);
    ASSERT_TRUE(cell->LongPress());
    EXPECT_TRUE(Shown(cell, "PopUp"));
    // Lets the pop-up finish sliding in before its position is measured.
    engine->RunFor(0.2);
    auto* popUp = dynamic_cast<TesselEngine::RectTransform*>(cell->transform()->Find("PopUp"));
    const float lineWidth = dynamic_cast<TesselEngine::RectTransform*>(cell->transform())->rect().width;
    EXPECT_NEAR(popUp->anchoredPosition().x, lineWidth + 100, 0.01);
    EXPECT_EQ(popUp->sizeDelta().x, 117);

    // A press on nothing selectable closes it.
    Click({1060, 400});  // right of the chat panel, above its bar
    EXPECT_FALSE(cell->LongPress());
    EXPECT_FALSE(Shown(cell, "PopUp"));
}

TEST_F(ChatCellTest, CopyGivesBackTheTypedTextAndReportReachesTheHost) {
    const auto& emojis = EmojiManager::Get().GetEmojis();
    ASSERT_FALSE(emojis.empty());
    const auto& emoji = emojis.front();
    auto* cell = NewLine();
    ASSERT_NE(cell, nullptr);
    // As the list hands it over: others' markup escaped, then the typed emoji key turned into its code.
    const std::string shown = "a\n" + TextUtils::EscapeRichText("<b>") + "[" + emoji.Image + "]";
    auto sms = Line(ChatType::None, Rose, shown, {}, 0, 2);
    cell->Init(sms, true);
    Hold(CenterOf(cell, "None"), 0.6);
    ASSERT_TRUE(cell->LongPress());
    engine->RunFor(0.2);
    // A known text goes in first, so whatever an earlier test left on the clipboard cannot pass
    // for a successful copy.
    TesselEngine::Clipboard::SetText("before");
    auto& toast = TesselEngine::Kits::Toast::Current();
    // Toasts pile up over the process, so the check counts from here and expects exactly one more.
    const size_t toasts = toast.Shown().size();
    Click(CenterOf(cell, "PopUp/CopyBtn"));
    EXPECT_EQ(TesselEngine::Clipboard::Text(), "a" + Space3000 + "<b>" + emoji.Name);
    ASSERT_EQ(toast.Shown().size(), toasts + 1);
    EXPECT_EQ(toast.Shown().back(), QuenFramework::LocalizedString::Get("copy_success"));
    EXPECT_FALSE(cell->LongPress());

    // The copy closed the pop-up, so the line has to be held again to reach the report button.
    Hold(CenterOf(cell, "None"), 0.6);
    ASSERT_TRUE(cell->LongPress());
    engine->RunFor(0.2);
    Click(CenterOf(cell, "PopUp/ReportBtn"));
    EXPECT_FALSE(cell->LongPress());
    ASSERT_TRUE(WaitForRequests("maskedBallReportSms", 1));
    // The report sends the content as the line received it, escapes and picture code included, and
    // not the typed form that copy restores.
    EXPECT_EQ(Requests("maskedBallReportSms")[0],
              (Json{{"_senderID", Rose}, {"_content", shown}, {"_seqID", 7}, {"_sendDT", 1767000000}}));
}

TEST_F(ChatCellTest, ListViewFindsItsWidgetsInItsTemplate) {
    using QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowView;
    auto* controller = SceneControllerManager::Get<MaskedBallSceneController>();
    ASSERT_NE(controller, nullptr);
    // Runs before the view is built, because the view looks for its widgets in this controller's
    // object cache.
    MaskedBallChatShowView::OnSceneLoading(*controller);
    MaskedBallChatShowView view(controller->GameObjectCache());
    EXPECT_NE(view.OnOffBtn(), nullptr);
    EXPECT_NE(view.OnOffBtnMask(), nullptr);
    ASSERT_NE(view.WorldChatPanelGo(), nullptr);
    ASSERT_NE(view.ChatContentTs(), nullptr);
    EXPECT_EQ(view.ChatContentTs()->gameObject()->name(), "ChatContent_Ts");
}

} // namespace
} // namespace QuenBallTest
