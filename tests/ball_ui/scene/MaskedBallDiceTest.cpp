// A dice round in the booted room against the host peer's dice table: the own user sits on a dice
// seat, proposes a round that another member joins, gets his dice, shakes, looks, opens, sees the
// result in play order and stands up; a seat asked for during a cool-down is refused with its
// toast. Every request is checked in the envelope the host reads.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/Dice.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Platform/Handheld.h"
#include "framework/Localization/LocalizedString.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuenBallTest {
namespace {

using QuenFramework::API::CppResponse::DiceGameCppRequest;
using AnimType = DiceBoxGameObject::DiceBoxAnimType;
using DiceState = DiceGameManager::DiceGameState;

constexpr int32_t Rose = 20001;  // seat 1 of the room
constexpr uint32_t DiceSeatOne = 201;  // the dice table's first seat object

class DiceTest : public BallSceneTest {
protected:
    bool Joined() {
        if (!OpenRoom()) return false;
        return StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; });
    }
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    static DiceGameManager& Dice() { return DiceGameManager::Get(); }
    static bool HasDiceCup(int32_t maskedID) {
        PlayerController* member = nullptr;
        if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member)) return false;
        auto* avatar = member->DressUp().Avatar();
        auto* cup = avatar != nullptr ? avatar->FindParts("DiceBox") : nullptr;
        return cup != nullptr && cup->GameObjectID != 0;
    }
    static bool Toasted(const std::string& text) {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};

TEST_F(DiceTest, ARoundAtTheDiceTableFromSeatToResult) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Dice().DiceBox(), nullptr);  // the room's configuration bundle carries the box
    auto& actions = ActionManager::Get();

    actions.SitDown(DiceSeatOne, nullptr);
    ASSERT_TRUE(WaitForRequests("enterDiceGame", 1));
    EXPECT_EQ(Requests("enterDiceGame")[0], Json({{"_seatID", 1}}));
    ASSERT_TRUE(StepUntil([&] { return actions.GetSitObjID(Master) == DiceSeatOne; }));
    DiceGameManager::DiceGameMemberInfo record;
    EXPECT_TRUE(Dice().TryGetGameMember(Master, record));

    Send(host.Ball()->DiceRequest(Rose, "enterDiceGame", {{"_seatID", 2}}));
    ASSERT_TRUE(StepUntil([&] { return actions.GetSitObjID(Rose) == 202u; }));

    DiceGameCppRequest::StartDiceGame("Leo");
    ASSERT_TRUE(WaitForRequests("startDiceGame", 1));
    EXPECT_EQ(Requests("startDiceGame")[0], Json({{"_userName", "Leo"}}));
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Join && Dice().IsJoined(0); }));
    EXPECT_TRUE(MaskedBallManager::Get().DisableDragJoystick);  // the own user plays

    Send(host.Ball()->DiceRequest(Rose, "joinDiceGame", {{"_type", 1}, {"_userName", "Rose"}}));
    ASSERT_TRUE(StepUntil([] { return Dice().IsJoined(Rose); }));

    host.Ball()->SetDiceFaces(Master, {3, 5, 6, 1, 2});
    Send(host.Ball()->DiceRoundStarts());
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Start && Dice().MasterDiceInfo().has_value(); }));
    EXPECT_EQ(Dice().MasterDiceInfo()->List, (std::vector<int32_t>{3, 5, 6, 1, 2}));
    EXPECT_EQ(Dice().DiceBox()->AnimType(), AnimType::StartDiceBox);
    EXPECT_TRUE(HasDiceCup(Master));
    EXPECT_TRUE(HasDiceCup(Rose));

    const auto vibrations = TesselEngine::Handheld::VibrationCount();
    DiceGameCppRequest::ShakeDiceGame(1);
    ASSERT_TRUE(StepUntil([] { return Dice().DiceBox()->AnimType() == AnimType::ShakeDiceBox; }));
    engine->RunFor(1.0);  // the shaken cup knocks twice a second
    EXPECT_GT(TesselEngine::Handheld::VibrationCount(), vibrations);
    DiceGameCppRequest::ShakeDiceGame(0);
    ASSERT_TRUE(StepUntil([] { return Dice().DiceBox()->AnimType() == AnimType::StopDiceBox; }));
    EXPECT_EQ(Requests("shakeDiceGame"), (std::vector<Json>{{{"_type", 1}}, {{"_type", 0}}}));

    Dice().IsShakeDiceBox = true;
    DiceGameCppRequest::LookDiceGameResult();
    ASSERT_TRUE(StepUntil([] { return Dice().DiceBox()->AnimType() == AnimType::LookDice; }));
    EXPECT_FALSE(Dice().IsShakeDiceBox);

    DiceGameCppRequest::OpenDiceGame();
    ASSERT_TRUE(StepUntil([] { return Dice().GetResult() != nullptr; }));
    EXPECT_EQ(Dice().State(), DiceState::Finish);
    const auto& results = *Dice().GetResult()->List;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].UserID, Master);  // the proposer plays first
    // The result popup that opened on it shows each player's dice sorted, in the shared result.
    EXPECT_EQ(results[0].List, (std::vector<int32_t>{1, 2, 3, 5, 6}));
    EXPECT_EQ(results[1].UserID, Rose);
    EXPECT_FALSE(HasDiceCup(Master));  // the open puts the cups away

    // The own sit task ends once the avatar has left its sit clip; only then may it stand.
    engine->RunFor(3.0);
    ASSERT_TRUE(StepUntil([&] { return !actions.IsMasterInSitAction(); }));
    actions.StandUp(std::function<void()>{});
    ASSERT_TRUE(WaitForRequests("exitDiceGame", 1));
    ASSERT_TRUE(StepUntil([&] { return !actions.IsSit(Master); }));
    ASSERT_TRUE(StepUntil([] { return !MaskedBallManager::Get().DisableDragJoystick; }));
    EXPECT_FALSE(Dice().TryGetGameMember(Master, record));
    for (const char* func : {"lookDiceGame", "openDiceGame", "exitDiceGame"}) {
        ASSERT_EQ(Requests(func).size(), 1u) << func;
        EXPECT_EQ(Requests(func)[0], Json::object()) << func;  // no parameters: an empty record
    }
}

