// Flower gifts on the shipped skeletons: the flower in the sender's hand, its trail to the
// receiver, the petals and the request's exit action on arrival, and the own joystick's lock.
#include "ball/world/player/CurveTrailMove.h"
#include "ball/world/player/PlayerSMBSendFlower.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "tests/ball_world/player/support/RoomBehaviourFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::CurveTrailMove;
using Modules::MaskedBall::FlowerContext;
using Modules::MaskedBall::PlayerSMBSendFlower;
using TesselEngine::GameObject;
using TesselEngine::ParticleSystem;

constexpr int32_t Rose = 1001;

class PlayerSMBSendFlowerTest : public RoomBehaviourFixture {
protected:
    // The own member hands a rose to the receiver, as the room's interface asks for it.
    void Send(PlayerBehavior* sender, PlayerBehavior* receiver, int* arrivals) {
        sender->state.IsFlowers = true;
        QuenFramework::API::CppResponse::Model::MaskedBallGiftInfo gift;
        gift.ProductID = Rose;
        gift.PeerID = receiver->Info()->MaskedID;
        sender->PlayFlowerEffect(*receiver->transform(), gift, [arrivals] { ++*arrivals; });
    }
    static CurveTrailMove* Trail(PlayerBehavior* sender) {
        auto* behaviour = sender->animator->GetBehaviours<PlayerSMBSendFlower>().front();
        GameObject* effect = behaviour->FlowerEffect();
        return effect != nullptr ? effect->GetComponent<CurveTrailMove>() : nullptr;
    }
    static ParticleSystem* Petals(PlayerBehavior* receiver) {
        auto* petal = receiver->transform()->Find("Petal/rose");
        return petal != nullptr ? petal->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    }
};

// The rose shows in the hand, flies to the receiver, bursts into petals there and ends the
// request; the own joystick is locked from the start to the arrival, and then given back to the
// dice game the own user plays in (its game not started yet), or unlocked.
TEST_F(PlayerSMBSendFlowerTest, AFlowerFliesToTheReceiverAndTheLockGoesBackToWhoHeldItBefore) {
    struct Case { const char* name; bool dice; bool lockedAfter; };
    const Case cases[] = {{"not playing dice", false, false}, {"in a dice game not started", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiceGameQuery::Current().Clear();
        if (c.dice) PlayDice(false);
        PlayerBehavior* own = Join(Own, Male, 1);
        PlayerBehavior* receiver = Join(3004, Female, 2);
        ASSERT_NE(own->GetFlowerModel(Rose), nullptr);
        ASSERT_NE(Petals(receiver), nullptr);
        int arrivals = 0;
        Send(own, receiver, &arrivals);
        Steps(2);
        ASSERT_TRUE(own->IsPlayClip(PlayerClip::HashSentFlowers));
        EXPECT_TRUE(Room().DisableDragJoystick);
        EXPECT_FALSE(own->GetFlowerModel(Rose)->activeSelf());

        ASSERT_TRUE(Until([&] { return own->GetFlowerModel(Rose)->activeSelf(); }));
        ASSERT_TRUE(Until([&] { return Trail(own) != nullptr && Trail(own)->IsProcess(); }));
        EXPECT_FALSE(own->GetFlowerModel(Rose)->activeSelf()) << "the flower left the hand";
        ASSERT_NE(Trail(own)->ActiveVariant(), nullptr);
        EXPECT_EQ(Trail(own)->ActiveVariant()->gameObject()->name(), "rose");
        EXPECT_EQ(arrivals, 0);
        EXPECT_TRUE(Room().DisableDragJoystick);

        ASSERT_TRUE(Until([&] { return arrivals > 0; }));
        EXPECT_EQ(arrivals, 1);
        EXPECT_TRUE(Petals(receiver)->isPlaying());
        EXPECT_FALSE(own->state.IsFlowers);
        EXPECT_EQ(Room().DisableDragJoystick, c.lockedAfter);
        const auto flower = own->GetContext<FlowerContext>();
        EXPECT_EQ(flower->ProductID, 0);
        EXPECT_EQ(flower->ReceiveID, 0);
        Steps(50);
        EXPECT_EQ(arrivals, 1);
        Room().ClearData();
        Steps(1);
    }
}

// A receiver who leaves during the flight: the flight ends at the next physics step without
// petals or the request's end, and the lock is released.
TEST_F(PlayerSMBSendFlowerTest, AReceiverWhoLeavesOnTheWayEndsTheFlight) {
    PlayerBehavior* own = Join(Own, Female, 1);
    PlayerBehavior* receiver = Join(3005, Male, 2);
    int arrivals = 0;
    Send(own, receiver, &arrivals);
    ASSERT_TRUE(Until([&] { return Trail(own) != nullptr && Trail(own)->IsProcess(); }));
    CurveTrailMove* trail = Trail(own);
    QuenFramework::API::CppResponse::Model::MaskedBallMemberLeaveInfo leave;
    leave.MaskedID = 3005;
    Room().OnMemberMaskedBallLeave(0, leave);
    ASSERT_TRUE(Until([&] { return !trail->IsProcess(); }));
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(own->state.IsFlowers);
    EXPECT_FALSE(Room().DisableDragJoystick);
}

// A flower for a member who is not in the room never leaves the hand.
TEST_F(PlayerSMBSendFlowerTest, AFlowerForAMemberNotInTheRoomStaysInTheHand) {
    PlayerBehavior* own = Join(Own, Male, 1);
    PlayerBehavior* stranger = Join(3006, Female, 2);
    int arrivals = 0;
    Send(own, stranger, &arrivals);
    own->GetContext<FlowerContext>()->ReceiveID = 4999;
    ASSERT_TRUE(Until([&] { return own->IsPlayClip(PlayerClip::HashSentFlowers) && !own->animator->IsInTransition(0); }));
    Steps(120);
    EXPECT_FALSE(own->GetFlowerModel(Rose)->activeSelf());
    EXPECT_EQ(Trail(own), nullptr);
    EXPECT_FALSE(own->state.IsFlowers);
    EXPECT_EQ(arrivals, 0);
}

} // namespace
