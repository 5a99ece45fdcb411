// The room's chat lines as the chat views receive them: the markup of every system line with
// members who stand in the room, the lines dropped for members who are not there, member and
// private lines, sequence ids of the own messages and the host's answers, the chat ban, and
// the answers' toasts.
#include "ball/world/room/MaskedBallSmsManager.h"

#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/DateTime.h"
#include "framework/Utils/DateUtils.h"
#include "framework/Utils/TextUtils.h"
#include "support/LogCapture.h"
#include "tests/ball_world/support/RoomFixture.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace RoomTest {
namespace {

using Modules::MaskedBall::ChatType;
using Modules::MaskedBall::MaskedBallSmsManager;
using Modules::MaskedBall::SmsMessage;
using Modules::MaskedBall::SmsType;
using QuenFramework::LocalizedString;
using QuenFramework::Utils::TextUtils;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using SmsInfo = QuenFramework::API::CppResponse::Model::MaskedBallSmsInfo;
using Model = QuenFramework::API::CppResponse::Model::MaskedBallSelectedInfo;
namespace RoomModel = QuenFramework::API::CppResponse::Model;

// Calls the chat manager directly and reads what it posts through Heard, a listener for chosen
// event ids. SetUp loads a small action and gift config, then creates and starts the manager,
// while Join puts members into MaskedBallManager, where the lines find names, avatars and genders.
// A typical test joins members, opens a Heard, calls an insert or answer method and compares the
// posted line. Heard has to exist before that call, because it keeps only what is delivered while
// it listens.
constexpr const char* Zwsp = "\xE2\x80\x8B";

// Every message of the ids it listens to, in delivery order.
class Heard final : public QuenFramework::Core::EventMessageHandler {
public:
    Heard(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    // Keeps the type beside the payload, so one listener can serve several ids and the test can
    // look at them after the call has returned.
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.emplace_back(message.Type, message.Data); }
    [[nodiscard]] std::vector<SmsMessage> Lines(int id) const {
        std::vector<SmsMessage> lines;
        for (const auto& [type, data] : messages) {
            if (type != id) continue;
            // The pointer form of any_cast yields null for another payload type, so such a message
            // is left out here. Tests therefore check the number of lines before they index into
            // them.
            if (const auto* line = std::any_cast<SmsMessage>(&data)) lines.push_back(*line);
        }
        return lines;
    }
    std::vector<std::pair<int, std::any>> messages;
};

// Some logged message holds the text.
bool Logged(const QuenTest::LogCapture& logs, const std::string& text) {
    // Held in a local so that begin and end belong to the same container. The search is for a
    // fragment, so the rest of the log line may vary.
    const auto messages = logs.Messages();
    return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

// The room's actions and gifts for the action and gift lines.
constexpr const char* ChatConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<conifgs>
  <actions>
    <action id="1" name="hi" image="icon_hi" animaiton="hi" sms="{0} waves at {1}" gender="0" showInSit="1"/>
    <action id="2" name="odd" image="icon_odd" animaiton="odd" sms="{0} and {1} meet {2}" gender="0" showInSit="1"/>
  </actions>
  <gifts>
    <gift id="101" name="rose" image="rose" price="10" models="rose_model" effect="rose_effect" color="#ff0000"/>
  </gifts>
</conifgs>)";

class SmsManagerTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this check keeps
        // the rest from running on a room that was not set up.
        ASSERT_FALSE(HasFatalFailure());
        // The loader ignores the path it is asked for and hands out ChatConfig every time, so no
        // config file is read.
        MaskedBallConfigManager::Get().LoadConfig(
            [](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", ChatConfig); });
        chat = std::make_unique<MaskedBallSmsManager>();
        chat->OnCreate();
        chat->OnStart();
    }
    void TearDown() override {
        // chat is still null when SetUp returned early. Otherwise it is stopped and destroyed
        // before the base fixture takes the room down.
        if (chat != nullptr) chat->OnStop();
        chat.reset();
        RoomFixture::TearDown();
    }

    // A member standing on its seat in the room.
    void Join(int32_t maskedID, int32_t seat, int32_t gender, std::string name, std::string avatar) {
        auto info = std::make_shared<MemberInfo>();
        info->MaskedID = maskedID;
        info->SeatID = seat;
        info->Gender = gender;
        info->MakedBallName = std::move(name);
        info->MaskedAvatar = std::move(avatar);
        // On failure ASSERT_NE returns from Join alone, not from the test that called it.
        ASSERT_NE(MaskedBallManager::Get().AddMember(info), nullptr);
    }

    // The expected lines use this colour for members of gender 2 and Blue for gender 1.
    static std::string Pink(const std::string& name) { return "<color='#FF5BA8'>" + name + "</color>"; }
    static std::string Blue(const std::string& name) { return "<color='#339FFF'>" + name + "</color>"; }
    // Expected texts are looked up by key, so the comparisons hold whatever wording the
    // localization supplies.
    static std::string T(const char* key) { return LocalizedString::Get(key); }

    std::unique_ptr<MaskedBallSmsManager> chat;
};

// The markup of every system line, with a woman (Ann) and a man (Bob) in the room.
TEST_F(SmsManagerTest, SystemLinesCarryTheMarkupTheChatCellSplits) {
    // Both numbers matter below: most packets name members by id, 31 and 32, but the action packet
    // names them by seat, 3 and 4.
    Join(31, 3, 2, "Ann", "ann.png");
    Join(32, 4, 1, "Bob", "bob.png");
    struct Case {
        const char* name;
        std::function<void(MaskedBallSmsManager&)> insert;
        ChatType chatType;
        std::string content;
        // nullopt means that the line carries no id list at all, as for actions and gifts, which
        // is not the same as an empty list.
        std::optional<std::vector<int32_t>> ids;
    };
    // The packets are declared ahead of the table because its lambdas capture them by reference
    // and run only in the loop below.
    RoomModel::MaskedBallSelectedInfo selected;
    selected.UserID = 31;
    selected.ChooseUserID = 32;
    RoomModel::MaskedBallCallInfo call;
    // The line opens with UserID, the one who agrees, and ends with PeerID. Bob therefore comes
    // first and the ids are 32, 31.
    call.UserID = 32;
    call.PeerID = 31;
    RoomModel::MaskedBallRefuseLikeInfo refuse;
    // Here the order turns round: the line opens with ChooseUserID, the one who refuses. MaskedID
    // 31 and ChooseUserID 32 give Bob refusing Ann, with the ids 32, 31.
    refuse.MaskedID = 31;
    refuse.ChooseUserID = 32;
    RoomModel::MaskedBallCancelLikeInfo cancel;
    cancel.MaskedID = 32;
    MaskedBallSmsManager::MemberActionPacket action;
    // Seat 3 is Ann and fills {0}, seat 4 is Bob and fills {1}, so the format of action 1 becomes
    // Ann waves at Bob, each name in its colour.
    action.SeatID = 3;
    action.PeerSeatID = 4;
    action.ActionID = 1;
    // The gift line takes its names and genders from the arguments, so giver and taker are plain
    // values that never join the room. Product 101 is the rose row of ChatConfig.
    MemberInfo giver;
    giver.Gender = 1;
    giver.MakedBallName = "Bob";
    MemberInfo taker;
    taker.Gender = 2;
    taker.MakedBallName = "Ann";
    RoomModel::MaskedBallGiftInfo gift;
    gift.ProductID = 101;
    // Elope lines are segments joined by a double slash. The chosen like has six: avatar in
    // brackets, coloured name and text for Ann, then the same for Bob. The join line puts the name
    // in the brackets instead of the avatar, and the action and gift lines have no separators.
    const Case cases[] = {
        {"member joined", [](auto& c) { c.InsertMemberJoinMessage(31); }, ChatType::Greet,
         T("masked_ball_chat_welcome") + "//[Ann]//" + Pink("Ann") + "//~", std::vector<int32_t>{31}},
        {"like chosen", [&](auto& c) { c.InsertLikeSelectedMessage(selected); }, ChatType::Elope,
         "[ann.png]//" + Pink("Ann") + "//" + T("masked_ball_chat_initiator") + "//[bob.png]//" + Blue("Bob") + "//" + T("masked_ball_chat_Like_Bird"),
         std::vector<int32_t>{31, 32}},
        {"match", [&](auto& c) { c.InsertCallMessage(call); }, ChatType::Elope,
         "[bob.png]//" + Blue("Bob") + "//" + T("masked_ball_chat_agree") + "//[ann.png]//" + Pink("Ann") + "//" + T("masked_ball_chat_eloping_request"),
         std::vector<int32_t>{32, 31}},
        {"like refused", [&](auto& c) { c.InsertRefuseLikeMessage(refuse); }, ChatType::Elope,
         "[bob.png]//" + Blue("Bob") + "//" + T("masked_ball_chat_refuse") + "//[ann.png]//" + Pink("Ann") + "//" + T("masked_ball_chat_eloping_request"),
         std::vector<int32_t>{32, 31}},
        {"like cancelled", [&](auto& c) { c.InsertCancelLikeMessage(cancel); }, ChatType::CallOffElope,
         "[bob.png]//" + Blue("Bob") + "//" + T("masked_ball_cancel_like_msg"), std::vector<int32_t>{32}},
        {"dice game", [](auto& c) { c.InsertStartDiceGame(31); }, ChatType::CallOffElope,
         "[ann.png]//" + Pink("Ann") + "//" + T("masked_ball_start_game_sms"), std::vector<int32_t>{31}},
        {"action", [&](auto& c) { c.InsertActionMessage(action); }, ChatType::None, Pink("Ann") + " waves at " + Blue("Bob"), std::nullopt},
        {"gift", [&](auto& c) { c.InsertGiftMessage(giver, taker, gift); }, ChatType::None,
         Blue("Bob") + T("masked_ball_give") + Pink("Ann") + "[rose]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new listener for each case, so the count of one below covers this insert alone.
        Heard heard{Events::OnRecvMessage};
        // The send time comes from the real clock, so it is bounded by a reading before the insert
        // and another after it instead of being compared with a fixed value.
        const int64_t before = QuenFramework::Utils::DateUtils::ToUnixTimeStamp(QuenFramework::Utils::DateTime::UtcNow());
        c.insert(*chat);
        const auto lines = heard.Lines(Events::OnRecvMessage);
        ASSERT_EQ(lines.size(), 1u);
        const auto& line = lines[0];
        EXPECT_EQ(line.Type, SmsType::System);
        EXPECT_EQ(line.SenderID, 0);
        EXPECT_EQ(line.ChatType, c.chatType);
        EXPECT_EQ(line.Content, c.content);
        EXPECT_EQ(line.Ids, c.ids);
        EXPECT_GE(line.SendDt, before);
        EXPECT_LE(line.SendDt, QuenFramework::Utils::DateUtils::ToUnixTimeStamp(QuenFramework::Utils::DateTime::UtcNow()));
    }
}

// A member without a masked name still gets its lines: empty colour tags and empty brackets.
TEST_F(SmsManagerTest, MemberWithoutANameGetsEmptyTagsAndBrackets) {
    // Built by hand because Join always assigns a name and an avatar. Both stay unset here, so the
    // dice line, which brackets the avatar, gets empty brackets too.
    auto info = std::make_shared<MemberInfo>();
    info->MaskedID = 33;
    info->SeatID = 5;
    info->Gender = 1;
    ASSERT_NE(MaskedBallManager::Get().AddMember(info), nullptr);
    Heard heard{Events::OnRecvMessage};
    chat->InsertMemberJoinMessage(33);
    chat->InsertStartDiceGame(33);
    const auto lines = heard.Lines(Events::OnRecvMessage);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Content, T("masked_ball_chat_welcome") + "//[]//" + Blue("") + "//~");
    EXPECT_EQ(lines[1].Content, "[]//" + Blue("") + "//" + T("masked_ball_start_game_sms"));
}

// Names members choose cannot add segments, tags or sprites to the lines they appear in.
TEST_F(SmsManagerTest, ChosenNamesCannotBreakTheMarkup) {
    Join(31, 3, 2, "a//b</color>[coin]", "x//y.png");
    Heard heard{Events::OnRecvMessage};
    chat->InsertMemberJoinMessage(31);
    chat->InsertStartDiceGame(31);
    const auto lines = heard.Lines(Events::OnRecvMessage);
    ASSERT_EQ(lines.size(), 2u);
    // Zwsp goes between the two slashes and after each opening < or [, while closing > and ] stay
    // as they are. A name a//b thus no longer holds the separator that would split it into two
    // segments.
    const std::string escaped = std::string("a/") + Zwsp + "/b<" + Zwsp + "/color>[" + Zwsp + "coin]";
    EXPECT_EQ(lines[0].Content, T("masked_ball_chat_welcome") + "//[" + escaped + "]//" + Pink(escaped) + "//~");
    // The avatar's file name gets the same treatment as the name, so its double slash is broken up
    // as well.
    EXPECT_EQ(lines[1].Content, std::string("[x/") + Zwsp + "/y.png]//" + Pink(escaped) + "//" + T("masked_ball_start_game_sms"));
}

// Lines about members who are not in the room are dropped with one Info line each; the wine
// line also stays away for a wine bought for oneself or one the wine list lacks.
TEST_F(SmsManagerTest, LinesForAbsentMembersAreDropped) {
    // Ann is the only member present, so each dropped line about a pair has one valid side and
    // fails on the other, id 99 or seat 8.
    Join(31, 3, 2, "Ann", "ann.png");
    RoomModel::MaskedBallSelectedInfo selected;
    selected.UserID = 31;
    selected.ChooseUserID = 99;
    MaskedBallSmsManager::MemberActionPacket action;
    action.SeatID = 3;
    action.PeerSeatID = 8;
    action.ActionID = 1;
    RoomModel::MaskedBallBuyWineInfo selfWine;
    // Buyer and receiver are both Ann, who is in the room, so this line is dropped for being a
    // purchase for oneself and not for a missing member.
    selfWine.UserID = 31;
    selfWine.PeerID = 31;
    RoomModel::MaskedBallBuyWineInfo unknownWine;
    unknownWine.UserID = 31;
    // The receiver is absent as well, yet the table expects no User Invalid message for this wine.
    unknownWine.PeerID = 99;
    unknownWine.ProductID = 5;
    struct Case {
        const char* name;
        std::function<void(MaskedBallSmsManager&)> insert;
        const char* log;  // null: nothing is logged
    };
    const Case cases[] = {
        {"join", [](auto& c) { c.InsertMemberJoinMessage(99); }, "MaskedBall InsertMemberJoinMessage User Invalid"},
        {"like chosen", [&](auto& c) { c.InsertLikeSelectedMessage(selected); }, "MaskedBall InsertLikeSelectedMessage User Invalid"},
        {"action", [&](auto& c) { c.InsertActionMessage(action); }, "MaskedBall InsertActionMessage User Invalid"},
        {"dice", [](auto& c) { c.InsertStartDiceGame(99); }, "MaskedBall InsertStartDiceGame User Invalid"},
        {"own wine", [&](auto& c) { c.InsertWineMessage(selfWine); }, nullptr},
        {"unlisted wine", [&](auto& c) { c.InsertWineMessage(unknownWine); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard{Events::OnRecvMessage};
        // Capturing starts anew for each case, so a message logged for an earlier row cannot
        // satisfy this one.
        QuenTest::LogCapture logs;
        c.insert(*chat);
        EXPECT_TRUE(heard.messages.empty());
        if (c.log != nullptr) EXPECT_TRUE(logs.Contains(c.log));
        else EXPECT_FALSE(Logged(logs, "User Invalid"));
    }
}

// An action row whose format wants more than its two names loses its line and says so.
TEST_F(SmsManagerTest, ActionFormatThatDoesNotFitIsSkipped) {
    Join(31, 3, 2, "Ann", "ann.png");
    Join(32, 4, 1, "Bob", "bob.png");
    MaskedBallSmsManager::MemberActionPacket action;
    action.SeatID = 3;
    action.PeerSeatID = 4;
    // Action 2 asks for {2}, but only the names for {0} and {1} are supplied. Both members are
    // present, so the format is the one reason left for dropping the line.
    action.ActionID = 2;
    Heard heard{Events::OnRecvMessage};
    QuenTest::LogCapture logs;
    // The mismatch has to be dealt with inside the manager: no exception reaches the caller, and
    // the log names the action's id.
    EXPECT_NO_THROW(chat->InsertActionMessage(action));
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_TRUE(Logged(logs, "MaskedBall InsertActionMessage bad format of action 2"));
}

// Other members' lines keep what they typed (emoji keys included) but cannot open a tag; a
// private line names the own user as its peer.
TEST_F(SmsManagerTest, MemberMessagesBecomeTextLines) {
    Join(32, 4, 1, "Bob", "bob.png");
    Heard heard{Events::OnRecvMessage, Events::OnSendPrivateChatMessage};
    SmsInfo room;
    room.SenderID = 32;
    room.Content = "hi [smile] // <b>x</b>";
    room.SendDT = 1700000000;
    chat->OnMemberMaskedBallSms(0, room);
    // Copies the sender and the time, so the private message differs from the room message only in
    // its content.
    SmsInfo single = room;
    single.Content = "psst";
    chat->OnMemberMaskedBallSingleSms(0, single);
    const auto lines = heard.Lines(Events::OnRecvMessage);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Type, SmsType::Text);
    EXPECT_EQ(lines[0].SenderID, 32);
    // Typed text is treated more mildly than names: the brackets and the double slash stay
    // untouched, and only each < is followed by Zwsp.
    EXPECT_EQ(lines[0].Content, std::string("hi [smile] // <") + Zwsp + "b>x<" + Zwsp + "/b>");
    EXPECT_EQ(lines[0].SendDt, 1700000000);
    EXPECT_EQ(lines[0].RoleName, "Bob");
    EXPECT_EQ(lines[0].AvatarImageName, "bob.png");
    EXPECT_EQ(lines[0].Gender, 1);
    EXPECT_EQ(lines[0].ChatType, ChatType::None);
    const auto privates = heard.Lines(Events::OnSendPrivateChatMessage);
    ASSERT_EQ(privates.size(), 1u);
    EXPECT_EQ(privates[0].Content, "psst");
    EXPECT_EQ(privates[0].ChatType, ChatType::PrivateChat);
    // The incoming packet sets no peer in this test; the line gets the own user's id as its
    // receiving side.
    EXPECT_EQ(privates[0].PeerID, OwnID);

    QuenTest::LogCapture logs;
    // Id 77 never joined, so both handlers should post nothing. The total of 2 below is the room
    // line and the private line from before.
    room.SenderID = 77;
    chat->OnMemberMaskedBallSms(0, room);
    single.SenderID = 77;
    chat->OnMemberMaskedBallSingleSms(0, single);
    EXPECT_EQ(heard.messages.size(), 2u);
    EXPECT_TRUE(logs.Contains("MaskedBall OnMemberMaskedBallSms User Invalid"));
    EXPECT_TRUE(logs.Contains("MaskedBall OnMemberMaskedBallSingleSms User Invalid"));
}

// A chat ban is recorded with the time it came and passed on to the views.
TEST_F(SmsManagerTest, ChatBanIsRecorded) {
    Heard heard{Events::OnMaskedBallSmsForbidNotify};
    RoomModel::MaskedBallSmsForbidInfo ban;
    ban.EndDT = 1700000600;
    ban.LeftForbidDur = 600;
    const int64_t before = QuenFramework::Utils::DateUtils::ToUnixTimeStamp(QuenFramework::Utils::DateTime::UtcNow());
    chat->OnMaskedBallSmsForbidNotify(0, ban);
    // The duration is the remaining time from LeftForbidDur, 600, not the end time in EndDT.
    EXPECT_EQ(chat->ForbidDuration, 600);
    EXPECT_GE(chat->ForbidTime, before);
    ASSERT_EQ(heard.messages.size(), 1u);
    // Views receive the ban packet itself as the payload. The cast gives null if another type was
    // posted, hence the check before it is read.
    const auto* posted = std::any_cast<RoomModel::MaskedBallSmsForbidInfo>(&heard.messages[0].second);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->LeftForbidDur, 600u);
}

// The report answer's toast comes only for an accepted report.
TEST_F(SmsManagerTest, AcceptedReportShowsItsToast) {
    auto& toast = TesselEngine::Kits::Toast::Current();
    const size_t before = toast.Shown().size();
    // A result other than 0 comes first, so the same starting count serves both checks: unchanged
    // after 5, one higher after 0.
    chat->OnMaskedBallReportSms(5);
    EXPECT_EQ(toast.Shown().size(), before);
    chat->OnMaskedBallReportSms(0);
    // Fatal on purpose of order: back() may only be read once the list is known to hold the new
    // toast.
    ASSERT_EQ(toast.Shown().size(), before + 1);
    EXPECT_EQ(toast.Shown().back(), T("masked_ball_report_tips"));
}

} // namespace
} // namespace RoomTest
