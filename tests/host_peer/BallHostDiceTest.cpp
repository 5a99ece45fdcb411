// The ball host's dice game: seats and their cool-downs, a round from proposal to result as the
// room hears it, the refusals the host gives, exits, votes and time-outs, and the table's sync.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// A Dice fixture holds one host, and the tests move its table along by hand: requests come from
// the user through Own and from others through Other, while direct host calls such as
// DiceRoundStarts and DiceTimeout stand for time passing. Heard turns the returned envelopes into
// lines, so a test compares names, results, payloads and their order in one go. The state carries
// over from step to step within a test, so the order of the calls matters.
constexpr int Master = 10001;

// The dice table has its own four seats, fewer than the room's six. The seconds given here come
// back in the expected payloads: 15 to join, 5 for the result, and 30 as the cool-down. Member
// 20003 starts with 75 seconds still to wait.
const char* const DiceRoom = R"({
  "room_id": 7, "channel_id": 900001, "seats": 6,
  "members": [{"masked_id": 20001, "gender": 2, "seat": 1, "name": "Rose"},
              {"masked_id": 20002, "gender": 1, "seat": 3, "name": "Fox"},
              {"masked_id": 20003, "gender": 1, "seat": 4, "name": "Owl"}],
  "dice": {"seats": 4, "join_seconds": 15, "result_seconds": 5, "punish_seconds": 30,
           "punished": [{"user_id": 20003, "seconds": 75}]}
})";

// Unlike the card fixture, this one sends no joinMaskedBall, so the envelopes a test sees come
// from its own calls. room must stay ahead of host, since Parse takes its address.
struct Dice {
    Dice() : room(Json::parse(DiceRoom)), host(BallHost::Parse(&room, Master)) {}
    std::vector<OutgoingEnvelope> Own(const std::string& func, const Json& payload = Json::object()) { return host.Answer(func, payload); }
    // Returns what the user hears of another member's request. The tests expect the room's notices
    // here but no direct answer such as onEnterDiceGame, which shows up only for Own.
    std::vector<OutgoingEnvelope> Other(int user, const std::string& func, const Json& payload = Json::object()) {
        return host.DiceRequest(user, func, payload);
    }
    Json room;
    BallHost host;
};

// "name result payload" per envelope, for comparing what the room hears.
std::vector<std::string> Heard(const std::vector<OutgoingEnvelope>& envelopes) {
    // The payload is compared as raw text, so the order of its keys counts as well as the values.
    // An empty string payload reads as two quote marks, as in the exit answers.
    std::vector<std::string> lines;
    for (const auto& e : envelopes) lines.push_back(e.Name + " " + std::to_string(e.Result) + " " + e.Text);
    return lines;
}

