// The room's copy of the dice game as the host's notices move it: state syncs that seat the
// table, member actions through a round, the joystick lock, results in play order counting down,
// the host's refusals as toasts, kick-outs and the events the dice interface hears.
#include "ball/world/dice/DiceGameManager.h"

#include "ball/world/player/DiceGameQuery.h"

#include "tests/ball_world/dice/support/DiceRoomFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RoomTest {
namespace {

using State = DiceGameManager::DiceGameState;
using Type = DiceModel::DiceGameActionType;
using Kick = DiceModel::DiceGameKickoutInfo::KickoutType;

// Adds nothing to DiceRoomFixture; the name groups the tests. They follow one pattern: Join puts
// members in the room, Act or a direct call delivers a host notice, and a DiceHeard records the
// events that follow.
class DiceGameManagerTest : public DiceRoomFixture {};

// Builds one seat entry by position: user, seat number, order id, and join, where 1 marks a player
// and 0 someone who is only seated.
DiceModel::DiceGameSyncState::SeatMember Seat(int32_t user, int32_t seat, uint64_t order, int32_t join) {
    return {user, seat, order, join};
}

// Covers three kinds of entry in one sync: a seated player (the own user), a seated non-player
// (31) and a player with seat number 0 (32).
TEST_F(DiceGameManagerTest, StateSyncSeatsTheTableAndMarksTheRoomMembers) {
    Join(OwnID, 1);
    Join(31, 2);
    Join(32, 3);
    DiceHeard heard;
    DiceModel::DiceGameSyncState sync;
    sync.State = State::Start;
    // Order 9 for user 31 is there to be dropped: 31 does not play, so the room member is expected
    // to end with order 0, while 32 takes its 7 even without a seat.
    sync.List = std::vector{Seat(OwnID, 1, 4, 1), Seat(31, 2, 9, 0), Seat(32, 0, 7, 1)};
    Dice().OnNotifyDiceGameState(0, sync);

    EXPECT_EQ(Dice().State(), State::Start);
    // Id 0 is expected to answer for the own user, whom the sync lists as a player.
    EXPECT_TRUE(Dice().IsJoined(0));
    EXPECT_TRUE(Dice().IsInGame(OwnID));
    // The avatars and the seats ask the same game.
    EXPECT_TRUE(Modules::MaskedBall::DiceGameQuery::Current().Joined(0));
    EXPECT_TRUE(Modules::MaskedBall::DiceGameQuery::Current().InGame(OwnID));
    EXPECT_FALSE(Modules::MaskedBall::DiceGameQuery::Current().InGame(31));
    // The hook is tested for being set before it is called, so an unset one fails the expectation
    // instead of being invoked.
    EXPECT_TRUE(ActionManager::Get().IsDiceGameStarted && ActionManager::Get().IsDiceGameStarted());
    DiceGameManager::DiceGameMemberInfo record;
    // An assertion rather than an expectation, because the record is read on the next line.
    ASSERT_TRUE(Dice().TryGetGameMember(31, record));
    EXPECT_FALSE(record.InGame);
    // Seat number 0: no game member and no seat, but the room member's flags move.
    EXPECT_FALSE(Dice().TryGetGameMember(32, record));
    EXPECT_FALSE(ActionManager::Get().IsSit(32));
    // The sync names seat numbers and the room works with seat objects; the fixture's
    // configuration maps number 1 to object 201 and number 2 to 202.
    EXPECT_EQ(ActionManager::Get().GetSitObjID(OwnID), 201u);
    EXPECT_EQ(ActionManager::Get().GetSitObjID(31), 202u);
    struct Flags { int32_t id; bool sofa; bool dice; uint64_t order; };
    for (const Flags& f : {Flags{OwnID, true, true, 4}, Flags{31, true, false, 0}, Flags{32, true, true, 7}}) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(Info(f.id).IsInSofaArea, f.sofa);
        EXPECT_EQ(Info(f.id).IsInDiceGame, f.dice);
        EXPECT_EQ(Info(f.id).OrderID, f.order);
    }
    // The own user plays: the joystick is locked.
    EXPECT_TRUE(MaskedBallManager::Get().DisableDragJoystick);
    // One sync posts one event, however many seats it lists.
    EXPECT_EQ(heard.Ids(), std::vector<int>{DiceEvents::OnNotifyDiceGameState});

