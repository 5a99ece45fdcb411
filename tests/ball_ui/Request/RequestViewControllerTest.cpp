// The room's request list by taps against the ball host: votes against a member (not in the
// first nine seconds, once per member), likes of the own user, dice kick-out votes, invitations
// that make the own avatar stand up before the acceptance goes out, and the one-second countdown.
#include "tests/ball_ui/support/BallListsFixture.h"

#include "ball/world/actions/ActionManager.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/TextUtils.h"
#include "tests/ball_ui/support/RoomEvents.h"

#include <gtest/gtest.h>

#include <memory>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::LocalizedString;
using ::Modules::MaskedBall::ActionManager;

constexpr uint32_t Stool = 101;  // "Seat_Stool_01"

std::string Icon(const char* name) { return QuenGame::PathUtils::MaskedBallTexture(name); }

class RequestListTest : public BallListsTest {
protected:
    bool Ready() {
        if (!OpenRoomWithLists()) return false;
        listen = std::make_unique<RoomEvents>(std::initializer_list<int32_t>{Events::OnMemberMaskedBallListenList});
        return true;
    }
    // Every notice the host sent before this one has been handled once the listen list is heard.
    bool Flush() {
        const int before = listen->Count(Events::OnMemberMaskedBallListenList);
        Send(host.Ball()->ListenList(host.Ball()->Snapshot().Listen));
        return StepUntil([&] { return listen->Count(Events::OnMemberMaskedBallListenList) > before; });
    }
    // The room lets the own user vote once more than nine seconds passed since the join.
    void PassTheVoteWait() { engine->RunFor(10.0); }
    static bool AdvanceUntilSat() {
        return QuenTest::AdvanceUntil(*engine, [] { return !ActionManager::Get().IsMasterInSitAction(); }, 0.02);
    }
    static std::string RowName(const RequestCell* row) { return TextOf(row, "Content/UserNameText"); }

    std::unique_ptr<RoomEvents> listen;
};

TEST_F(RequestListTest, AVoteAgainstAMemberShowsOnlyAfterNineSecondsAndOncePerMember) {
    ASSERT_TRUE(Ready());
    Send(host.Ball()->VoteNotice(Rose, 0, 30));
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(RequestRows().empty()) << "a vote in the first nine seconds after the join adds no row";

    PassTheVoteWait();
    Send(host.Ball()->VoteNotice(Rose, 0, 30));
    ASSERT_TRUE(WaitForRows(1));
    const auto* row = RequestRows()[0];
    EXPECT_EQ(IconOf(row), Icon("masked_ball_requestcell_kicktype"));
    EXPECT_EQ(TextOf(row, "Content/OpText"), LocalizedString::Get("masked_ball_request_out"));
    EXPECT_EQ(TextOf(row, "Content/ActionType"), "");
    EXPECT_EQ(RowName(row), "Rose");
    EXPECT_FLOAT_EQ(BarOf(row), 1.0f);

    // A member with a row already gets no second one, whatever the row's kind.
    Send(host.Ball()->VoteNotice(Rose, 0, 30));
    Send(host.Ball()->MemberLikes(Fox, Master));
    ASSERT_TRUE(WaitForRows(2));
    Send(host.Ball()->VoteNotice(Fox, 0, 30));
    ASSERT_TRUE(Flush());
    ASSERT_EQ(RequestRows().size(), 2u);

    TapRow(RequestRows()[0], "Yes");
    ASSERT_TRUE(WaitForRequests("maskedBallDislike", 1));
    EXPECT_EQ(Requests("maskedBallDislike")[0]["_peerID"], Rose);
    ASSERT_EQ(RequestRows().size(), 1u);
    EXPECT_EQ(IconOf(RequestRows()[0]), Icon("masked_ball_requestcell_liketype"));
}