TEST(BallHostDiceTest, ARoundFromProposalToResultAsTheRoomHearsIt) {
    Dice dice;
    // The room's notice comes before the user's own answer. For an entry, type 3, _peerID carries
    // the seat number and not a user.
    EXPECT_EQ(Heard(dice.Own("enterDiceGame", {{"_seatID", 2}})),
              (std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":3,"_userID":10001,"_peerID":2,"_orderID":0})",
                                        R"(onEnterDiceGame 0 {"_seatID":2,"_punishDuration":0})"}));
    EXPECT_EQ(Heard(dice.Other(20001, "enterDiceGame", {{"_seatID", 1}})),
              std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":3,"_userID":20001,"_peerID":1,"_orderID":0})"});
    (void)dice.Other(20002, "enterDiceGame", {{"_seatID", 3}});
    // The one who proposes the round is counted as joined and takes _orderID 1, so the next to
    // join, Rose, gets 2.
    EXPECT_EQ(Heard(dice.Own("startDiceGame", {{"_userName", "Me"}})),
              (std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":4,"_userID":10001,"_peerID":0,"_orderID":1})",
                                        R"(onNotifyDiceGameJoin 0 {"_duration":15,"_totalDuration":15,"_userID":10001})",
                                        R"(onStartDiceGame 0 {})"}));
    EXPECT_EQ(Heard(dice.Other(20001, "joinDiceGame", {{"_type", 1}, {"_userName", "Rose"}})),
              std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":5,"_userID":20001,"_peerID":0,"_orderID":2})"});
    // The faces must be set before the round starts, because the start notice below already
    // carries them.
    dice.host.SetDiceFaces(Master, {6, 5, 4, 3, 2});
    // 20002 let the window pass: put out and off the table before the round starts.
    EXPECT_EQ(Heard(dice.host.DiceRoundStarts()),
              (std::vector<std::string>{R"(onNotifyDiceGameKickout 0 {"_userID":20002,"_peerID":20002,"_duration":0,"_type":0})",
                                        R"(onMemberMaskedBallDiceGameAction 0 {"_type":11,"_userID":20002,"_peerID":0,"_orderID":0})",
                                        R"(onMemberMaskedBallDiceGameAction 0 {"_type":6,"_userID":0,"_peerID":0,"_orderID":0})",
                                        R"(onNotifyDiceGameStart 0 {"_diceList":[6,5,4,3,2]})"}));
    // A shake with _type 1 is heard as action 7 and one with _type 0 as action 8. Only the first
    // envelope, the room's notice, is compared.
    EXPECT_EQ(Heard(dice.Own("shakeDiceGame", {{"_type", 1}})).front(),
              R"(onMemberMaskedBallDiceGameAction 0 {"_type":7,"_userID":10001,"_peerID":0,"_orderID":0})");
    EXPECT_EQ(Heard(dice.Own("shakeDiceGame", {{"_type", 0}})).front(),
              R"(onMemberMaskedBallDiceGameAction 0 {"_type":8,"_userID":10001,"_peerID":0,"_orderID":0})");
    // The payload is JSON null here, not the empty object that Own passes by default, and the host
    // is expected to accept it.
    EXPECT_EQ(Heard(dice.Own("lookDiceGame", nullptr)),
              (std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":9,"_userID":10001,"_peerID":0,"_orderID":0})",
                                        R"(onLookDiceGame 0 {})"}));
    const auto opened = dice.Own("openDiceGame", nullptr);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(Heard(opened)[0], R"(onMemberMaskedBallDiceGameAction 0 {"_type":10,"_userID":10001,"_peerID":0,"_orderID":0})");
    // The result is parsed and checked field by field because no faces were set for 20001. Only
    // that player's id can be foretold, while the user's five dice are known in full.
    const Json result = Json::parse(opened[1].Text);
    EXPECT_EQ(opened[1].Name, "onNotifyDiceGameResult");
    EXPECT_EQ(result["_diceList"][0], Json({{"userID", Master}, {"list", {6, 5, 4, 3, 2}}, {"orderID", 1}}));
    EXPECT_EQ(result["_diceList"][1]["userID"], 20001);
    EXPECT_EQ(result["_duration"], 5);
    EXPECT_EQ(result["_openUserID"], Master);
    // The step stays at 3 while the result is showing, and the exit below happens in that step.
    EXPECT_EQ(dice.host.Snapshot().Dice.Step, 3);
    // Standing up after the open costs no cool-down.
    EXPECT_EQ(Heard(dice.Own("exitDiceGame", nullptr)).back(), R"(onExitDiceGame 0 "")");
    // Sitting down again at once gives a _punishDuration of 0, which shows that the exit was free.
    EXPECT_EQ(Heard(dice.Own("enterDiceGame", {{"_seatID", 2}})).back(), R"(onEnterDiceGame 0 {"_seatID":2,"_punishDuration":0})");
}