    // A sync without a list changes nothing and says nothing.
    DiceModel::DiceGameSyncState empty;
    // Default differs from the current Start, so a state taken over from this sync would show.
    empty.State = State::Default;
    Dice().OnNotifyDiceGameState(0, empty);
    EXPECT_EQ(Dice().State(), State::Start);
    EXPECT_EQ(heard.Ids().size(), 1u);
}

// One round at the table: who plays, the order ids, the state after each action, and one event
// per action carrying it.
TEST_F(DiceGameManagerTest, MemberActionsMoveTheRoundThroughItsStates) {
    Join(7, 1);
    Join(31, 2);
    Join(32, 3);
    Join(40, 4);  // in the room, not at the table
    DiceHeard heard;
    // One action and what must hold right after it. The rows build on each other, so moving or
    // removing one changes what the later rows should expect.
    struct Step {
        const char* name;
        Type type;
        int32_t user;
        // For a Sit this carries the seat number, sent as the action's PeerID; the other rows
        // leave it at 0.
        int32_t peer;
        uint64_t order;
        State state;
        // The complete set of players after the step; an id not listed here is expected not to
        // play.
        std::vector<int32_t> playing;
    };
    const Step steps[] = {
        {"7 sits", Type::Sit, 7, 1, 0, State::Default, {}},
        {"31 sits", Type::Sit, 31, 2, 0, State::Default, {}},
        {"32 sits", Type::Sit, 32, 3, 0, State::Default, {}},
        {"7 proposes", Type::ReadyGame, 7, 0, 5, State::Join, {7}},
        {"31 joins", Type::JoinGame, 31, 0, 6, State::Join, {7, 31}},
        {"the round starts", Type::StartGame, 7, 0, 0, State::Start, {7, 31}},
        {"40 sits while it runs", Type::Sit, 40, 4, 0, State::Start, {7, 31}},
        {"31 shakes", Type::ShakeDice, 31, 0, 0, State::Start, {7, 31}},
        {"31 looks", Type::LookDice, 31, 0, 0, State::Start, {7, 31}},
        {"7 opens", Type::OpenGame, 7, 0, 0, State::Finish, {7, 31}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Act(step.type, step.user, step.peer, step.order);
        EXPECT_EQ(Dice().State(), step.state);
        // Goes through all four members, so somebody wrongly counted as a player is noticed as
        // well as somebody missing.
        for (int32_t id : {7, 31, 32, 40}) {
            const bool plays = std::find(step.playing.begin(), step.playing.end(), id) != step.playing.end();
            EXPECT_EQ(Dice().IsJoined(id), plays) << id;
        }
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // heard.
        ASSERT_FALSE(heard.messages.empty());
        EXPECT_EQ(heard.messages.back().first, DiceEvents::OnMemberMaskedBallDiceGameAction);
        // The pointer form of any_cast gives null when the payload has another type, where the
        // reference form would throw; the type has to match exactly.
        const auto* data = std::any_cast<DiceModel::DiceGameActionInfo>(&heard.messages.back().second);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Type, step.type);
        // The order ids are checked at this step because the open at the end of the round sets
        // them back to 0. User 32 sits but never proposes or joins, so it stays at 0.
        if (step.type == Type::JoinGame) {
            EXPECT_EQ(Info(7).OrderID, 5u);
            EXPECT_EQ(Info(31).OrderID, 6u);
            EXPECT_EQ(Info(32).OrderID, 0u);
        }
    }
    // The open ends the round for the room's members.
    for (int32_t id : {7, 31}) {
        EXPECT_FALSE(Info(id).IsInDiceGame);
        EXPECT_EQ(Info(id).OrderID, 0u);
    }
    // Ten steps, ten events: neither the sit during the round nor the shake and look, which leave
    // the state alone, goes unannounced.
    EXPECT_EQ(heard.messages.size(), std::size(steps));
}

