// The ball host's answers to the user's own role actions, and requests whose answers it loses on
// purpose.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// Builds a host from a one-member room, joins it or not, and reads the result code of
// maskedBallAction, which depends on the membership that joinMaskedBall leaves in the host. The
// second test silences the join and uses the refused action as proof that no state changed.
constexpr int Master = 10001;

const char* const Room = R"({"room_id": 7, "channel_id": 900001, "seats": 4,
  "members": [{"masked_id": 20001, "gender": 2, "seat": 1, "name": "Rose"}], "cards": []})";

TEST(BallHostRoleActionTest, AnActionIsTakenWhileTheUserAndItsPartnerAreInTheRoom) {
    struct Case {
        const char* name;
        bool joined;
        int peer;
        int result;
    };
    // Peer 0 names no partner, so only the user's own membership counts: it passes after a join
    // and fails before one. Member 20001 is in the room, 20009 is not.
    const Case cases[] = {
        {"the help billboard", true, 0, 0},
        {"with a member", true, 20001, 0},
        {"with someone gone", true, 20009, BallHost::NotInRoom},
        {"before the join", false, 0, BallHost::NotInRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json room = Json::parse(Room);
        // A fresh host per case, so an earlier case's join cannot carry over.
        BallHost host(BallHost::Parse(&room, Master));
        if (c.joined) (void)host.Answer("joinMaskedBall", Json::object());
        const auto out = host.Answer("maskedBallAction", {{"_actionID", 3}, {"_actionType", 1}, {"_peerID", c.peer}});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].Name, AnswerName("maskedBallAction"));
        EXPECT_EQ(out[0].Result, c.result);
    }
}

TEST(BallHostRoleActionTest, AnUnansweredRequestGetsNoAnswerAndChangesNothing) {
    Json room = Json::parse(Room);
    BallHost host(BallHost::Parse(&room, Master));
    host.SetUnanswered("joinMaskedBall");
    EXPECT_TRUE(host.Answer("joinMaskedBall", Json::object()).empty());
    EXPECT_EQ(host.Answer("maskedBallAction", {{"_peerID", 0}})[0].Result, BallHost::NotInRoom);  // the join was not taken
    // Silence applies to the named request alone, and the card needs no join.
    EXPECT_FALSE(host.Answer("queryMaskedBallUserCard", Json::object()).empty());
}

} // namespace
} // namespace HostPeerTest