TEST(BallHostDiceTest, TheHostRefusesWhatTheTableDoesNotAllow) {
    Dice dice;
    struct Case {
        const char* name;
        int user;
        std::string func;
        Json payload;
        std::string answer;
    };
    (void)dice.Other(20001, "enterDiceGame", {{"_seatID", 1}});
    // None of these requests needs a running round to be refused. Seat 5 exists in the room, which
    // has six, but not at the dice table, which has four. Seat 1 is taken by the entry made just
    // above.
    const Case before[] = {
        {"seat taken", Master, "enterDiceGame", {{"_seatID", 1}}, R"(onEnterDiceGame 1100040 {"_seatID":1,"_punishDuration":0})"},
        {"no such seat", Master, "enterDiceGame", {{"_seatID", 5}}, R"(onEnterDiceGame 1100040 {"_seatID":5,"_punishDuration":0})"},
        {"not seated to start", Master, "startDiceGame", {{"_userName", "Me"}}, R"(onStartDiceGame 1600903 {})"},
        {"no round to join", Master, "joinDiceGame", {{"_type", 1}}, R"(onJoinDiceGame 1600903 {"_type":1})"},
        {"no round to shake", Master, "shakeDiceGame", {{"_type", 1}}, R"(onShakeDiceGame 1600904 {})"},
        {"no round to open", Master, "openDiceGame", nullptr, R"(onOpenDiceGame 1600904 {})"},
        {"not seated to leave", Master, "exitDiceGame", nullptr, R"(onExitDiceGame 1600903 "")"},
    };
    for (const auto& c : before) {
        SCOPED_TRACE(c.name);
        const auto answers = dice.Own(c.func, c.payload);
        ASSERT_FALSE(answers.empty());
        // The last envelope is the user's own answer. Together with the size check it shows that a
        // refused request is not announced to the room.
        EXPECT_EQ(Heard(answers).back(), c.answer);
        EXPECT_EQ(answers.size(), 1u);  // nothing for the room
    }
    (void)dice.Own("enterDiceGame", {{"_seatID", 2}});
    (void)dice.Other(20001, "startDiceGame");
    // The round that 20001 proposed is still open for joining, so a second proposal gets 1110005
    // and not the 1600903 of a user without a seat.
    EXPECT_EQ(Heard(dice.Own("startDiceGame", {{"_userName", "Me"}})), std::vector<std::string>{R"(onStartDiceGame 1110005 {})"});
    (void)dice.host.DiceRoundStarts();  // the own user did not join: off the table
    // A successful look gives two envelopes, the notice and the answer. A single one means the
    // room heard nothing.
    EXPECT_TRUE(dice.Own("lookDiceGame", nullptr).size() == 1);
    EXPECT_EQ(Heard(dice.Own("joinDiceGame", {{"_type", 1}})), std::vector<std::string>{R"(onJoinDiceGame 1600903 {"_type":1})"});
}

TEST(BallHostDiceTest, LeavingARunningRoundEarnsTheCoolDownTheNextSeatIsRefusedWith) {
    Dice dice;
    // The list is empty because the refusal of another member's request is not something the user
    // hears.
    EXPECT_EQ(Heard(dice.Other(20003, "enterDiceGame", {{"_seatID", 1}})), std::vector<std::string>{});  // 75 s left: refused
    (void)dice.Own("enterDiceGame", {{"_seatID", 2}});
    (void)dice.Own("startDiceGame", {{"_userName", "Me"}});
    (void)dice.host.DiceRoundStarts();
    // The exit itself is answered with result 0. The cost appears only at the next attempt to sit
    // down.
    EXPECT_EQ(Heard(dice.Own("exitDiceGame", nullptr)),
              (std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":11,"_userID":10001,"_peerID":0,"_orderID":0})",
                                        R"(onExitDiceGame 0 "")"}));
    // The user was the only player, so the exit ends the round and the step falls back to 0.
    EXPECT_EQ(dice.host.Snapshot().Dice.Step, 0);  // nobody plays any more
    // The refusal reports the 30 seconds from punish_seconds in the scenario. Seat 2 is free
    // again, so the cool-down is the reason and not the seat.
    EXPECT_EQ(Heard(dice.Own("enterDiceGame", {{"_seatID", 2}})), std::vector<std::string>{R"(onEnterDiceGame 1110009 {"_seatID":2,"_punishDuration":30})"});
    // Clearing the cool-down by hand spares the test a wait of 30 seconds. The same request then
    // succeeds.
    dice.host.SetDicePunish(Master, 0);
    EXPECT_EQ(Heard(dice.Own("enterDiceGame", {{"_seatID", 2}})).back(), R"(onEnterDiceGame 0 {"_seatID":2,"_punishDuration":0})");
}