// Starts from a finished round with three players, so the proposal has old players and old orders
// to remove.
TEST_F(DiceGameManagerTest, AProposalLeavesOnlyTheProposerPlayingWithAnOrder) {
    Join(7, 1);
    Join(31, 2);
    Join(32, 3);
    Join(40, 4);
    DiceModel::DiceGameSyncState sync;
    sync.State = State::Finish;
    sync.List = std::vector{Seat(7, 1, 3, 1), Seat(31, 2, 2, 1), Seat(32, 3, 1, 1)};
    Dice().OnNotifyDiceGameState(0, sync);
    // Both flags are set to the opposite of what the proposal must leave, otherwise the two checks
    // below could pass without any reset.
    Dice().IsMinimize = true;
    Dice().IsEnableShowResult = false;
    Act(Type::ReadyGame, 7, 0, 11);
    EXPECT_EQ(Dice().State(), State::Join);
    EXPECT_FALSE(Dice().IsMinimize);
    EXPECT_TRUE(Dice().IsEnableShowResult);
    EXPECT_TRUE(Dice().IsJoined(7));
    EXPECT_FALSE(Dice().IsJoined(31));
    EXPECT_FALSE(Dice().IsJoined(32));
    // The sync carried orders 2 and 1 for users 31 and 32; user 40 was not in it and must stay
    // without one.
    for (int32_t id : {31, 32, 40}) EXPECT_EQ(Info(id).OrderID, 0u) << id;
    // The proposer's order is replaced, from 3 in the sync to 11 in the action.
    EXPECT_EQ(Info(7).OrderID, 11u);
}

TEST_F(DiceGameManagerTest, TheLastPlayerStandingUpEndsTheGame) {
    Join(7, 1);
    Join(31, 2);
    DiceHeard heard;
    Act(Type::Sit, 7, 1);
    Act(Type::Sit, 31, 2);
    Act(Type::ReadyGame, 7, 0, 1);
    // User 31 sits but has not joined the proposal, so its leaving takes away no player.
    Act(Type::Stand, 31);
    EXPECT_EQ(Dice().State(), State::Join);  // 7 still plays
    EXPECT_FALSE(ActionManager::Get().IsSit(31));
    // Set by hand to a value other than 0, so that the reset by the stand below can be seen.
    Info(7).OrderIndex = 2;
    Act(Type::Stand, 7);
    EXPECT_EQ(Dice().State(), State::Default);
    DiceGameManager::DiceGameMemberInfo record;
    EXPECT_FALSE(Dice().TryGetGameMember(7, record));
    EXPECT_EQ(Info(7).OrderID, 0u);
    EXPECT_EQ(Info(7).OrderIndex, 0);
    // Two sits, one proposal and two stands. The parentheses matter: they make five copies of the
    // id, where braces would make a vector of two numbers.
    EXPECT_EQ(heard.Ids(), std::vector<int>(5, DiceEvents::OnMemberMaskedBallDiceGameAction));
}

TEST_F(DiceGameManagerTest, TheOwnUsersPlayLocksTheJoystickUntilTheExitIsAnswered) {
    Join(OwnID, 1);
    Join(31, 2);
    auto& room = MaskedBallManager::Get();
    Act(Type::Sit, OwnID, 1);
    Act(Type::Sit, 31, 2);
    // Another member's proposal must not lock the own joystick, even with the own user seated;
    // only the own join below does.
    Act(Type::ReadyGame, 31, 0, 1);
    EXPECT_FALSE(room.DisableDragJoystick);
    Act(Type::JoinGame, OwnID, 0, 2);
    EXPECT_TRUE(room.DisableDragJoystick);
    // Created after the actions above, so that it holds nothing but what the exit answers post.
    DiceHeard heard;
    Dice().IsMinimize = true;
    Dice().OnExitDiceGame(1110001);  // refused: nothing
    EXPECT_TRUE(room.DisableDragJoystick);
    EXPECT_TRUE(heard.messages.empty());
    Dice().OnExitDiceGame(0);
    EXPECT_FALSE(room.DisableDragJoystick);
    EXPECT_FALSE(Dice().IsMinimize);
    EXPECT_EQ(heard.Ids(), std::vector<int>{DiceEvents::OnExitDiceGame});
}

