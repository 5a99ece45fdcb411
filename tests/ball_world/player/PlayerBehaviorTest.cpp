// The room avatar's object as the room uses it: built by its controller from a member record,
// its height adjusted by the heels it wears, its animator states played with their contexts on
// their layers and with their timings, its flower props and effects, the own avatar's camera
// and listener, and its unloading.
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerContainer.h"
#include "ball/world/player/PlayerController.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Kits/Cloth/OrbitCamera.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CharacterController.h"
#include "support/LogCapture.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::Context;
using Modules::MaskedBall::DrinkContext;
using Modules::MaskedBall::FlowerContext;
using Modules::MaskedBall::GuessContext;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::PlayerClip;
using Modules::MaskedBall::PlayerContainer;
using Modules::MaskedBall::SitContext;
using Modules::MaskedBall::StandContext;
using TesselEngine::GameObject;

// Builds avatars in an entered room and checks their behaviour through the engine objects it
// changes: the nav agent, the character controller, the animator, the transform and the child
// objects. Every test calls EnterRoom before it takes avatars from the fixture's Avatar helper,
// and moves time on itself by stepping the engine. Animations are asked for by state name or hash;
// the seated flag has a say in the layer, and a context passed along is kept under its type. Tests
// that build avatars in a loop unload them and step once with zero time before the next case.
constexpr const char* LeftHand =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand";

class PlayerBehaviorTest : public RoomAvatarFixture {
protected:
    // A member's avatar, its outfits answered.
    std::unique_ptr<PlayerController> Avatar(std::shared_ptr<MemberInfo> info) {
        // The controller is built first and its outfits are answered after that; the behaviour is
        // checked once both are done. A record without outfits gives an empty id list.
        auto controller = std::make_unique<PlayerController>(info);
        std::vector<int32_t> ids;
        for (const auto& outfit : info->OutfitInfos.value_or(std::vector<Outfit>{})) ids.push_back(outfit.OutfitID);
        // Non-fatal checks, because GoogleTest's ASSERT macros can't be used in a function that
        // returns a value. After a failure here the caller still gets the controller, so a null
        // behaviour would be dereferenced in the test.
        EXPECT_TRUE(OutfitsAnswered(ids));
        EXPECT_NE(controller->PlayerBehavior(), nullptr);
        return controller;
    }
    // Valid only while the avatar is loaded: PlayerBehavior() is null once an unload has gone
    // through, as the last test checks.
    static TesselEngine::Animator& AnimatorOf(const PlayerController& controller) { return *controller.PlayerBehavior()->animator; }
    // Steps frames of 10 ms for that long.
    void Run(double seconds) {
        // The frame count is rounded, not cut: a quotient like (0.18 - 0.02) / 0.01 may come out
        // just below 16 and would lose a frame. Lengths between two frames go to the nearest one,
        // so 0.05125 s runs 5 frames.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.01)); i < n; ++i) engine->Step(0.01);
    }
};

// Heels raise the agent's base and lower the controller's centre; a male avatar stands 0.06 m
// lower on both.
TEST_F(PlayerBehaviorTest, TheHeelHeightMovesTheAgentsBaseOffsetAndTheControllersCentre) {
    // With heel height h the rows follow baseOffset = h and centreY = 1 - h / 2, and a male avatar
    // adds 0.06 to the first and takes 0.06 from the second. Male boots of 0.05 give 0.05 + 0.06 =
    // 0.11 and 1 - 0.025 - 0.06 = 0.915; female boots of 0.08 give 0.08 and 0.96.
    struct Case {
        const char* name;
        int32_t gender;
        int32_t shoes;  // 0: bare feet
        float baseOffset;
        float centreY;
    };
    const Case cases[] = {
        {"male boots of 0.05", Male, 1132, 0.11f, 0.915f},
        {"male bare feet, row -1 of 0.02", Male, 0, 0.08f, 0.93f},
        {"female bare feet, row -2 of 0.015", Female, 0, 0.015f, 0.9925f},
        {"female boots of 0.08", Female, 2132, 0.08f, 0.96f},
    };
    EnterRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bare feet leave the optional empty, so the record carries no outfit list at all and the
        // height comes from the default row for the gender.
        std::optional<std::vector<Outfit>> outfits;
        if (c.shoes != 0) outfits = std::vector{Wear(4, c.shoes)};
        auto avatar = Avatar(Member(20, c.gender, 1, outfits));
        auto* behavior = avatar->PlayerBehavior();
        EXPECT_NEAR(behavior->navMeshAgent->baseOffset(), c.baseOffset, 1e-5);
        EXPECT_NEAR(behavior->characterController->center().y, c.centreY, 1e-5);
        EXPECT_NEAR(behavior->characterController->center().x, 0, 1e-6);
        EXPECT_NEAR(behavior->characterController->center().z, 0, 1e-6);
        // The zero-length step gives the engine a frame to finish the destruction without moving
        // time on, so the next case starts without this avatar.
        avatar->Unload();
        engine->Step(0);
    }
}