TEST(BallHostDiceTest, AMajorityOfVotesOrATimeOutPutsAMemberOffTheTable) {
    Dice dice;
    (void)dice.Own("enterDiceGame", {{"_seatID", 1}});
    (void)dice.Other(20001, "enterDiceGame", {{"_seatID", 2}});
    (void)dice.Other(20002, "enterDiceGame", {{"_seatID", 3}});
    // One vote of the two others at the table is no majority.
    EXPECT_EQ(Heard(dice.Own("kickoutDiceGame", {{"_peerID", 20002}})),
              (std::vector<std::string>{R"(onNotifyDiceGameKickout 0 {"_userID":10001,"_peerID":20002,"_duration":0,"_type":1})",
                                        R"(onKickoutDiceGame 0 {})"}));
    // With the second vote both others at the table agree, 2 of 2. The room hears the vote (type
    // 1), then the removal (type 2), then action 11 for the member who goes.
    EXPECT_EQ(Heard(dice.Other(20001, "kickoutDiceGame", {{"_peerID", 20002}})),
              (std::vector<std::string>{R"(onNotifyDiceGameKickout 0 {"_userID":20001,"_peerID":20002,"_duration":0,"_type":1})",
                                        R"(onNotifyDiceGameKickout 0 {"_userID":20001,"_peerID":20002,"_duration":0,"_type":2})",
                                        R"(onMemberMaskedBallDiceGameAction 0 {"_type":11,"_userID":20002,"_peerID":0,"_orderID":0})"}));
    // The target is already off the table, so a further vote is refused and no vote notice goes
    // out.
    EXPECT_EQ(Heard(dice.Own("kickoutDiceGame", {{"_peerID", 20002}})), std::vector<std::string>{R"(onKickoutDiceGame 1600903 {})"});
    // On a time-out the member is named as both _userID and _peerID, with type 3. A second
    // time-out for the same member finds nobody at the table and gives nothing.
    EXPECT_EQ(Heard(dice.host.DiceTimeout(20001)),
              (std::vector<std::string>{R"(onNotifyDiceGameKickout 0 {"_userID":20001,"_peerID":20001,"_duration":0,"_type":3})",
                                        R"(onMemberMaskedBallDiceGameAction 0 {"_type":11,"_userID":20001,"_peerID":0,"_orderID":0})"}));
    EXPECT_TRUE(dice.host.DiceTimeout(20001).empty());
}

TEST(BallHostDiceTest, AMemberWhoLeavesTheRoomLeavesTheTable) {
    Dice dice;
    (void)dice.Other(20001, "enterDiceGame", {{"_seatID", 1}});
    (void)dice.Other(20001, "startDiceGame");
    // The table is cleared before the room: action 11 comes first, then the leave notice with the
    // reason that was passed in.
    EXPECT_EQ(Heard(dice.host.MemberLeaves(20001, 3)),
              (std::vector<std::string>{R"(onMemberMaskedBallDiceGameAction 0 {"_type":11,"_userID":20001,"_peerID":0,"_orderID":0})",
                                        R"(onMemberMaskedBallLeave 0 {"_maskedID":20001,"_reason":3})"}));
    EXPECT_TRUE(dice.host.Snapshot().Dice.Members.empty());
    // The member who left had proposed the round and was alone in it, so the round ends too.
    EXPECT_EQ(dice.host.Snapshot().Dice.Step, 0);
    EXPECT_EQ(dice.host.MemberLeaves(20002, 3).size(), 1u);  // not at the table: only the leave
}

TEST(BallHostDiceTest, TheJoinAnswerCarriesTheTablesSync) {
    Json room = Json::parse(DiceRoom);
    // The extra braces make an array of one object. The member is thus at the table from the
    // start, with no enterDiceGame request.
    room["dice"]["members"] = Json::array({{{"user_id", 20001}, {"seat", 2}}});
    BallHost host(BallHost::Parse(&room, Master));
    const auto answers = host.Answer("joinMaskedBall", {{"_gender", 1}});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].Name, "onNotifyDiceGameState");
    // No round is running, so the seated member has neither an order nor a join mark, and the step
    // is 0.
    EXPECT_EQ(answers[1].Text, R"({"_seatList":[{"userID":20001,"seatID":2,"orderID":0,"isJoin":0}],"_diceGameStep":0})");
    // A room without a dice table sends none.
    Json plain = Json::parse(DiceRoom);
    plain.erase("dice");
    BallHost without(BallHost::Parse(&plain, Master));
    EXPECT_EQ(without.Answer("joinMaskedBall", {{"_gender", 1}}).size(), 1u);
    Json wrong = Json::parse(DiceRoom);
    // A key the scenario format does not know makes Parse throw, so a misspelt setting cannot pass
    // unnoticed.
    wrong["dice"]["seatz"] = 3;
    EXPECT_THROW((void)BallHost::Parse(&wrong, Master), ScenarioError);
}

} // namespace
} // namespace HostPeerTest