TEST_F(DiceGameManagerTest, ResultsComeInPlayOrderAndCountDownToZero) {
    DiceHeard heard;
    DiceModel::DiceGameResultInfo data;
    // The notice sets only Duration; the TotalDuration checked below is filled in by the manager.
    data.Duration = 5;
    data.OpenUserID = 31;
    // The last number of each entry is the place in play order. The list arrives with places 3, 1,
    // 2 and must come out as 1, 2, 3, that is users 32, 33, 31.
    data.List = std::vector<DiceModel::DiceGameResultInfo::MemberResult>{
        {31, std::vector<int32_t>{1, 2, 3, 4, 5}, 3}, {32, std::vector<int32_t>{6, 6, 6, 6, 6}, 1}, {33, std::vector<int32_t>{2, 2, 2, 2, 2}, 2}};
    Dice().OnNotifyDiceGameResult(0, data);
    EXPECT_EQ(Dice().State(), State::Finish);
    // Holds a shared pointer to the manager's record, not a copy, so the countdown below is
    // visible through it.
    const auto result = Dice().GetResult();
    ASSERT_NE(result, nullptr);
    std::vector<int32_t> order;
    for (const auto& member : *result->List) order.push_back(member.UserID);
    EXPECT_EQ(order, (std::vector<int32_t>{32, 33, 31}));
    EXPECT_FLOAT_EQ(result->TotalDuration, 5);
    ASSERT_EQ(heard.Ids(), std::vector<int>{DiceEvents::OnNotifyDiceGameResult});
    const auto* posted = std::any_cast<std::shared_ptr<DiceModel::DiceGameResultInfo>>(&heard.messages[0].second);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->get(), result.get());  // the interface watches the same record count down

    int steps = 0;
    // The limit of 100 steps ends the loop if the duration never falls.
    while (result->Duration > 0 && steps < 100) {
        engine->Step(0.1);
        ++steps;
    }
    // 50 steps of 0.1 s, give or take the one step a float sum may need.
    EXPECT_GE(steps, 49);
    EXPECT_LE(steps, 51);
    // Compared with itself after two more steps, since the last subtraction may leave it slightly
    // below 0.
    const float left = result->Duration;
    engine->Step(0.1);
    engine->Step(0.1);
    EXPECT_FLOAT_EQ(result->Duration, left);  // it stops at or below 0

    // A result without a list is no result.
    DiceModel::DiceGameResultInfo none;
    Dice().OnNotifyDiceGameResult(0, none);
    // Compares pointers: the earlier record stays in place and is not replaced by an equal or
    // empty one.
    EXPECT_EQ(Dice().GetResult(), result);
}

