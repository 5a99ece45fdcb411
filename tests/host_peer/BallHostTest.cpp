// The ball host: the room it keeps, the signed-in user joining on a free seat and leaving, its
// masked card, and the scenario's room description.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// Feeds room descriptions through BallHost::Parse and checks the host by its answers and by
// snapshots of its member list. The Ball fixture owns the parsed room and the host built from it,
// and its Ask helper insists on exactly one answer per request. Joins and exits change the host,
// so the order of calls inside a test matters; the last test stays at parsing and expects
// ScenarioError.
constexpr int Master = 10001;

// Seats 1 and 3 of 4 are taken, which makes 2 the first free one. The card belongs to user 10001,
// who must not be listed as a member.
const char* const TwoMembers = R"({
  "room_id": 7, "channel_id": 900001, "seats": 4,
  "members": [
    {"masked_id": 20001, "gender": 2, "seat": 1, "name": "Rose", "avatar": "a1.jpg",
     "outfits": [{"type": 1, "part": 3, "id": 10002}], "wine_id": 2, "wine_cnt": 1},
    {"masked_id": 20002, "gender": 1, "seat": 3, "name": "Fox"}],
  "cards": [{"user_id": 10001, "name": "Mask", "avatar": "me.jpg", "free_cnt": 2}]
})";

struct Ball {
    explicit Ball(const char* text) : room(Json::parse(text)), host(BallHost::Parse(&room, Master)) {}
    // Fails the test unless there is exactly one answer, yet returns an empty envelope when there
    // is none, so front() is never called on an empty list. Requests that should stay unanswered
    // go to the host directly.
    OutgoingEnvelope Ask(const std::string& func, const Json& payload = Json::object()) {
        const auto answers = host.Answer(func, payload);
        EXPECT_EQ(answers.size(), 1u) << func;
        return answers.empty() ? OutgoingEnvelope{} : answers.front();
    }
    static Json Payload(const OutgoingEnvelope& answer) { return Json::parse(answer.Text); }

    // Must stay declared before the host: members are initialised in declaration order, and the
    // host is parsed from this object.
    Json room;
    BallHost host;
};

// The name here, "Me", differs from the card's "Mask", so the join test can tell which of the two
// the member entry uses.
const Json JoinParameters = {{"_gameType", 1}, {"_userName", "Me"}, {"_userID", Master}, {"_gender", 1},
                             {"_curOutfitList", {{{"_outfitType", 1}, {"_outfitPart", 1}, {"_outfitID", 10001}}}}};

TEST(BallHostTest, TheUserJoinsOnTheFirstFreeSeatAndSeesEveryMember) {
    Ball ball(TwoMembers);
    // The address has to be set before the join, whose answer carries it.
    ball.host.SetRoomServer("127.0.0.1", 4242);
    const auto answer = ball.Ask("joinMaskedBall", JoinParameters);
    EXPECT_EQ(answer.Name, "onJoinMaskedBall");
    EXPECT_EQ(answer.Result, 0);
    const Json room = Ball::Payload(answer);
    EXPECT_EQ(room["_roomID"], 7);
    EXPECT_EQ(room["_seat"], 2);  // 1 and 3 are taken
    EXPECT_EQ(room["_gender"], 1);
    EXPECT_EQ(room["_grsIP"], "127.0.0.1");
    EXPECT_EQ(room["_grsPort"], 4242);
    EXPECT_EQ(room["_grsChannelID"], 900001);
    ASSERT_EQ(room["_list"].size(), 3u);
    const Json& rose = room["_list"][0];
    EXPECT_EQ(rose["masked_id"], 20001);
    EXPECT_EQ(rose["_maskedName"], "Rose");
    EXPECT_EQ(rose["_curOutfitList"][0]["_outfitID"], 10002);
    EXPECT_EQ(rose["wine_id"], 2);
    EXPECT_EQ(rose["cur_action_cnt"], 1);
    const Json& me = room["_list"][2];
    EXPECT_EQ(me["masked_id"], Master);
    EXPECT_EQ(me["_seat"], 2);
    EXPECT_EQ(me["_maskedName"], "Mask");  // from the user's masked card
    EXPECT_EQ(me["_curOutfitList"][0]["_outfitID"], 10001);
}

