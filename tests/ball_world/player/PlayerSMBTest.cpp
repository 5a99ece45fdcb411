// The room avatar's state behaviours on the shipped skeletons: the sit and stand ends, and hand
// IK paused during the clips that move the hands.
#include "ball/world/player/PlayerFollow.h"
#include "engine/Animation/Animator.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::PlayerClip;
using Modules::MaskedBall::PlayerFollow;
using Modules::MaskedBall::SitContext;
using Modules::MaskedBall::StandContext;

class PlayerSMBTest : public RoomAvatarFixture {
protected:
    void SetUp() override {
        RoomAvatarFixture::SetUp();
        EnterRoom();
    }
    // A member's avatar on the shipped skeleton of its gender, without outfits.
    PlayerBehavior* MakeAvatar(int32_t maskedID, int32_t seat, int32_t gender) {
        _avatars.push_back(std::make_unique<PlayerController>(Member(maskedID, gender, seat)));
        EXPECT_TRUE(OutfitsAnswered({}));
        return _avatars.back()->PlayerBehavior();
    }
    static PlayerFollow* Follow(PlayerBehavior* behavior) { return behavior->GetComponent<PlayerFollow>(); }
    // Frames of 10 ms.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine->Step(0.01);
    }
    // Steps until the base layer has left the state (a bounded number of physics steps).
    void UntilLeft(PlayerBehavior* avatar, int hash) {
        for (int i = 0; i < 1000 && avatar->IsPlayClip(hash); ++i) Steps(1);
        ASSERT_FALSE(avatar->IsPlayClip(hash));
        // The state is left once the fade out of it ends.
        for (int i = 0; i < 1000 && avatar->animator->IsInTransition(0); ++i) Steps(1);
        ASSERT_FALSE(avatar->animator->IsInTransition(0));
    }

private:
    std::vector<std::unique_ptr<PlayerController>> _avatars;
};

// Each sit and stand state runs its context's exit action once, when the state is left through
// its authored transition, never while it plays.
TEST_F(PlayerSMBTest, SitAndStandStatesRunTheirContextsExitActionWhenLeft) {
    for (const char* state : {"stool_sit", "high_stool_sit", "stool_stand", "high_stool_stand"}) {
        SCOPED_TRACE(state);
        for (int32_t gender : {1, 2}) {
            PlayerBehavior* avatar = MakeAvatar(30000 + gender, gender, gender);
            int exits = 0;
            const bool isSit = std::string(state).find("sit") != std::string::npos;
            if (isSit) {
                auto context = std::make_shared<SitContext>();
                context->OnStateExit = [&exits] { ++exits; };
                avatar->PlayAnimation(state, context);
            } else {
                auto context = std::make_shared<StandContext>();
                context->OnStateExit = [&exits] { ++exits; };
                avatar->PlayAnimation(state, context);
            }
            Steps(2);
            ASSERT_TRUE(avatar->IsPlayClip(PlayerClip::Hash(state)));
            EXPECT_EQ(exits, 0);
            UntilLeft(avatar, PlayerClip::Hash(state));
            EXPECT_EQ(exits, 1);
            const int rest = PlayerClip::Hash(isSit ? std::string(state) + "_idle" : std::string("idle"));
            EXPECT_TRUE(avatar->IsPlayClip(rest));
        }
    }
}

// A sit whose context has no exit action leaves quietly.
TEST_F(PlayerSMBTest, ASitWithoutAnExitActionLeavesQuietly) {
    PlayerBehavior* avatar = MakeAvatar(30001, 1, 1);
    avatar->PlayAnimation("stool_sit", std::make_shared<SitContext>());
    Steps(2);
    UntilLeft(avatar, PlayerClip::Hash("stool_sit"));
    EXPECT_TRUE(avatar->IsPlayClip(PlayerClip::Hash("stool_sit_idle")));
}

// A hand-holding leader's hand IK is off from the start of a hand-moving clip to the start of
// its leaving; an avatar outside a pair keeps its IK settings.
TEST_F(PlayerSMBTest, HandMovingClipsPauseThePairsHandIK) {
    PlayerBehavior* leader = MakeAvatar(20002, 5, 2);
    PlayerBehavior* alone = MakeAvatar(20004, 7, 1);
    Follow(leader)->playerState = PlayerFollow::PlayerState::Initiator;
    for (PlayerBehavior* avatar : {leader, alone}) {
        Follow(avatar)->SetIsDistanceIK(true);
        Follow(avatar)->SetIsOpenIK(true);
    }
    Steps(2);

    leader->PlayAnimation("hi");
    alone->PlayAnimation("hi");
    Steps(2);
    ASSERT_TRUE(leader->IsPlayClip(PlayerClip::HashHi));
    EXPECT_FALSE(Follow(leader)->IsDistanceIK());
    EXPECT_FALSE(Follow(leader)->IsOpenIK());
    EXPECT_TRUE(Follow(alone)->IsDistanceIK());
    EXPECT_TRUE(Follow(alone)->IsOpenIK());

    for (int i = 0; i < 1000 && leader->animator->IsInTransition(0); ++i) Steps(1);
    Steps(2);
    EXPECT_FALSE(Follow(leader)->IsDistanceIK()) << "still paused while the clip plays";
    leader->PlayAnimation("idle");
    Steps(2);
    EXPECT_TRUE(Follow(leader)->IsDistanceIK());
    EXPECT_TRUE(Follow(leader)->IsOpenIK());
}

} // namespace