// After a height change the avatar drops onto the floor for 0.1 s of physics steps, and not at
// all while its controller is switched off.
TEST_F(PlayerBehaviorTest, TheSettlingAfterAHeightChangeLastsATenthOfASecondWhileTheControllerIsOn) {
    EnterRoom();
    auto avatar = Avatar(Member(21, Female, 1));
    auto* behavior = avatar->PlayerBehavior();
    ASSERT_EQ(behavior->SettlingRoutines(), 1);  // the shoes part called the listener at once
    engine->Step(0.02);
    EXPECT_EQ(behavior->SettlingRoutines(), 1);
    // Ten more frames of 0.02 s bring the total to 0.22 s, well past the 0.1 s limit, while the
    // single frame before was well inside it.
    engine->RunFrames(10, 0.02);
    EXPECT_EQ(behavior->SettlingRoutines(), 0);

    auto other = Avatar(Member(22, Female, 2));
    // Switched off before this avatar's first step in the test. The step of 0.02 s is far shorter
    // than 0.1 s, so a count of zero afterwards comes from the switch and not from the time
    // running out.
    other->PlayerBehavior()->characterController->SetEnabled(false);
    const auto before = other->GameObject()->transform()->position();
    engine->Step(0.02);
    EXPECT_EQ(other->PlayerBehavior()->SettlingRoutines(), 0);
    EXPECT_NEAR((other->GameObject()->transform()->position() - before).magnitude(), 0, 1e-6);
}

TEST_F(PlayerBehaviorTest, EachStateIsCrossFadedOnItsLayerWithItsTiming) {
    // Remaining fade: (1 - transition time) x duration x the current state's length (idle 2 s,
    // the right-hand layer's mask_stop_right 1.5 s).
    struct Case {
        // The fade is worked out from the state's timing pair: "hi" has duration 0.25 and
        // transition time 0.25, so from idle it takes 0.75 x 0.25 x 2 = 0.375 s, and seated, from
        // a 1.5 s state, 0.28125 s. "take_up_beer" has 0.1 and 0.2, which gives 0.8 x 0.1 x 1.5 =
        // 0.12 s.
        const char* state;
        bool seated;
        int layer;
        double fadeSeconds;
    };
    const Case cases[] = {
        {"hi", false, 0, 0.375},
        {"hi", true, 1, 0.28125},  // the upper layer rests in mask1_none (1.5 s)
        {"walk", false, 0, 0.18},
        {"embrace_normal", false, 0, 0.32},
        {"take_up_beer", false, 2, 0.12},
        {"stool_sit", true, 0, 0.095},
        {"heterosexual_hand_l", false, 3, 0.07125},
    };
    EnterRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.seated ? " seated" : ""));
        auto avatar = Avatar(Member(23, Male, 1));
        auto* behavior = avatar->PlayerBehavior();
        auto& animator = AnimatorOf(*avatar);
        // Has to be set before the layer is looked up and the state is played, since it moves "hi"
        // from layer 0 to layer 1. "stool_sit" stays on layer 0 even when seated.
        behavior->state.IsSitDown = c.seated;
        const int hash = PlayerClip::Hash(c.state);
        ASSERT_EQ(behavior->GetLayerIndex(hash), c.layer);
        behavior->PlayAnimation(c.state);
        ASSERT_TRUE(animator.IsInTransition(c.layer));
        EXPECT_EQ(animator.GetNextAnimatorStateInfo(c.layer).shortNameHash, hash);
        // The request must touch its own layer alone; a fade on another one would disturb what the
        // hands or the upper body hold.
        for (int other = 0; other < animator.layerCount(); ++other) {
            if (other == c.layer) continue;
            EXPECT_FALSE(animator.IsInTransition(other)) << other;
        }
        // Brackets the end of the fade within about 0.02 s on either side. For "walk" 16 frames
        // reach 0.16 s, still inside its 0.18 s, and 4 more reach 0.20 s, when the fade must be
        // over.
        Run(c.fadeSeconds - 0.02);
        EXPECT_TRUE(animator.IsInTransition(c.layer));
        Run(0.04);
        EXPECT_FALSE(animator.IsInTransition(c.layer));
        EXPECT_EQ(behavior->GetCurrentPlayerClipHash(c.layer), hash);
        avatar->Unload();
        engine->Step(0);
    }
}

