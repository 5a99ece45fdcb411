// The dice cup's sound in the booted room: the room's dice source carries the shipped shaking
// clip, plays it while the own cup is shaken at the dice table and falls silent when the cup
// is put down.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/dice/Dice.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::API::CppResponse::DiceGameCppRequest;
using AnimType = DiceBoxGameObject::DiceBoxAnimType;
using DiceState = DiceGameManager::DiceGameState;

constexpr int32_t Rose = 20001;
constexpr uint32_t DiceSeatOne = 201;

class DiceSoundTest : public BallSceneTest {
protected:
    bool Joined() {
        if (!OpenRoom()) return false;
        return StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; });
    }
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    static DiceGameManager& Dice() { return DiceGameManager::Get(); }
};

TEST_F(DiceSoundTest, TheShakenCupPlaysTheDiceClipUntilItIsPutDown) {
    ASSERT_TRUE(Joined());
    auto* sound = AudioSourcesManager::Get().AudioSourceDice();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->clip(), nullptr);
    EXPECT_EQ(sound->clip()->name(), "dice_shake");
    EXPECT_GT(sound->clip()->length(), 0);
    EXPECT_FALSE(sound->isPlaying());

    // A round with Rose at the dice table, the own user's cup in hand.
    ActionManager::Get().SitDown(DiceSeatOne, nullptr);
    ASSERT_TRUE(StepUntil([] { return ActionManager::Get().GetSitObjID(Master) == DiceSeatOne; }));
    Send(host.Ball()->DiceRequest(Rose, "enterDiceGame", {{"_seatID", 2}}));
    ASSERT_TRUE(StepUntil([] { return ActionManager::Get().GetSitObjID(Rose) == 202u; }));
    DiceGameCppRequest::StartDiceGame("Leo");
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Join && Dice().IsJoined(0); }));
    Send(host.Ball()->DiceRequest(Rose, "joinDiceGame", {{"_type", 1}, {"_userName", "Rose"}}));
    ASSERT_TRUE(StepUntil([] { return Dice().IsJoined(Rose); }));
    host.Ball()->SetDiceFaces(Master, {3, 5, 6, 1, 2});
    Send(host.Ball()->DiceRoundStarts());
    ASSERT_TRUE(StepUntil([] { return Dice().State() == DiceState::Start && Dice().MasterDiceInfo().has_value(); }));

    DiceGameCppRequest::ShakeDiceGame(1);
    ASSERT_TRUE(StepUntil([] { return Dice().DiceBox()->AnimType() == AnimType::ShakeDiceBox; }));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return sound->isPlaying(); }, 0.02));
    const float started = sound->time();
    engine->RunFor(0.4);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_GT(sound->time(), started);  // the clip runs with game time

    DiceGameCppRequest::ShakeDiceGame(0);
    ASSERT_TRUE(StepUntil([] { return Dice().DiceBox()->AnimType() == AnimType::StopDiceBox; }));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !sound->isPlaying(); }, 0.02));
    // The stage music goes on meanwhile.
    EXPECT_TRUE(TesselEngine::GameObject::Find("StageSound")->GetComponent<TesselEngine::AudioSource>()->isPlaying());
}

} // namespace
} // namespace QuenBallTest
