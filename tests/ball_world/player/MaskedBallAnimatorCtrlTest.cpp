// The clip-name animator driver on an avatar whose states are named after its clips: rest after
// one-shot clips, the stand's end, the glass's layer kept out of gestures and of the dice game,
// and the waits through the avatar's clip callbacks.
#include "ball/world/player/MaskedBallAnimatorCtrl.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/Core/Exceptions.h"
#include "tests/ball_world/player/support/RoomBehaviourFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::AnimationClip;
using Modules::MaskedBall::MaskedBallAnimatorCtrl;

const char* const DrivenAvatar = R"({"name": "Driven", "components": [
  {"type": "Animator", "controller": {"name": "driven", "layers": [
    {"name": "Base Layer", "default": "idle", "states": [
      {"name": "idle", "clip": {"name": "idle", "length": 1, "loop": true}},
      {"name": "walk", "clip": {"name": "walk", "length": 1, "loop": true}},
      {"name": "hi", "clip": {"name": "hi", "length": 1}},
      {"name": "stool_stand", "clip": {"name": "stool_stand", "length": 1}},
      {"name": "stool_sit", "clip": {"name": "stool_sit", "length": 1}},
      {"name": "stool_sit_idle", "clip": {"name": "stool_sit_idle", "length": 1, "loop": true}},
      {"name": "Wine_DrinkBeer", "clip": {"name": "Wine_DrinkBeer", "length": 1.5}}]},
    {"name": "Sit Layer", "default": "Default", "states": [
      {"name": "Default", "clip": {"name": "Default", "length": 1, "loop": true}},
      {"name": "DiceKeep", "clip": {"name": "DiceKeep", "length": 1, "loop": true}}]},
    {"name": "Hand Layer", "default": "Default", "states": [
      {"name": "Default", "clip": "Default"},
      {"name": "Wine_Beer", "clip": {"name": "Wine_Beer", "length": 1, "loop": true}}]}]}},
  {"type": "AnimatorCallBack"},
  {"type": "MaskedBallAnimatorCtrl"}]})";

class MaskedBallAnimatorCtrlTest : public RoomBehaviourFixture {
protected:
    void SetUp() override {
        RoomBehaviourFixture::SetUp();
        auto* avatar = TesselEngine::TemplateReader::Instantiate(DrivenAvatar);
        animator = avatar->GetComponent<TesselEngine::Animator>();
        ctrl = avatar->GetComponent<MaskedBallAnimatorCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ctrl->MaskedID = 4100;  // not a member of the room
        Steps(1);
    }
    [[nodiscard]] bool Plays(int layer, const char* state) const {
        const auto info = animator->IsInTransition(layer) ? animator->GetNextAnimatorStateInfo(layer) : animator->GetCurrentAnimatorStateInfo(layer);
        return info.IsName(state);
    }
    [[nodiscard]] bool Settled(int layer, const char* state) const {
        return !animator->IsInTransition(layer) && animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }

    TesselEngine::Animator* animator = nullptr;
    MaskedBallAnimatorCtrl* ctrl = nullptr;
};

TEST_F(MaskedBallAnimatorCtrlTest, EachClipFadesWithItsTimings) {
    struct Case { AnimationClip clip; float duration; float transition; };
    const Case cases[] = {
        {AnimationClip::idle, 0.1f, 0.1f},   {AnimationClip::walk, 0.3f, 0.1f},      {AnimationClip::hi, 0.2f, 0.2f},
        {AnimationClip::Dance, 0.2f, 0.2f},  {AnimationClip::Wine_Mojito, 0.1f, 0.1f}, {AnimationClip::Wine_DrinkBeer, 0, 0},
        {AnimationClip::DiceKeep, 0, 0},     {AnimationClip::Default, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Modules::MaskedBall::ToString(c.clip));
        float duration = -1;
        float offset = -1;
        float transition = -1;
        MaskedBallAnimatorCtrl::FusionThreshold(c.clip, duration, offset, transition);
        EXPECT_FLOAT_EQ(duration, c.duration);
        EXPECT_FLOAT_EQ(offset, 0);
        EXPECT_FLOAT_EQ(transition, c.transition);
    }
}