// A state that plays, or that its layer is fading into, is not restarted and does not take the
// request's context; a state the layer is fading out of can be asked for again.
TEST_F(PlayerBehaviorTest, AStateThatPlaysOrIsBeingEnteredIsNotRestartedNorItsContextTaken) {
    EnterRoom();
    auto avatar = Avatar(Member(24, Female, 1));
    auto* behavior = avatar->PlayerBehavior();
    auto& animator = AnimatorOf(*avatar);

    ASSERT_TRUE(behavior->IsPlayClip(PlayerClip::HashIdle));
    // Idle already plays, so the request is dropped as a whole: no fade starts and this context is
    // not stored.
    auto ignored = std::make_shared<SitContext>();
    behavior->PlayAnimation(PlayerClip::HashIdle, ignored);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NE(behavior->GetContext<SitContext>(), ignored);

    behavior->PlayAnimation(PlayerClip::HashWalk);
    // Stops inside walk's fade of 0.9 x 0.1 x 2 = 0.18 s. From here on walk counts as playing
    // although the animator still has idle as its current state.
    Run(0.05);
    EXPECT_TRUE(behavior->IsPlayClip(PlayerClip::HashWalk));
    EXPECT_FALSE(behavior->IsPlayClip(PlayerClip::HashIdle));  // being left
    auto during = std::make_shared<StandContext>();
    behavior->PlayAnimation(PlayerClip::HashWalk, during);
    EXPECT_NE(behavior->GetContext<StandContext>(), during);
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).shortNameHash, PlayerClip::HashWalk);

    behavior->PlayAnimation("idle");  // back, in the middle of the fade
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).shortNameHash, PlayerClip::HashIdle);
    EXPECT_EQ(behavior->GetCurrentPlayerClipHash(0), PlayerClip::HashIdle);
    // Long enough for the fade back: idle's timing of 0.05 and 0.05 over its 2 s clip gives 0.95 x
    // 0.05 x 2 = 0.095 s.
    Run(0.1);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(behavior->IsPlayClip(PlayerClip::HashIdle));
}

