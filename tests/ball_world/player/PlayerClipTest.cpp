// The room avatar's animation vocabulary: layers, cross-fade timings and the walk rule of its
// activity flags.
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerState.h"
#include "engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using Modules::MaskedBall::PlayerClip;
using Modules::MaskedBall::PlayerState;
using Modules::MaskedBall::TransitionDuration;

namespace {

// Checks the lookup tables and rules that decide how an avatar's states play, without an engine or
// an avatar. A state name is hashed first, and the hash then selects the layer, together with the
// seated flag, and the cross-fade timing. The hashes must equal the animator's own, or a request
// would name a state the controller does not know. The walk rule is tested apart from these on
// plain state flags.
TEST(PlayerClipTest, EveryStateHashIsTheAnimatorsHashOfItsName) {
    EXPECT_EQ(PlayerClip::HashWalk, TesselEngine::Animator::StringToHash("walk"));
    EXPECT_EQ(PlayerClip::HashEmbrace, TesselEngine::Animator::StringToHash("embrace_normal"));
    EXPECT_EQ(PlayerClip::HashEmbraceCancel, TesselEngine::Animator::StringToHash("embrace_normal_cancel"));
    EXPECT_EQ(PlayerClip::HashMask1None, TesselEngine::Animator::StringToHash("mask1_none"));
    // A set drops equal values, so two states sharing a hash would bring the size below 7.
    const std::set<int> distinct{PlayerClip::HashIdle, PlayerClip::HashWalk, PlayerClip::HashHi, PlayerClip::HashStoolSit,
                                 PlayerClip::HashStoolSitIdle, PlayerClip::HashTakeUpBeer, PlayerClip::HashEmbraceInviteCancel};
    EXPECT_EQ(distinct.size(), 7u);
}

TEST(PlayerClipTest, EachStatePlaysOnItsLayer) {
    struct Case {
        const char* state;
        int standing;
        int seated;
    };
    // Hand states keep layers 2 and 3, and sitting down or inviting stays on layer 0, seated or
    // not. What no table lists falls back to layer 0 standing and 1 seated, so a seated avatar can
    // gesture above its sitting pose. The whole name counts, not its beginning: "gay_hand_l" is on
    // layer 3, but "gay_hand_l_chance" takes the fallback.
    const Case cases[] = {
        {"mask_stop_left", 3, 3},      {"gay_hand_l", 3, 3},     {"heterosexual_hand_l", 3, 3},
        {"mask_stop_right", 2, 2},     {"take_up_mojito", 2, 2}, {"heterosexual_hand_r", 2, 2},
        {"mask1_none", 1, 1},          {"stool_sit", 0, 0},      {"high_stool_sit_idle", 0, 0},
        {"hold_hands_invite", 0, 0},   {"embrace_invite", 0, 0}, {"idle", 0, 1},
        {"hi", 0, 1},                  {"drink_beer", 0, 1},     {"gay_hand_l_chance", 0, 1},
        {"a state of no table", 0, 1},
    };
    for (const auto& c : cases) {
        const int hash = PlayerClip::Hash(c.state);
        EXPECT_EQ(PlayerClip::GetLayerIndex(hash, false), c.standing) << c.state;
        EXPECT_EQ(PlayerClip::GetLayerIndex(hash, true), c.seated) << c.state;
    }
}

TEST(PlayerClipTest, EachStateCrossFadesWithItsTiming) {
    struct Case {
        const char* state;
        TransitionDuration timing;
    };
    // The first number is the fade's duration, the second the transition time. "take_up_beer" and
    // "mask_stop_right" have two different values, so they are the rows that would catch the pair
    // being swapped.
    const Case cases[] = {
        {"hi", {0.25f, 0.25f, 0}},          {"cool", {0.25f, 0.25f, 0}},       {"take_up_beer", {0.1f, 0.2f, 0}},
        {"mask_stop_right", {0.25f, 0, 0}}, {"walk", {0.1f, 0.1f, 0}},         {"idle", {0.05f, 0.05f, 0}},
        {"embrace_mutual", {0.2f, 0.2f, 0}}, {"invitation", {0.2f, 0.2f, 0}},  {"embrace_normal_cancel", {0.05f, 0.05f, 0}},
        {"stool_sit", {0.05f, 0.05f, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerClip::GetTransitionDuration(PlayerClip::Hash(c.state)), c.timing) << c.state;
}

TEST(PlayerStateTest, OnlyTheActivitiesThatHoldTheFeetStopWalking) {
    struct Case {
        const char* flag;
        std::function<void(PlayerState&)> set;
        bool walks;
    };
    // Leading a pair by the hand still allows walking, whereas the one who follows a target may
    // not walk by itself.
    const Case cases[] = {
        {"nothing", [](PlayerState&) {}, true},
        {"eloping", [](PlayerState& s) { s.IsInElope = true; }, true},
        {"in the sofa area", [](PlayerState& s) { s.IsInSofaArea = true; }, true},
        {"leading a hand-holding pair", [](PlayerState& s) { s.IsInHoldHands = true; }, true},
        {"handing over flowers", [](PlayerState& s) { s.IsFlowers = true; }, false},
        {"drinking", [](PlayerState& s) { s.IsDrink = true; }, false},
        {"seated", [](PlayerState& s) { s.IsSitDown = true; }, false},
        {"embracing", [](PlayerState& s) { s.IsInEmbrace = true; }, false},
        {"following", [](PlayerState& s) { s.IsFollowTarget = true; }, false},
        {"inviting", [](PlayerState& s) { s.IsInInvite = true; }, false},
    };
    for (const auto& c : cases) {
        // A new state for every case, so one flag is judged alone and none carries over from the
        // row before.
        PlayerState state;
        c.set(state);
        EXPECT_EQ(state.GetEnableWalk(), c.walks) << c.flag;
    }
}

} // namespace