TEST_F(RequestListTest, TwoLikesFromOneMemberMakeTwoRowsAndAcceptingOneClearsEveryLikeRow) {
    ASSERT_TRUE(Ready());
    Send(host.Ball()->MemberLikes(Rose, Master));
    Send(host.Ball()->MemberLikes(Rose, Master));
    ASSERT_TRUE(WaitForRows(2));
    for (const auto* row : RequestRows()) {
        EXPECT_EQ(RowName(row), "Rose");
        EXPECT_EQ(TextOf(row, "Content/OpText"), LocalizedString::Get("masked_ball_request_agree"));
    }
    // A like between two others is not the own user's to answer.
    Send(host.Ball()->MemberLikes(Fox, Rose));
    ASSERT_TRUE(Flush());
    ASSERT_EQ(RequestRows().size(), 2u);

    TapRow(RequestRows()[1], "Yes");
    EXPECT_TRUE(RequestRows().empty());
    ASSERT_TRUE(WaitForRequests("maskedBallLike", 1));
    EXPECT_EQ(Requests("maskedBallLike")[0], Json({{"_peerID", Rose}, {"_opType", 0}}));
}

// Names come from other members: tag marks in them read as text, in the member name colour.
TEST_F(RequestListTest, ARowNamesItsMemberAsTextInTheNameColour) {
    ASSERT_TRUE(Ready());
    const std::string name = "<size=80>Eve</size>";
    Host::BallHost::Member eve;
    eve.MaskedID = 20004;
    eve.Gender = 2;
    eve.Name = name;
    Send(host.Ball()->MemberJoins(eve));
    Send(host.Ball()->MemberLikes(20004, Master));
    Send(host.Ball()->MemberLikes(Fox, Master));
    ASSERT_TRUE(WaitForRows(2));
    const struct {
        const char* who;
        std::string name;
        TesselEngine::Color colour;
    } cases[] = {{"a woman", QuenFramework::Utils::TextUtils::EscapeRichText(name), {255 / 255.0f, 91 / 255.0f, 168 / 255.0f, 1}},
                 {"a man", "Fox", {51 / 255.0f, 159 / 255.0f, 168 / 255.0f, 1}}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].who);
        const auto* text = PartOf<TesselEngine::Text>(RequestRows()[i], "Content/UserNameText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), cases[i].name);
        EXPECT_FLOAT_EQ(text->color().r, cases[i].colour.r);
        EXPECT_FLOAT_EQ(text->color().g, cases[i].colour.g);
        EXPECT_FLOAT_EQ(text->color().b, cases[i].colour.b);
    }
}

TEST_F(RequestListTest, RefusingALikeRemovesOnlyItsRow) {
    ASSERT_TRUE(Ready());
    Send(host.Ball()->MemberLikes(Rose, Master));
    Send(host.Ball()->MemberLikes(Fox, Master));
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_EQ(RowName(RequestRows()[1]), "Fox");
    TapRow(RequestRows()[1], "No");
    ASSERT_TRUE(WaitForRequests("maskedBallLike", 1));
    EXPECT_EQ(Requests("maskedBallLike")[0], Json({{"_peerID", Fox}, {"_opType", 1}}));
    ASSERT_EQ(RequestRows().size(), 1u);
    EXPECT_EQ(RowName(RequestRows()[0]), "Rose");

    // A withdrawn like and a member who leaves take their rows with them.
    Send(host.Ball()->MemberCancelsLike(Rose, Master));
    ASSERT_TRUE(WaitForRows(0));
}

// A row lives its seconds in one-second steps, its bar showing the share left.
TEST_F(RequestListTest, ARowCountsDownOnceASecondWithItsBar) {
    ASSERT_TRUE(Ready());
    host.Ball()->SetLikeDuration(3);
    Send(host.Ball()->MemberLikes(Rose, Master));
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_FLOAT_EQ(BarOf(RequestRows()[0]), 1.0f);
    const double tick = 0.05;
    const float shares[] = {2.0f / 3, 1.0f / 3};
    for (float share : shares) {
        SCOPED_TRACE(share);
        EXPECT_NEAR(SecondsUntil([&] { return RequestRows().size() == 1 && BarOf(RequestRows()[0]) < share + 0.01f; }, tick), 1.0, tick + 1e-6);
        EXPECT_NEAR(BarOf(RequestRows()[0]), share, 1e-5);
    }
    EXPECT_NEAR(SecondsUntil([&] { return RequestRows().empty(); }, tick), 1.0, tick + 1e-6);
}