TEST_F(PlayerBehaviorTest, EachContextTypeKeepsTheLastOnePlayed) {
    EnterRoom();
    auto avatar = Avatar(Member(25, Male, 1));
    auto* behavior = avatar->PlayerBehavior();

    // With nothing stored for the type, GetContext hands out a new default object on each call.
    // Changes made to such an object are lost unless it is then played.
    auto fresh = behavior->GetContext<DrinkContext>();
    EXPECT_FLOAT_EQ(fresh->WineLessenTime, 1);
    EXPECT_NE(behavior->GetContext<DrinkContext>(), fresh);  // not registered until played

    auto drink = std::make_shared<DrinkContext>();
    drink->WineLessenTime = 3;
    behavior->PlayAnimation(PlayerClip::HashDrinkBeer, drink);
    // The sit is played on the same layer as the drink, yet both contexts must survive: they are
    // kept by type, not by layer or by the state now playing.
    auto sit = std::make_shared<SitContext>();
    behavior->PlayAnimation("stool_sit", sit);
    EXPECT_EQ(behavior->GetContext<DrinkContext>(), drink);
    EXPECT_EQ(behavior->GetContext<SitContext>(), sit);

    Run(1.5);
    // Mojito is another state but brings the same context type, so it replaces the beer's context
    // and leaves the sit's alone.
    auto next = std::make_shared<DrinkContext>();
    behavior->PlayAnimation(PlayerClip::HashDrinkMojito, next);
    EXPECT_EQ(behavior->GetContext<DrinkContext>(), next);
    EXPECT_EQ(behavior->GetContext<SitContext>(), sit);
}

TEST_F(PlayerBehaviorTest, AnActionFacesThePeersMemberUnlessSeatedOrHoldingHandsAndCarriesItsGuess) {
    struct Case {
        const char* name;
        bool seated;
        bool holdingHands;
        bool turns;
    };
    const Case cases[] = {
        {"standing", false, false, true},
        {"seated", true, false, false},
        {"holding hands", false, true, false},
    };
    EnterRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerContainer room;
        auto self = Member(30, Male, 1);
        self->Position = {0, 0, 0};
        self->Rotation = {0, 0, 0};
        auto peer = Member(31, Female, 2);
        peer->Position = {3, 0, 0};  // due east
        auto owned = Avatar(self);
        // The raw pointer is taken first because the room takes over the unique_ptr; owned is
        // empty after the move.
        auto* actor = owned.get();
        (void)room.Add(std::move(owned));
        (void)room.Add(Avatar(peer));
        auto* behavior = actor->PlayerBehavior();
        // Both flags must be in place before PlayAction, which reads them to decide whether the
        // avatar may turn. In either case the action and its guess still go ahead.
        behavior->state.IsSitDown = c.seated;
        behavior->state.IsInHoldHands = c.holdingHands;

        behavior->PlayAction(room, 2, "finger_guessing", 77);
        // The peer stands at +x and yaw 0 looks along +z, so facing it means a yaw of 90 degrees.
        // An avatar that may not turn keeps the 0 it was built with.
        EXPECT_NEAR(actor->GameObject()->transform()->eulerAngles().y, c.turns ? 90 : 0, 1e-3);
        EXPECT_EQ(behavior->GetContext<GuessContext>()->ActionID, 77);
        // The layer is asked from the behaviour, not written as a number, because it differs
        // between the seated case and the standing ones.
        EXPECT_EQ(AnimatorOf(*actor).GetNextAnimatorStateInfo(behavior->GetLayerIndex(PlayerClip::HashFingerGuessing)).shortNameHash,
                  PlayerClip::HashFingerGuessing);
        // A seat nobody holds: no turn, the state still plays, without a guess.
        behavior->PlayAction(room, 9, "hi", 78);
        EXPECT_EQ(behavior->GetContext<GuessContext>()->ActionID, 77);
        // Clear hands the controllers back, so they stay alive for the loop to unload each one.
        for (auto& gone : room.Clear()) gone->Unload();
        engine->Step(0);
    }
}

