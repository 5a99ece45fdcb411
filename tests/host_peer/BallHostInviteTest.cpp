// The ball host's invitations: relayed with their answers, refused for a busy member, timed out,
// and the pairs they make ended by a refusal.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// An invitation is opened by the user or by a member, then answered, taken back or timed out, and
// an accepted one leaves a pair behind. The tests follow that path through the envelopes and check
// in Snapshot that nothing stays open. The fixture's Invite and Deal send the user's requests,
// while the host's Member calls play the other side.
constexpr int Master = 10001;
constexpr int Rose = 20001;
constexpr int Fox = 20002;

const char* const Room = R"({"seats": 4, "members": [
  {"masked_id": 20001, "gender": 2, "seat": 1, "name": "Rose"}, {"masked_id": 20002, "gender": 1, "seat": 3, "name": "Fox"}]})";

// The user joins in the constructor and the answer is dropped, so the tests see only envelopes
// about invitations. room comes before host because Parse takes its address.
struct InviteRoom {
    InviteRoom() : room(Json::parse(Room)), host(BallHost::Parse(&room, Master)) {
        (void)host.Answer("joinMaskedBall", {{"_userID", Master}, {"_gender", 1}, {"_curOutfitList", Json::array()}});
    }
    // An op of 1 opens the invitation and 0 takes it back.
    std::vector<OutgoingEnvelope> Invite(int peer, int action, int op = 1) {
        return host.Answer("maskedBallActionInvite", {{"_actionID", action}, {"_peerID", peer}, {"_opType", op}});
    }
    // Deal's peer is the other side: the inviter when answering, or the partner when ending a
    // pair.
    std::vector<OutgoingEnvelope> Deal(int inviter, int action, int op) {
        return host.Answer("maskedBallDealActionInvite", {{"_actionID", action}, {"_opType", op}, {"_peerID", inviter}});
    }
    Json room;
    BallHost host;
};

Json Body(const OutgoingEnvelope& envelope) { return Json::parse(envelope.Text); }

TEST(BallHostInvite, RelaysTheUsersInvitationAndTheMembersAnswer) {
    InviteRoom r;
    const auto sent = r.Invite(Rose, 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Name, "onMaskedBallActionInvite");
    EXPECT_EQ(sent[0].Result, 0);
    EXPECT_EQ(sent[1].Name, "onMemberMaskedBallActionInvite");
    // The user's invitation is also relayed as a room notice, with the time allowed for an answer
    // in _duration.
    EXPECT_EQ(Body(sent[1]), (Json{{"_userID", Master}, {"_peerID", Rose}, {"_actionID", 1}, {"_duration", BallHost::InviteDuration}, {"_opType", 1}}));

    // Fox cannot be invited while the user's invitation is open, nor Rose by anyone.
    EXPECT_EQ(r.Invite(Fox, 2)[0].Result, BallHost::InviteUserBusy);

    const auto accepted = r.host.MemberAnswersInvite(Rose, true);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].Name, "onMemberMaskedBallDealActionInvite");
    // In the answer the roles are turned round: Rose, who answers, is _userID and the inviting
    // user is _peerID.
    EXPECT_EQ(Body(accepted[0]), (Json{{"_userID", Rose}, {"_peerID", Master}, {"_actionID", 1}, {"_opType", 1}}));
    EXPECT_TRUE(r.host.MemberAnswersInvite(Rose, true).empty());  // answered once
    ASSERT_EQ(r.host.Snapshot().Pairs.size(), 1u);

    // The user lets go: a refusal naming the partner ends the pair.
    const auto ended = r.Deal(Rose, 1, 0);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].Name, "onMaskedBallDealActionInvite");
    // Op 0 goes through the same request as a refusal, but no invitation is open any more, so it
    // ends the pair. The notice names the user first, as the one who acts.
    EXPECT_EQ(Body(ended[1]), (Json{{"_userID", Master}, {"_peerID", Rose}, {"_actionID", 1}, {"_opType", 0}}));
    EXPECT_TRUE(r.host.Snapshot().Pairs.empty());
}

TEST(BallHostInvite, AMembersInvitationIsAnsweredByTheUserOrRunsOut) {
    struct Case {
        const char* name;
        std::function<std::vector<OutgoingEnvelope>(InviteRoom&)> end;
        const char* notice;
        int opType;
        size_t pairs;
    };
    // The last two columns are the _opType heard and the pairs left. A time-out comes under the
    // invitation's notice with _opType 2, not under the answer's, and only acceptance makes a
    // pair.
    const Case cases[] = {
        {"accepted", [](InviteRoom& r) { return r.Deal(Fox, 2, 1); }, "onMemberMaskedBallDealActionInvite", 1, 1},
        {"refused", [](InviteRoom& r) { return r.Deal(Fox, 2, 0); }, "onMemberMaskedBallDealActionInvite", 0, 0},
        {"timed out", [](InviteRoom& r) { return r.host.InviteTimesOut(Fox); }, "onMemberMaskedBallActionInvite", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InviteRoom r;
        const auto invited = r.host.MemberInvites(Fox, 2);
        ASSERT_EQ(invited.size(), 1u);
        EXPECT_EQ(Body(invited[0])["_userID"], Fox);
        EXPECT_EQ(Body(invited[0])["_peerID"], Master);
        const auto end = c.end(r);
        ASSERT_FALSE(end.empty());
        // The user's own answers put the direct reply first, so the notice is taken from the end.
        // That also fits a time-out, which has no request to reply to.
        EXPECT_EQ(end.back().Name, c.notice);
        EXPECT_EQ(Body(end.back())["_opType"], c.opType);
        EXPECT_TRUE(r.host.Snapshot().Invites.empty());
        EXPECT_EQ(r.host.Snapshot().Pairs.size(), c.pairs);
    }
}

TEST(BallHostInvite, TheUserTakesBackItsInvitation) {
    InviteRoom r;
    (void)r.Invite(Rose, 2);
    const auto cancelled = r.Invite(Rose, 2, 0);
    ASSERT_EQ(cancelled.size(), 2u);
    EXPECT_EQ(Body(cancelled[1])["_opType"], 0);
    EXPECT_TRUE(r.host.Snapshot().Invites.empty());
    // Once the invitation is withdrawn, a late acceptance has nothing to answer and yields no
    // envelopes.
    EXPECT_TRUE(r.host.MemberAnswersInvite(Rose, true).empty());
}

} // namespace
} // namespace HostPeerTest
