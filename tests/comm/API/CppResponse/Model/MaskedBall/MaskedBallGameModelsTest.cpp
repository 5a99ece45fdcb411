// Pair-action invitations and the dice game.
#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/CppNullData.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace Room = QuenFramework::Modules::MaskedBall;
using namespace QuenFramework::API::CppResponse::Model::MaskedBall;
using QuenTest::Case;

// Decodes JSON texts into the records for pair-action invitations and the dice game, then compares
// the fields one by one. The first test is a table: a row names a record type, gives its JSON and
// passes a lambda that checks the decoded result, while the row for the empty record asks for no
// more than a successful decode. Numbers differ within most rows, so a key bound to the wrong
// field shows up. The second test covers a state whose optional seat list is missing.
TEST(MaskedBallGameModels, DecodeEveryKeyedField) {
    QuenTest::RunCases({
        Case<ActionInviteInfo>("ActionInviteInfo", R"({"_userID":1,"_peerID":2,"_actionID":2,"_duration":15,"_opType":2})",
            [](const ActionInviteInfo& r) {
                EXPECT_EQ(r.UserID, 1);
                EXPECT_EQ(r.PeerID, 2);
                EXPECT_EQ(r.ActionID, 2);
                EXPECT_EQ(r.Duration, 15);
                EXPECT_EQ(r.OpType, Room::SendActionInviteOpType::Timeout);
            }),
        Case<ActionInviteDealInfo>("ActionInviteDealInfo", R"({"_userID":3,"_peerID":4,"_actionID":1,"_opType":1})",
            [](const ActionInviteDealInfo& r) {
                EXPECT_EQ(r.UserID, 3);
                EXPECT_EQ(r.PeerID, 4);
                EXPECT_EQ(r.ActionID, 1);
                EXPECT_EQ(r.OpType, Room::ActionInviteDealOpType::Accept);
            }),
        Case<CppNullData>("CppNullData", "{}", [](const CppNullData&) {}),
        Case<DiceGameSyncState>("DiceGameSyncState",
            R"({"_seatList":[{"userID":5,"seatID":2,"orderID":10000000000000000000,"isJoin":1}],"_diceGameStep":3})",
            [](const DiceGameSyncState& r) {
                // List is an optional, so it is asserted before the dereference below. A failed
                // ASSERT returns from this lambda, which works because the lambda returns void.
                ASSERT_TRUE(r.List);
                const auto& seat = (*r.List)[0];
                EXPECT_EQ(seat.UserID, 5);
                EXPECT_EQ(seat.SeatID, 2);
                // The value exceeds the signed 64-bit maximum of 9223372036854775807, so it
                // survives only if the key is read as unsigned 64-bit. A signed read or a detour
                // through double could not be relied on here.
                EXPECT_EQ(seat.OrderID, 10000000000000000000ull);
                EXPECT_EQ(seat.IsJoin, 1);
                // The key _diceGameStep fills the member called State; step 3 is Finish, and step
                // 1 in the test below is Join.
                EXPECT_EQ(r.State, Room::DiceGameState::Finish);
            }),
        Case<DiceGameEnterInfo>("DiceGameEnterInfo", R"({"_seatID":3,"_punishDuration":45})",
            [](const DiceGameEnterInfo& r) {
                EXPECT_EQ(r.SeatID, 3);
                EXPECT_EQ(r.Duration, 45);
            }),
        Case<DiceGameActionInfo>("DiceGameActionInfo", R"({"_type":7,"_userID":6,"_peerID":7,"_orderID":8})",
            [](const DiceGameActionInfo& r) {
                EXPECT_EQ(r.Type, DiceGameActionType::ShakeDice);
                EXPECT_EQ(r.UserID, 6);
                EXPECT_EQ(r.PeerID, 7);
                EXPECT_EQ(r.OrderID, 8u);
            }),
        Case<DiceGameReadyInfo>("DiceGameReadyInfo", R"({"_duration":10,"_totalDuration":30,"_userID":9})",
            [](const DiceGameReadyInfo& r) {
                EXPECT_EQ(r.Duration, 10);
                EXPECT_EQ(r.TotalDuration, 30);
                EXPECT_EQ(r.UserID, 9);
            }),
        Case<DiceGameJoinInfo>("DiceGameJoinInfo", R"({"_type":2})",
            [](const DiceGameJoinInfo& r) { EXPECT_EQ(r.Type, 2); }),
        Case<DiceGameStartInfo>("DiceGameStartInfo", R"({"_diceList":[1,3,6,6,2]})",
            [](const DiceGameStartInfo& r) { EXPECT_EQ(r.List, (std::vector<int32_t>{1, 3, 6, 6, 2})); }),
        Case<DiceGameResultInfo>("DiceGameResultInfo",
            R"({"_diceList":[{"userID":5,"list":[2,2,4],"orderID":3}],"_duration":7.5,"_totalDuration":15.25,"_openUserID":5})",
            [](const DiceGameResultInfo& r) {
                ASSERT_TRUE(r.List);
                const auto& member = (*r.List)[0];
                EXPECT_EQ(member.UserID, 5);
                // The whole vector is compared, so order and repeats count: 2, 2, 4 must not be
                // sorted or merged.
                EXPECT_EQ(member.List, (std::vector<int32_t>{2, 2, 4}));
                EXPECT_EQ(member.OrderID, 3u);
                // Both durations carry a fraction, so reading them as integers would give 7 and 15
                // and fail.
                EXPECT_FLOAT_EQ(r.Duration, 7.5f);
                EXPECT_FLOAT_EQ(r.TotalDuration, 15.25f);
                EXPECT_EQ(r.OpenUserID, 5);
            }),
        Case<DiceGameKickoutInfo>("DiceGameKickoutInfo", R"({"_userID":1,"_peerID":2,"_duration":3,"_type":3})",
            [](const DiceGameKickoutInfo& r) {
                EXPECT_EQ(r.UserID, 1);
                EXPECT_EQ(r.PeerID, 2);
                EXPECT_EQ(r.Duration, 3);
                // Timeout is 3 in this nested enum but 2 in SendActionInviteOpType above, so the
                // two are not interchangeable.
                EXPECT_EQ(r.Type, DiceGameKickoutInfo::KickoutType::Timeout);
            }),
    });
}

// A missing _seatList must leave the optional without a value, not holding an empty list, and must
// not stop the decode: the step beside it still reads as Join.
TEST(MaskedBallGameModels, LeavesTheSeatListAbsentWhenTheStateHasNone) {
    auto state = QuenTest::DecodeOrFail<DiceGameSyncState>(R"({"_diceGameStep":1})");
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->List.has_value());
    EXPECT_EQ(state->State, Room::DiceGameState::Join);
}