TEST_F(PlayerBehaviorTest, AFlowerGiftCarriesItsProductAndReceiverAndEndsWithItsCallback) {
    EnterRoom();
    auto giver = Member(32, Male, 1);
    giver->Position = {0, 0, 0};
    giver->Rotation = {0, 0, 0};
    auto avatar = Avatar(giver);
    auto receiver = GameObject::Create("receiver");
    receiver->transform()->SetPosition({0, 1, -4});  // due south, higher up: only the yaw turns

    QuenFramework::API::CppResponse::Model::MaskedBallGiftInfo gift;
    gift.ProductID = 1002;
    gift.PeerID = 45;
    int ended = 0;
    auto* behavior = avatar->PlayerBehavior();
    behavior->PlayFlowerEffect(*receiver->transform(), gift, [&] { ++ended; });
    // The context is found by its type because playing the gift stores it; a default one would
    // carry neither the product nor the receiver. The gift's PeerID arrives as ReceiveID.
    const auto flower = behavior->GetContext<FlowerContext>();
    EXPECT_EQ(flower->ProductID, 1002);
    EXPECT_EQ(flower->ReceiveID, 45);
    ASSERT_TRUE(flower->OnStateExit);
    // The exit hook is called by hand instead of waiting for the state to end, so a count of 1
    // shows that it leads to the caller's callback and that nothing had run it earlier.
    flower->OnStateExit();
    EXPECT_EQ(ended, 1);
    const auto angles = avatar->GameObject()->transform()->eulerAngles();
    EXPECT_NEAR(angles.y, 180, 1e-3);
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.z, 0, 1e-3);
    EXPECT_TRUE(behavior->IsPlayClip(PlayerClip::HashSentFlowers));
}

TEST_F(PlayerBehaviorTest, TheControllerWidensAndMovesBackWhileSeated) {
    EnterRoom();
    auto avatar = Avatar(Member(33, Male, 1));
    auto& controller = *avatar->PlayerBehavior()->characterController;
    // Read before the first change: this height comes from the heels, and sitting or standing must
    // leave it as it is.
    const float y = controller.center().y;
    struct Case {
        bool isSit;
        float z;
        float radius;
    };
    // Sit, stand, sit: standing has to restore both values, and a second sit must land on the same
    // ones without drifting further back or wider.
    for (const Case c : {Case{true, -0.25f, 0.35f}, Case{false, 0, 0.25f}, Case{true, -0.25f, 0.35f}}) {
        SCOPED_TRACE(c.isSit);
        avatar->PlayerBehavior()->UpdateCharacterController(c.isSit);
        EXPECT_FLOAT_EQ(controller.center().z, c.z);
        EXPECT_FLOAT_EQ(controller.center().y, y);
        EXPECT_FLOAT_EQ(controller.center().x, 0);
        EXPECT_FLOAT_EQ(controller.radius(), c.radius);
    }
}

// Only the own avatar carries the orbit camera's target and the room's audio listener.
TEST_F(PlayerBehaviorTest, TheOwnAvatarIsTheCamerasTargetAndTheRoomsListener) {
    EnterRoom();
    // The other member's avatar is built before the own one, so the null target shows that it did
    // not claim the camera. Its follow object exists but is inactive, and Find on the transform
    // still reaches it.
    auto other = Avatar(Member(Own + 1, Female, 2));
    auto* orbit = GameObject::Find("CameraControl")->GetComponent<TesselEngine::Kits::Cloth::OrbitCamera>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->target(), nullptr);
    EXPECT_FALSE(other->GameObject()->transform()->Find("CameraTargetFollow")->gameObject()->activeSelf());
    EXPECT_EQ(other->GameObject()->GetComponent<TesselEngine::AudioListener>(), nullptr);

    auto own = Avatar(Member(Own, Female, 1));
    auto* follow = own->GameObject()->transform()->Find("CameraTargetFollow");
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->gameObject()->activeSelf());
    EXPECT_EQ(orbit->target(), follow);
    EXPECT_NE(own->GameObject()->GetComponent<TesselEngine::AudioListener>(), nullptr);
}

