// Drinking on the shipped skeletons: the drink's flag and joystick lock, the glass's clip or the
// empty hand once the drink ends, and the special margarita's chain into the ordinary one.
#include "ball/world/config/MaskedBallConfigManager.h"
#include "tests/ball_world/player/support/RoomBehaviourFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::DrinkContext;
using Modules::MaskedBall::MaskedBallConfigManager;

class PlayerSMBDrinkTest : public RoomBehaviourFixture {
protected:
    // Starts the wine's drink state with a context holding its row.
    std::shared_ptr<DrinkContext> Drink(PlayerBehavior* avatar, const std::string& state, int32_t wineID) {
        auto context = std::make_shared<DrinkContext>();
        const auto* row = MaskedBallConfigManager::Get().TryGetWineXmlConfig(wineID);
        EXPECT_NE(row, nullptr);
        if (row != nullptr) context->WineInfo = *row;
        avatar->PlayAnimation(state, context);
        return context;
    }
};

// The own member's drink locks the joystick and stops the feet; at its end the glass's clip comes
// back on the right hand and the lock goes back to the dice game the own user plays in, or off.
TEST_F(PlayerSMBDrinkTest, TheDrinksEndHandsTheJoystickBackToTheDiceGameOrUnlocksIt) {
    struct Case { const char* name; bool dice; bool lockedAfter; };
    const Case cases[] = {{"not playing dice", false, false}, {"in a dice game not started", true, true}};
    int32_t id = Own;
    int32_t seat = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiceGameQuery::Current().Clear();
        if (c.dice) PlayDice(false);
        PlayerBehavior* own = Join(id, Male, seat, 1, 3);
        int exits = 0;
        auto context = Drink(own, "drink_beer", 1);
        context->OnStateExit = [&exits] { ++exits; };
        context->WineLessenTime = 0.5f;
        Steps(2);
        ASSERT_TRUE(own->IsPlayClip(PlayerClip::HashDrinkBeer));
        EXPECT_TRUE(own->state.IsDrink);
        EXPECT_FALSE(own->state.GetEnableWalk());
        EXPECT_TRUE(Room().DisableDragJoystick);

        ASSERT_TRUE(Until([&] { return !own->state.IsDrink; }));
        EXPECT_EQ(Room().DisableDragJoystick, c.lockedAfter);
        EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashTakeUpBeer)) << "the glass's clip is back";
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(context->OnStateExit) << "the exit action runs once";
        EXPECT_EQ(context->WineLessenTime, 1);
        EXPECT_EQ(own->Info()->WineID, 1) << "wine left: the glass stays";
        ASSERT_TRUE(UntilSettled(own, 0, PlayerClip::HashIdle));
        EXPECT_EQ(exits, 1);
        Room().ClearData();
        seat += 1;
    }
}

// A seated member drinks with the upper body: the drink ends there and the upper body returns to
// its empty state while the seat's pose goes on.
TEST_F(PlayerSMBDrinkTest, ASeatedMembersDrinkEndsOnTheUpperBody) {
    PlayerBehavior* own = Join(Own, Male, 1, 1, 2);
    own->state.IsSitDown = true;
    own->PlayAnimation(PlayerClip::HashStoolSitIdle);
    ASSERT_TRUE(UntilSettled(own, 0, PlayerClip::HashStoolSitIdle));
    Drink(own, "drink_beer", 1);
    Steps(2);
    ASSERT_TRUE(own->IsPlayClip(PlayerClip::HashDrinkBeer));
    EXPECT_EQ(own->GetLayerIndex(PlayerClip::HashDrinkBeer), 1);
    EXPECT_TRUE(own->state.IsDrink);
    ASSERT_TRUE(Until([&] { return !own->state.IsDrink; }));
    ASSERT_TRUE(UntilSettled(own, 1, PlayerClip::HashMask1None));
    EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashStoolSitIdle));
    EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashTakeUpBeer));
}