// Joining again (the room refreshed) keeps the user's seat; leaving frees it.
TEST(BallHostTest, ARejoinKeepsTheSeatAndAnExitFreesIt) {
    Ball ball(TwoMembers);
    (void)ball.Ask("joinMaskedBall", JoinParameters);
    // Still three entries: the second join replaces the user's entry instead of adding another.
    EXPECT_EQ(Ball::Payload(ball.Ask("joinMaskedBall", JoinParameters))["_list"].size(), 3u);
    const auto exit = ball.Ask("exitMaskedBall", {{"_reason", 0}});
    EXPECT_EQ(exit.Name, "onExitMaskedBall");
    EXPECT_EQ(Ball::Payload(exit)["_reason"], 0);
    EXPECT_EQ(ball.host.Snapshot().Members.size(), 2u);
}

TEST(BallHostTest, AFullRoomRefusesTheJoin) {
    // Both of the two seats are occupied, so the search for a free one finds nothing, and the
    // refused join must leave the member list at two.
    Ball ball(R"({"seats": 2, "members": [{"masked_id": 1, "seat": 1}, {"masked_id": 2, "seat": 2}]})");
    const auto answer = ball.Ask("joinMaskedBall", JoinParameters);
    EXPECT_EQ(answer.Result, BallHost::RoomFull);
    EXPECT_EQ(ball.host.Snapshot().Members.size(), 2u);
}

TEST(BallHostTest, AKeptSeatIsTheUsersSeat) {
    // Seat 2 is free as well and would be the first choice; the answer 4 shows that master_seat
    // takes precedence.
    Ball ball(R"({"master_seat": 4, "members": [{"masked_id": 1, "seat": 1}]})");
    EXPECT_EQ(Ball::Payload(ball.Ask("joinMaskedBall", JoinParameters))["_seat"], 4);
}

TEST(BallHostTest, TheUsersMaskedCardIsAnswered) {
    Ball ball(TwoMembers);
    const auto card = ball.Ask("queryMaskedBallUserCard");
    EXPECT_EQ(card.Name, "onQueryMaskedBallUserCard");
    const Json payload = Ball::Payload(card);
    EXPECT_EQ(payload["_name"], "Mask");
    EXPECT_EQ(payload["_avatarFileName"], "me.jpg");
    EXPECT_EQ(payload["_freeCnt"], 2);
    // Asks the host directly because Ask would report the missing answer as a failure.
    EXPECT_TRUE(ball.host.Answer("harvestVegetables", Json::object()).empty());
}

TEST(BallHostTest, ABrokenRoomDescriptionIsAScenarioError) {
    // All of these are valid JSON, so the refusal has to come from the host's own checks on
    // ranges, duplicates and unknown keys.
    const char* const broken[] = {
        R"({"members": [{"masked_id": 1, "seat": 1}, {"masked_id": 2, "seat": 1}]})",  // one seat twice
        R"({"members": [{"masked_id": 1, "seat": 1}, {"masked_id": 1, "seat": 2}]})",  // one member twice
        R"({"members": [{"masked_id": 10001, "seat": 1}]})",                            // the user itself
        R"({"seats": 3, "members": [{"masked_id": 1, "seat": 4}]})",                    // beyond the seats
        R"({"members": [{"masked_id": 1, "seat": 1, "wine_id": 27000000000000000002}]})",
        R"({"seats": 300})",
        R"({"channel_id": -1})",
        R"({"master_seat": 1, "members": [{"masked_id": 1, "seat": 1}]})",
        R"({"room": 1})",
    };
    for (const char* text : broken) {
        // Parsed outside the expectation, so a JSON syntax error cannot pass for the expected
        // ScenarioError.
        const Json room = Json::parse(text);
        EXPECT_THROW((void)BallHost::Parse(&room, Master), ScenarioError) << text;
    }
}

} // namespace
} // namespace HostPeerTest