// One hand-held model per flower gift under the left hand, hidden, and its effect under "Petal".
TEST_F(PlayerBehaviorTest, FlowerModelsHangHiddenInTheLeftHandOncePerGift) {
    EnterRoom();
    auto avatar = Avatar(Member(34, Female, 1));
    auto* behavior = avatar->PlayerBehavior();
    auto* root = avatar->GameObject()->transform();
    auto* petal = root->Find("Petal");
    ASSERT_NE(petal, nullptr);
    EXPECT_NEAR(petal->localPosition().y, 1.3, 1e-6);
    // The path names every bone from the avatar's root down to the hand. A bone renamed in the
    // model makes Find return null, and the check below stops the test.
    auto* hand = root->Find(LeftHand);
    ASSERT_NE(hand, nullptr);
    struct Gift {
        int32_t product;
        const char* model;
    };
    for (const Gift g : {Gift{1001, "rose"}, Gift{1002, "bouquet"}, Gift{1003, "lily"}}) {
        SCOPED_TRACE(g.model);
        GameObject* model = behavior->GetFlowerModel(g.product);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), g.model);
        EXPECT_FALSE(model->activeSelf());
        EXPECT_EQ(model->transform()->parent(), hand);
        // The effect bears the same name as the held model but hangs under another parent, so the
        // two have to be looked up separately.
        EXPECT_NE(petal->Find(g.model), nullptr);
    }
    EXPECT_EQ(behavior->flowerModels.size(), 3u);
    EXPECT_EQ(petal->childCount(), 3);
    // A product the gifts table lacks has no model; a second load adds nothing.
    EXPECT_EQ(behavior->GetFlowerModel(4242), nullptr);
    // Loading again must neither replace nor double anything. The hand's count of 3 also means
    // that the gift models are its only children.
    behavior->LoadFlowerModels();
    EXPECT_EQ(behavior->flowerModels.size(), 3u);
    EXPECT_EQ(petal->childCount(), 3);
    EXPECT_EQ(hand->childCount(), 3);
}

TEST_F(PlayerBehaviorTest, MemberEffectsPlayOnTheAvatarAndRemoveThemselves) {
    EnterRoom();
    auto avatar = Avatar(Member(35, Male, 1));
    auto* root = avatar->GameObject()->transform();
    avatar->PlayerBehavior()->PlayMemberAppearEffect();
    avatar->PlayerBehavior()->PlayElopeLeaveEffect();
    ASSERT_NE(root->Find("MemberAppear(Clone)"), nullptr);
    ASSERT_NE(root->Find("MemerElopeLeave(Clone)"), nullptr);
    // Both references are taken while the effects exist, because a later Find by name could only
    // return null. A Ref turns false once its object is destroyed, which is what the wait below
    // relies on.
    TesselEngine::Ref<GameObject> appear = root->Find("MemberAppear(Clone)")->gameObject();
    TesselEngine::Ref<GameObject> leave = root->Find("MemerElopeLeave(Clone)")->gameObject();
    engine->RunFor(1.0);
    EXPECT_TRUE(appear);
    ASSERT_TRUE(AdvanceUntil(*engine, [&] { return !appear && !leave; }));
}

TEST_F(PlayerBehaviorTest, UnloadDestroysTheAvatarOnceAndItsTeardownForgetsItsParts) {
    EnterRoom();
    auto avatar = Avatar(Member(36, Female, 3));
    TesselEngine::Ref<GameObject> object = avatar->GameObject();
    TesselEngine::Ref<PlayerBehavior> behavior = avatar->PlayerBehavior();
    // This points into the controller, which the test owns until its end, so it can still be read
    // after the avatar's object is gone.
    auto* dressUp = &avatar->DressUp();
    ASSERT_FALSE(dressUp->Avatar()->PartKeys().empty());
    // A settling routine has to be running here, or the zero right after Unload would prove
    // nothing.
    ASSERT_EQ(behavior->SettlingRoutines(), 1);

    // Capturing starts before the first Unload, so the count at the end covers both calls: the
    // second one must not log another destruction.
    LogCapture log;
    avatar->Unload();
    EXPECT_EQ(behavior->SettlingRoutines(), 0);  // its routines stopped at once
    avatar->Unload();
    engine->Step(0);
    EXPECT_FALSE(object);
    EXPECT_TRUE(avatar->IsUnLoad());
    EXPECT_TRUE(dressUp->Avatar()->PartKeys().empty());
    EXPECT_EQ(avatar->PlayerBehavior(), nullptr);
    const auto messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "MaskedBall PlayerController Destroy 36"), 1);
}

} // namespace