// Another member's drink never touches the own joystick.
TEST_F(PlayerSMBDrinkTest, AnotherMembersDrinkLeavesTheJoystickAlone) {
    PlayerBehavior* other = Join(3001, Female, 2, 1, 2);
    Drink(other, "drink_beer", 1);
    Steps(2);
    ASSERT_TRUE(other->state.IsDrink);
    EXPECT_FALSE(Room().DisableDragJoystick);
    ASSERT_TRUE(Until([&] { return !other->state.IsDrink; }));
    EXPECT_FALSE(Room().DisableDragJoystick);
}

// The last sip: at the drink's end the glass goes, the right hand rests and the upper body
// returns to its empty state.
TEST_F(PlayerSMBDrinkTest, TheLastSipPutsTheGlassAwayAndRestsTheHands) {
    PlayerBehavior* own = Join(Own, Female, 1, 2, 0);
    Drink(own, "drink_mojito", 2);
    Steps(2);
    ASSERT_TRUE(own->state.IsDrink);
    ASSERT_TRUE(Until([&] { return !own->state.IsDrink; }));
    EXPECT_EQ(own->Info()->WineID, 0) << "the glass was detached";
    EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashMaskStopRight));
    EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashMask1None));
    EXPECT_FALSE(own->IsPlayClip(PlayerClip::HashTakeUpMojito));
}

// In a started dice game the glass's clip does not come back at the drink's end.
TEST_F(PlayerSMBDrinkTest, InAStartedDiceGameTheGlassClipStaysAway) {
    PlayDice(true);
    PlayerBehavior* own = Join(Own, Male, 1, 1, 2);
    Drink(own, "drink_beer", 1);
    Steps(2);
    ASSERT_TRUE(Until([&] { return !own->state.IsDrink; }));
    EXPECT_TRUE(Room().DisableDragJoystick);
    EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashMaskStopRight));
    EXPECT_FALSE(own->IsPlayClip(PlayerClip::HashTakeUpBeer));
}

// The special margarita leaves the drink set at its own end and goes on into the ordinary
// margarita, whose end ends the drink: after the whole chain the avatar walks again, for either
// gender.
TEST_F(PlayerSMBDrinkTest, AfterTheSpecialMargaritasChainTheAvatarWalksAgain) {
    for (int32_t gender : {Female, Male}) {
        SCOPED_TRACE(gender);
        PlayerBehavior* own = Join(Own, gender, 1, 3, 2);
        Drink(own, "drink_margarita_special", 3);
        Steps(2);
        ASSERT_TRUE(own->IsPlayClip(PlayerClip::HashDrinkMargaritaSpecial));
        ASSERT_TRUE(Until([&] { return own->IsPlayClip(PlayerClip::HashDrinkMargarita); }));
        EXPECT_TRUE(own->state.IsDrink) << "the special state's end leaves the drink set";
        EXPECT_TRUE(Room().DisableDragJoystick);
        ASSERT_TRUE(Until([&] { return !own->state.IsDrink; }));
        EXPECT_TRUE(own->IsPlayClip(PlayerClip::HashIdle));
        EXPECT_TRUE(own->state.GetEnableWalk());
        EXPECT_FALSE(Room().DisableDragJoystick);
        Room().ClearData();
    }
}

// An embrace ends the special margarita's drink at its own end.
TEST_F(PlayerSMBDrinkTest, AnEmbraceEndsTheSpecialMargaritasDrinkAtOnce) {
    PlayerBehavior* own = Join(Own, Female, 1, 3, 2);
    Drink(own, "drink_margarita_special", 3);
    Steps(2);
    own->state.IsInEmbrace = true;
    ASSERT_TRUE(Until([&] { return own->IsPlayClip(PlayerClip::HashDrinkMargarita); }));
    EXPECT_FALSE(own->state.IsDrink);
}

} // namespace
