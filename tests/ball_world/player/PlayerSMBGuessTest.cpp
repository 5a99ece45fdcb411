// Finger guessing on the shipped skeletons: the game's hand prop in the right hand from half the
// clip to the start of its end, made once per action and kept.
#include "ball/world/player/PlayerSMBGuess.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "tests/ball_world/player/support/RoomBehaviourFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::GuessContext;
using Modules::MaskedBall::PlayerSMBGuess;
using TesselEngine::GameObject;
using TesselEngine::Transform;

class PlayerSMBGuessTest : public RoomBehaviourFixture {
protected:
    static Transform* Hand(PlayerBehavior* avatar) { return avatar->transform()->Find(PlayerSMBGuess::RightHandBone); }
    // The props made from that template (their names start with the template's).
    static std::vector<GameObject*> Props(PlayerBehavior* avatar, const std::string& name) {
        std::vector<GameObject*> found;
        Transform* hand = Hand(avatar);
        for (int i = 0; hand != nullptr && i < hand->childCount(); ++i) {
            if (hand->GetChild(i)->gameObject()->name().starts_with(name)) found.push_back(hand->GetChild(i)->gameObject());
        }
        return found;
    }
    std::shared_ptr<GuessContext> Guess(PlayerBehavior* avatar, int32_t actionID) {
        auto guess = avatar->GetContext<GuessContext>();
        guess->ActionID = actionID;
        avatar->PlayAnimation(PlayerClip::HashFingerGuessing, guess);
        return guess;
    }
    [[nodiscard]] float GuessTime(PlayerBehavior* avatar) const {
        return avatar->animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
};

TEST_F(PlayerSMBGuessTest, EachChoiceNamesItsProp) {
    EXPECT_EQ(PlayerSMBGuess::GeteModelsName(6), "ToyHand_1");
    EXPECT_EQ(PlayerSMBGuess::GeteModelsName(7), "ToyHand_2");
    EXPECT_EQ(PlayerSMBGuess::GeteModelsName(8), "ToyHand_3");
    EXPECT_EQ(PlayerSMBGuess::GeteModelsName(5), "");
}

// The prop shows from half the clip, goes at the start of the state's end (the action is then
// spent), and a second game of the same choice shows the same object again.
TEST_F(PlayerSMBGuessTest, ThePropShowsFromHalfTheClipAndIsReused) {
    PlayerBehavior* avatar = Join(3002, Male, 2);
    ASSERT_NE(Hand(avatar), nullptr);
    GameObject* first = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto guess = Guess(avatar, 7);
        ASSERT_TRUE(Until([&] { return !avatar->animator->IsInTransition(0) && avatar->IsPlayClip(PlayerClip::HashFingerGuessing); }));
        ASSERT_TRUE(Until([&] { return GuessTime(avatar) >= 0.4f; }));
        const auto before = Props(avatar, "ToyHand_2");
        EXPECT_TRUE(before.empty() || !before.front()->activeSelf()) << "hidden before half the clip";

        ASSERT_TRUE(Until([&] { return !Props(avatar, "ToyHand_2").empty() && Props(avatar, "ToyHand_2").front()->activeSelf(); }));
        EXPECT_GE(GuessTime(avatar), PlayerSMBGuess::ShowTime);
        const auto shown = Props(avatar, "ToyHand_2");
        ASSERT_EQ(shown.size(), 1u);
        if (first == nullptr) first = shown.front();
        EXPECT_EQ(shown.front(), first);

        ASSERT_TRUE(Until([&] { return avatar->animator->IsInTransition(0); }));
        Steps(1);
        EXPECT_FALSE(first->activeSelf());
        EXPECT_EQ(guess->ActionID, 0);
        ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashIdle));
    }
    EXPECT_TRUE(Props(avatar, "ToyHand_1").empty());
}

// A game without a prop name shows nothing and still ends.
TEST_F(PlayerSMBGuessTest, AChoiceWithoutAPropShowsNothing) {
    PlayerBehavior* avatar = Join(3003, Female, 3);
    auto guess = Guess(avatar, 9);
    ASSERT_TRUE(Until([&] { return avatar->IsPlayClip(PlayerClip::HashFingerGuessing) && GuessTime(avatar) >= 0.6f; }));
    EXPECT_EQ(Hand(avatar)->childCount(), 0);
    ASSERT_TRUE(UntilSettled(avatar, 0, PlayerClip::HashIdle));
    EXPECT_EQ(guess->ActionID, 0);
}

} // namespace