TEST_F(DiceGameManagerTest, TheHostsRefusalsShowTheirToasts) {
    // One host answer and the exact toasts it shows; an empty list means that it must stay silent.
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::vector<std::string> toasts;
    };
    // Above a minute the wait reads as minutes and seconds: 75 is 1 minute and 15 seconds, so
    // "1:15". Exactly 60 still reads as seconds, "60S".
    const Case cases[] = {
        {"cool-down of 75 s", [] { Dice().OnEnterDiceGame(1110009, {1, 75}); }, {"1:15" + T("masked_ball_dice_sit_cool_tip")}},
        {"cool-down of 60 s", [] { Dice().OnEnterDiceGame(1110009, {1, 60}); }, {"60S" + T("masked_ball_dice_sit_cool_tip")}},
        {"seat not idle", [] { Dice().OnEnterDiceGame(1100040, {1, 0}); }, {T("masked_ball_set_not_idle")}},
        {"entered", [] { Dice().OnEnterDiceGame(0, {1, 0}); }, {}},
        {"game already started", [] { Dice().OnStartDiceGame(1110005, {}); }, {T("masked_ball_dice_game_is_started")}},
        {"start refused otherwise", [] { Dice().OnStartDiceGame(1110001, {}); }, {}},
        {"kick-out vote taken", [] { Dice().OnKickoutDiceGame(0, {}); }, {T("masked_ball_dice_kick_out")}},
        {"kick-out vote refused", [] { Dice().OnKickoutDiceGame(1110001, {}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the fixture's baseline up to now, so that Toasts() returns only what this case
        // shows.
        toasts = TesselEngine::Kits::Toast::Current().Shown().size();
        c.answer();
        EXPECT_EQ(Toasts(), c.toasts);
    }
    // The refused enter starts the seat's cool-down.
    EXPECT_EQ(ActionManager::Get().SitCoolTime(), 60);
}

TEST_F(DiceGameManagerTest, KickOutNoticesByTheirType) {
    // Only the peer is in the room. User 7, whom the notice concerns, is not, and the event is
    // expected all the same.
    Join(31, 2);
    struct Case {
        const char* name;
        Kick type;
        std::vector<std::string> toasts;
        bool minimizeCleared;
        // Empty means that the notice leaves the state at the Default that ClearData set.
        std::optional<State> state;
    };
    const Case cases[] = {
        {"timed out", Kick::Timeout, {T("masked_ball_dice_kick_out_time_out")}, false, std::nullopt},
        {"voted out", Kick::Kickout, {T("masked_ball_dice_kicked_out_tip")}, true, std::nullopt},
        {"did not join", Kick::NotJoined, {}, true, State::Start},
        {"a vote", Kick::Vote, {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before IsMinimize is set, as clearing resets that flag too. It also keeps the
        // Start left by the "did not join" case out of the vote case.
        Dice().ClearData();
        Dice().IsMinimize = true;
        toasts = TesselEngine::Kits::Toast::Current().Shown().size();
        // A new recorder for each case, so its list starts empty and one event is the whole of it.
        DiceHeard heard;
        DiceModel::DiceGameKickoutInfo notice;
        notice.Type = c.type;
        notice.UserID = 7;
        notice.PeerID = 31;
        Dice().OnNotifyDiceGameKickout(0, notice);
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_EQ(Dice().IsMinimize, !c.minimizeCleared);
        EXPECT_EQ(Dice().State(), c.state.value_or(State::Default));
        EXPECT_EQ(heard.Ids(), std::vector<int>{DiceEvents::OnNotifyDiceGameKickout});
    }
}

TEST_F(DiceGameManagerTest, TheStartKeepsTheOwnDiceAndTheLookClearsOnlyTheOwnShake) {
    Join(OwnID, 1);
    Join(31, 2);
    DiceHeard heard;
    DiceModel::DiceGameStartInfo start;
    start.List = std::vector<int32_t>{3, 5, 6, 1, 2};
    Dice().IsShakeDiceBox = true;
    Dice().OnNotifyDiceGameStart(0, start);
    EXPECT_EQ(Dice().State(), State::Start);
    EXPECT_FALSE(Dice().IsShakeDiceBox);
    ASSERT_TRUE(Dice().MasterDiceInfo().has_value());
    EXPECT_EQ(Dice().MasterDiceInfo()->List, start.List);

    // Raised again because the start has just cleared it; the look by 31 must leave it up and the
    // own look must take it down.
    Dice().IsShakeDiceBox = true;
    Act(Type::LookDice, 31);
    EXPECT_TRUE(Dice().IsShakeDiceBox);
    Act(Type::LookDice, OwnID);
    EXPECT_FALSE(Dice().IsShakeDiceBox);

    // Two look answers, but the list below holds a single OnLookDiceGame. The refused join answer
    // does post its event.
    Dice().OnLookDiceGame(1110001, {});
    Dice().OnLookDiceGame(0, {});
    Dice().OnJoinDiceGame(1110001, {1});
    DiceModel::DiceGameReadyInfo ready;
    ready.UserID = 31;
    // A join notice takes the state from Start back to Join.
    Dice().OnNotifyDiceGameJoin(0, ready);
    EXPECT_EQ(Dice().State(), State::Join);
    EXPECT_EQ(heard.Ids(), (std::vector<int>{DiceEvents::OnNotifyDiceGameStart, DiceEvents::OnMemberMaskedBallDiceGameAction,
                                             DiceEvents::OnMemberMaskedBallDiceGameAction, DiceEvents::OnLookDiceGame,
                                             DiceEvents::OnJoinDiceGame, DiceEvents::OnNotifyDiceGameJoin}));
}

TEST_F(DiceGameManagerTest, ClearingTheRoomForgetsTheGame) {
    Join(31, 2);
    Act(Type::Sit, 31, 2);
    Act(Type::ReadyGame, 31, 0, 1);
    Dice().IsMinimize = true;
    Dice().IsEnableShowResult = false;
    // Cleared through the room manager, not the dice manager, so this also checks that the room
    // passes the clearing on.
    MaskedBallManager::Get().ClearData();
    EXPECT_EQ(Dice().State(), State::Default);
    DiceGameManager::DiceGameMemberInfo record;
    EXPECT_FALSE(Dice().TryGetGameMember(31, record));
    EXPECT_FALSE(Dice().IsMinimize);
    EXPECT_TRUE(Dice().IsEnableShowResult);
}

} // namespace
} // namespace RoomTest
