// The wine glass put away during gestures, invitations and embraces on the shipped skeletons,
// and the embrace ended by the controller's "embrace_cancel".
#include "ball/world/player/PlayerClip.h"
#include "tests/ball_world/player/support/RoomBehaviourFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::PlayerAnimatorParam;

class PlayerSMBCallBackDrinkTest : public RoomBehaviourFixture {
protected:
    // A member holding a beer with the glass's clip on the right hand.
    PlayerBehavior* Drinker(int32_t maskedID, int32_t seat, int32_t wineCnt = 2) {
        PlayerBehavior* avatar = Join(maskedID, Male, seat, 1, wineCnt);
        avatar->PlayAnimation(PlayerClip::HashTakeUpBeer);
        EXPECT_TRUE(UntilSettled(avatar, 2, PlayerClip::HashTakeUpBeer));
        return avatar;
    }
    // A gesture played and then left for idle.
    void Gesture(PlayerBehavior* avatar) {
        avatar->PlayAnimation(PlayerClip::HashHi);
        ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashHi));
    }
    void Rest(PlayerBehavior* avatar) {
        avatar->PlayAnimation(PlayerClip::HashIdle);
        ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashIdle));
    }
};

// The glass goes for the gesture and comes back with its clip after it, unless the member then
// plays in a started dice game, holds hands or embraces; a member without wine keeps his hands.
TEST_F(PlayerSMBCallBackDrinkTest, TheGlassIsPutAwayForAGestureAndBroughtBackAfterIt) {
    struct Case {
        const char* name;
        std::function<void(PlayerBehavior*)> during;
        bool back;
    };
    const Case cases[] = {
        {"nothing else", [](PlayerBehavior*) {}, true},
        {"a started dice game", [](PlayerBehavior*) { PlayDice(true); }, false},
        {"a dice game not started", [](PlayerBehavior*) { PlayDice(false); }, true},
        {"an embrace", [](PlayerBehavior* a) { a->state.IsInEmbrace = true; }, false},
    };
    int32_t seat = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiceGameQuery::Current().Clear();
        PlayerBehavior* avatar = Drinker(Own, seat++);
        Gesture(avatar);
        EXPECT_TRUE(UntilSettled(avatar, 2, PlayerClip::HashMaskStopRight)) << "the glass's clip left the hand";
        c.during(avatar);
        Rest(avatar);
        EXPECT_EQ(avatar->IsPlayClip(PlayerClip::HashTakeUpBeer), c.back);
        Room().ClearData();
        Steps(1);
    }
}

// An invitation leads on to its idle pose and the pose to the invitation's answer: the glass
// stays away across them.
TEST_F(PlayerSMBCallBackDrinkTest, AnInvitationKeepsTheGlassAwayAcrossItsPose) {
    PlayerBehavior* avatar = Drinker(3010, 2);
    avatar->PlayAnimation(PlayerClip::HashInvitation);
    ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashInvitation));
    ASSERT_TRUE(UntilSettled(avatar, 2, PlayerClip::HashMaskStopRight));
    avatar->PlayAnimation(PlayerClip::HashInvitationIdle);
    ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashInvitationIdle));
    EXPECT_FALSE(avatar->IsPlayClip(PlayerClip::HashTakeUpBeer));
    Rest(avatar);
    EXPECT_FALSE(avatar->IsPlayClip(PlayerClip::HashTakeUpBeer));
}

// Without wine left a gesture leaves the hands as they are.
TEST_F(PlayerSMBCallBackDrinkTest, AMemberWithoutWineKeepsHisHands) {
    PlayerBehavior* avatar = Join(3011, Female, 3, 1, 0);
    avatar->PlayAnimation(PlayerClip::HashHeterosexualHandR);
    ASSERT_TRUE(UntilSettled(avatar, 2, PlayerClip::HashHeterosexualHandR));
    Gesture(avatar);
    Rest(avatar);
    EXPECT_TRUE(avatar->IsPlayClip(PlayerClip::HashHeterosexualHandR));
}

// A member holding hands keeps his hand's hold through a gesture, and the glass stays away
// after it while the hands are held.
TEST_F(PlayerSMBCallBackDrinkTest, HoldingHandsKeepsTheHandsHoldThroughAGesture) {
    PlayerBehavior* avatar = Join(3012, Male, 4, 1, 2);
    avatar->state.IsInHoldHands = true;
    avatar->PlayAnimation(PlayerClip::HashHeterosexualHandR);
    ASSERT_TRUE(UntilSettled(avatar, 2, PlayerClip::HashHeterosexualHandR));
    Gesture(avatar);
    Steps(10);
    EXPECT_TRUE(avatar->IsPlayClip(PlayerClip::HashHeterosexualHandR));
    Rest(avatar);
    EXPECT_TRUE(avatar->IsPlayClip(PlayerClip::HashHeterosexualHandR));
    EXPECT_FALSE(avatar->IsPlayClip(PlayerClip::HashTakeUpBeer));
}

// Each embrace holds until the controller's "embrace_cancel" is set, then plays its cancel clip
// and returns to idle.
TEST_F(PlayerSMBCallBackDrinkTest, EmbraceCancelEndsEveryEmbrace) {
    struct Case { const char* name; int embrace; int cancel; };
    const Case cases[] = {
        {"normal", PlayerClip::HashEmbrace, PlayerClip::HashEmbraceCancel},
        {"sweet", PlayerClip::HashEmbraceSweet, PlayerClip::HashEmbraceSweetCancel},
        {"mutual", PlayerClip::HashEmbraceMutual, PlayerClip::HashEmbraceMutualCancel},
    };
    for (int32_t gender : {Male, Female}) {
        PlayerBehavior* avatar = Join(3020 + gender, gender, gender);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (gender == Male ? " male" : " female"));
            avatar->animator->SetBool(PlayerAnimatorParam::EmbraceCancel, false);
            avatar->PlayAnimation(c.embrace);
            ASSERT_TRUE(UntilSettled(avatar, 0, c.embrace));
            Steps(300);
            EXPECT_TRUE(avatar->IsPlayClip(c.embrace)) << "an embrace holds";
            avatar->animator->SetBool(PlayerAnimatorParam::EmbraceCancel, true);
            ASSERT_TRUE(Until([&] { return avatar->IsPlayClip(c.cancel); }));
            ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashIdle));
        }
    }
}

} // namespace