// A member holding a glass puts it away for the dice cup while he plays and takes it up again
// when the cups are opened; the own user, who only watches, keeps his joystick.
TEST_F(DiceTest, APlayerWithAGlassTakesItUpAgainWhenTheCupsAreOpened) {
    ASSERT_TRUE(Joined());
    constexpr int32_t Owl = 20003;
    Host::BallHost::Member owl;
    owl.MaskedID = Owl;
    owl.Gender = 1;
    owl.Seat = 4;
    owl.Name = "Owl";
    owl.WineID = 1;  // beer, held with "take_up_beer"
    owl.WineCnt = 2;
    Send(host.Ball()->MemberJoins(owl));
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 4; }));
    Send(host.Ball()->DiceRequest(Owl, "enterDiceGame", {{"_seatID", 3}}));
    Send(host.Ball()->DiceRequest(Owl, "startDiceGame", {{"_userName", "Owl"}}));
    ASSERT_TRUE(StepUntil([] { return Dice().IsJoined(Owl); }));
    Send(host.Ball()->DiceRoundStarts());
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Start; }));
    EXPECT_TRUE(HasDiceCup(Owl));
    PlayerController* member = nullptr;
    ASSERT_TRUE(MaskedBallManager::Get().TryGetGameObjectWithMaskID(Owl, member));
    ASSERT_NE(member->PlayerBehavior(), nullptr);
    engine->Step(0);
    EXPECT_FALSE(member->PlayerBehavior()->IsPlayClip(PlayerClip::Hash("take_up_beer")));  // the hand holds the cup
    EXPECT_FALSE(MaskedBallManager::Get().DisableDragJoystick);
    EXPECT_FALSE(Dice().MasterDiceInfo().has_value());  // the own user throws no dice

    Send(host.Ball()->DiceRequest(Owl, "openDiceGame", nullptr));
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Finish && Dice().GetResult() != nullptr; }));
    EXPECT_FALSE(HasDiceCup(Owl));
    engine->Step(0);
    EXPECT_TRUE(member->PlayerBehavior()->IsPlayClip(PlayerClip::Hash("take_up_beer")));
}

TEST_F(DiceTest, ASeatAskedForDuringTheCoolDownShowsTheTimeLeft) {
    ASSERT_TRUE(Joined());
    host.Ball()->SetDicePunish(Master, 75);
    ActionManager::Get().SitDown(DiceSeatOne, nullptr);
    const std::string text = "1:15" + QuenFramework::LocalizedString::Get("masked_ball_dice_sit_cool_tip");
    ASSERT_TRUE(StepUntil([&] { return Toasted(text); }));
    EXPECT_EQ(ActionManager::Get().SitCoolTime(), 75);
    EXPECT_FALSE(ActionManager::Get().IsSit(Master));
    EXPECT_FALSE(ActionManager::Get().IsMasterInSitAction());  // the refusal ends the sit task
}

} // namespace
} // namespace QuenBallTest