// The dice table's kick-out vote comes without seconds left: its row draws an empty bar instead
// of dividing by zero and goes at the first tick; accepting it votes too.
TEST_F(RequestListTest, AKickOutVoteWithoutSecondsDrawsAnEmptyBarAndVotesOnYes) {
    ASSERT_TRUE(Ready());
    auto& actions = ActionManager::Get();
    Send(host.Ball()->DiceRequest(Rose, "enterDiceGame", {{"_seatID", 1}}));
    Send(host.Ball()->DiceRequest(Fox, "enterDiceGame", {{"_seatID", 2}}));
    ASSERT_TRUE(StepUntil([&] { return actions.GetSitObjID(Rose) == 201u && actions.GetSitObjID(Fox) == 202u; }));
    Send(host.Ball()->DiceRequest(Rose, "kickoutDiceGame", {{"_peerID", Fox}}));
    ASSERT_TRUE(WaitForRows(1));
    const auto* row = RequestRows()[0];
    EXPECT_EQ(IconOf(row), Icon("masked_ball_dice_game_kick_icon"));
    EXPECT_EQ(RowName(row), "Fox");
    EXPECT_EQ(BarOf(row), 0.0f);
    const double gone = SecondsUntil([&] { return RequestRows().empty(); });
    EXPECT_GT(gone, 0.9);
    EXPECT_LE(gone, 1.0 + 0.05 + 1e-6);

    // The vote put Fox out; he sits down again and Rose votes once more.
    Send(host.Ball()->DiceRequest(Fox, "enterDiceGame", {{"_seatID", 2}}));
    ASSERT_TRUE(StepUntil([&] { return actions.GetSitObjID(Fox) == 202u; }));
    Send(host.Ball()->DiceRequest(Rose, "kickoutDiceGame", {{"_peerID", Fox}}));
    ASSERT_TRUE(WaitForRows(1));
    TapRow(RequestRows()[0], "Yes");
    ASSERT_TRUE(WaitForRequests("kickoutDiceGame", 1));
    EXPECT_EQ(Requests("kickoutDiceGame")[0]["_peerID"], Fox);
    EXPECT_TRUE(RequestRows().empty());
}

TEST_F(RequestListTest, InvitationRowsShowTheirActionAndGoWhenTheInvitationEnds) {
    ASSERT_TRUE(Ready());
    const struct {
        int32_t inviter;
        int32_t action;
        const char* icon;
        const char* text;
    } cases[] = {{Rose, 1, "action_icon_hold_hands", "masked_ball_action_hands"}, {Fox, 2, "action_icon_embrace", "masked_ball_action_embrace"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Send(host.Ball()->MemberInvites(c.inviter, c.action));
        ASSERT_TRUE(WaitForRows(1));
        const auto* row = RequestRows()[0];
        EXPECT_EQ(IconOf(row), Icon(c.icon));
        EXPECT_EQ(TextOf(row, "Content/OpText"), LocalizedString::Get("masked_ball_action_invite_msg"));
        EXPECT_EQ(TextOf(row, "Content/ActionType"), LocalizedString::Get(c.text));
        Send(host.Ball()->InviteTimesOut(c.inviter));
        ASSERT_TRUE(WaitForRows(0));
    }
}

TEST_F(RequestListTest, AcceptingAnInvitationStandsUpFirstThenAnswers) {
    ASSERT_TRUE(Ready());
    auto& actions = ActionManager::Get();
    // A seat is asked of the room server, so the link must have synchronised first.
    ASSERT_TRUE(StepUntil([] { return App::Current().GrsClient()->IsSyncFinished(); }));
    actions.SitDown(Stool, nullptr);
    ASSERT_TRUE(StepUntil([&] { return actions.IsSit(Master); }));
    ASSERT_TRUE(AdvanceUntilSat());

    Send(host.Ball()->MemberInvites(Rose, 2));
    ASSERT_TRUE(WaitForRows(1));
    TapRow(RequestRows()[0], "Yes");
    EXPECT_TRUE(RequestRows().empty());
    ASSERT_TRUE(StepUntil([&] { return !actions.IsSit(Master); }));
    EXPECT_TRUE(Requests("maskedBallDealActionInvite").empty()) << "the answer waits until the own avatar stands";
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !Requests("maskedBallDealActionInvite").empty(); }, 0.02));
    EXPECT_EQ(Requests("maskedBallDealActionInvite")[0], Json({{"_actionID", 2}, {"_opType", 1}, {"_peerID", Rose}}));
}

} // namespace
} // namespace QuenBallTest