// A gesture or a drink returns to idle when its clip ends; a sit goes on into its idle pose.
TEST_F(MaskedBallAnimatorCtrlTest, OneShotClipsReturnToRestWhenTheyEnd) {
    struct Case { const char* clip; const char* rest; };
    const Case cases[] = {{"hi", "idle"}, {"Wine_DrinkBeer", "idle"}, {"stool_sit", "stool_sit_idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        ctrl->AnimatorSwitchover(c.clip, -1);
        EXPECT_EQ(Modules::MaskedBall::ToString(ctrl->TryGetCurrentLevelAnim(0)), c.clip);
        ASSERT_TRUE(Until([&] { return Settled(0, c.clip); }));
        ASSERT_TRUE(Until([&] { return Plays(0, c.rest); }));
        EXPECT_EQ(Modules::MaskedBall::ToString(ctrl->TryGetCurrentLevelAnim(0)), c.rest);
        ASSERT_TRUE(Until([&] { return Settled(0, c.rest); }));
    }
}

// The stand's end returns to idle and runs the stand's finish once.
TEST_F(MaskedBallAnimatorCtrlTest, TheStandsEndRunsItsFinishOnce) {
    int finished = 0;
    ctrl->OnStandFinished = [&finished] { ++finished; };
    ctrl->AnimatorSwitchover("stool_stand", -1);
    ASSERT_TRUE(Until([&] { return finished > 0; }));
    EXPECT_TRUE(Plays(0, "idle"));
    EXPECT_FALSE(ctrl->OnStandFinished);
    ctrl->AnimatorSwitchover("stool_stand", -1);
    ASSERT_TRUE(Until([&] { return Settled(0, "idle"); }));
    EXPECT_EQ(finished, 1);
}

// The clip already recorded for the base layer is never started again, whatever plays.
TEST_F(MaskedBallAnimatorCtrlTest, TheClipRecordedForTheBaseLayerIsNotStartedAgain) {
    animator->Play("walk", 0);
    Steps(2);
    ctrl->AnimatorSwitchover("idle", -1);
    Steps(5);
    EXPECT_TRUE(Settled(0, "walk"));
    EXPECT_EQ(ctrl->TryGetCurrentLevelAnim(0), AnimationClip::idle);
}

// While the dice game holds the sit layer no wine clip starts.
TEST_F(MaskedBallAnimatorCtrlTest, NoWineClipDuringTheDiceGame) {
    ctrl->DiceAnimPlayer(AnimationClip::DiceKeep);
    EXPECT_EQ(ctrl->TryGetCurrentLevelAnim(1), AnimationClip::DiceKeep);
    ctrl->AnimatorSwitchover("Wine_Beer", 2);
    Steps(10);
    EXPECT_TRUE(Settled(2, "Default"));
    EXPECT_EQ(ctrl->TryGetCurrentLevelAnim(2), AnimationClip::Default);
}

// The glass's clip waits for a running greeting to end; without one it starts at once.
TEST_F(MaskedBallAnimatorCtrlTest, TheGlassClipWaitsForARunningGreeting) {
    int called = 0;
    ctrl->PlayWineAnim("Wine_Beer", [&called] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Plays(2, "Wine_Beer"));

    ctrl->AnimatorSwitchover("Default", 2);
    ASSERT_TRUE(Until([&] { return Settled(2, "Default"); }));
    ctrl->AnimatorSwitchover("hi", -1);
    ASSERT_TRUE(Until([&] { return Settled(0, "hi"); }));
    ctrl->PlayWineAnim("Wine_Beer", [&called] { ++called; });
    Steps(20);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Settled(2, "Default"));
    ASSERT_TRUE(Until([&] { return called == 2; }));
    EXPECT_TRUE(Plays(2, "Wine_Beer"));
    EXPECT_THROW(ctrl->PlayWineAnim("Wine_Beer", nullptr), QuenFramework::ArgumentNullException);
}

// A drink clears the glass's layer and hands it back to the wine's clip near the drink's end.
TEST_F(MaskedBallAnimatorCtrlTest, ADrinkHandsTheGlassLayerBackNearItsEnd) {
    ctrl->AnimatorSwitchover("Wine_Beer", 2);
    ASSERT_TRUE(Until([&] { return Settled(2, "Wine_Beer"); }));
    int called = 0;
    ctrl->DrinkWineAnim("Wine_Beer", "Wine_DrinkBeer", 0, [&called] { ++called; });
    EXPECT_TRUE(Plays(0, "Wine_DrinkBeer"));
    EXPECT_TRUE(Plays(2, "Default"));
    ASSERT_TRUE(Until([&] { return called == 1; }));
    EXPECT_TRUE(Plays(2, "Wine_Beer"));
}

} // namespace
