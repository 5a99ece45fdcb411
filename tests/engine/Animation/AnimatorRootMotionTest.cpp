// An avatar's animator with four layers (body, seated body, right and left hand with IK
// passes): cross-fades by hash on the layer a state lives on, root motion handed to the
// object's scripts or applied by the animator, and the hand IK pass with its goals.
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Animation/AnimatorHandlers.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace TesselEngine;
using TesselEngine::Testing::ExpectNear;

namespace {

// Sixteen of these frames make exactly 1 s, so fade lengths and distances below can be counted in
// whole frames: a 0.25 s fade takes 4 and a walk of 1.2 m takes 16.
constexpr double Frame = 0.0625;  // exact in binary

// A layer's index is its place in this list: 0 body, 1 seated body, 2 right hand, 3 left hand. The
// tests and HandIK use these numbers directly, so reordering the layers breaks them. A clip given
// as a plain string refers to one defined earlier by its name, as "none" on the hand layers does
// to the clip of mask1_none. The walk moves 1.2 m/s along the object's own z.
constexpr const char* Controller = R"({"name": "MaskedBall", "layers": [
    {"name": "Base Layer", "default": "idle", "states": [
        {"name": "idle", "clip": {"name": "idle", "length": 1, "loop": true}},
        {"name": "walk", "clip": {"name": "walk", "length": 1, "loop": true, "averageSpeed": [0, 0, 1.2]}},
        {"name": "dance", "clip": {"name": "dance", "length": 4, "loop": false, "averageSpeed": [0.5, 0, 0]}}]},
    {"name": "Sit", "default": "mask1_none", "states": [
        {"name": "mask1_none", "clip": {"name": "none", "length": 1, "loop": true}},
        {"name": "stool_sit", "clip": {"name": "stool_sit", "length": 2}}]},
    {"name": "Right Hand", "ikPass": true, "default": "mask_stop_right", "states": [
        {"name": "mask_stop_right", "clip": "none"},
        {"name": "gay_hand_r", "clip": {"name": "gay_hand_r", "length": 1, "loop": true}}]},
    {"name": "Left Hand", "ikPass": true, "default": "mask_stop_left", "states": [
        {"name": "mask_stop_left", "clip": "none"},
        {"name": "gay_hand_l", "clip": "gay_hand_r"}]}]})";

using Lines = std::vector<std::string>;

// Writes the callbacks it gets; as a mover it keeps each frame's root motion.
class Script : public Behaviour {
public:
    // One list is shared by the scripts of an avatar, so the order of calls across components can
    // be compared. The callbacks write through it unchecked, so it must be set before the first
    // frame runs.
    std::shared_ptr<Lines> lines;
    // Gets one entry per OnAnimatorMove, in step with velocities, so its size also counts the
    // calls.
    std::vector<Vector3> deltas;
    std::vector<Vector3> velocities;

protected:
    void Update() override { lines->push_back("Update"); }
    void LateUpdate() override { lines->push_back("LateUpdate"); }
};

// Having this handler on the object is what hands root motion to scripts. It only records the
// motion and never moves the object, so a position that changes would have to come from the
// animator.
class Mover final : public Script, public IAnimatorMoveHandler {
public:
    void OnAnimatorMove() override {
        lines->push_back("OnAnimatorMove");
        auto* animator = GetComponent<Animator>();
        deltas.push_back(animator->deltaPosition());
        velocities.push_back(animator->velocity());
    }
};

class HandIK final : public Behaviour, public IAnimatorIKHandler {
public:
    std::shared_ptr<Lines> lines;
    // The rotation weight is set to twice this: 0.4 gives 0.8, still in range, and 0.7 gives 1.4,
    // beyond the upper limit of 1.
    float weight = 0.4f;
    void OnAnimatorIK(int layerIndex) override {
        lines->push_back("OnAnimatorIK(" + std::to_string(layerIndex) + ")");
        auto* animator = GetComponent<Animator>();
        // Anything but layer 2 counts as the left hand, which holds because only layers 2 and 3 of
        // the controller have an IK pass.
        const AvatarIKGoal hand = layerIndex == 2 ? AvatarIKGoal::RightHand : AvatarIKGoal::LeftHand;
        animator->SetIKPositionWeight(hand, weight);
        animator->SetIKRotationWeight(hand, weight * 2);
        // The layer index is written into x so that a test can tell which pass set the goal: (2,
        // 1, 0) for the right hand, (3, 1, 0) for the left.
        animator->SetIKPosition(hand, {static_cast<float>(layerIndex), 1, 0});
        animator->SetIKRotation(hand, Quaternion::Euler(0, 90, 0));
    }
};

// Members are built in the order declared, so the engine exists before root's initialiser creates
// the object, and it is destroyed last.
struct Avatar {
    Engine engine;
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    GameObject* root = GameObject::Create("Skeleton");
    Animator* animator = nullptr;

    explicit Avatar(bool withMover) {
        Console::SetEcho(false);
        // The list is handed over here, before any frame can call the script.
        if (withMover) root->AddComponent<Mover>()->lines = lines;
        animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(Controller)));
    }
    [[nodiscard]] Mover* mover() const { return root->GetComponent<Mover>(); }
};

} // namespace

// Each case lets the default states run for one frame, starts the fade, then checks both sides of
// its end: still in transition one frame before, current state changed one frame later. The source
// clips last 1 s, so a duration means the same as a share of the source or in seconds. 0.25 s is 4
// frames, 0.5 s is 8, and a transition time of 0.5 leaves 2 of the 4.
TEST(AnimatorCrossFade, FadesByHashOnTheStatesLayerWithOffsetAndTransitionTime) {
    struct Case {
        const char* name;
        const char* state;
        int layer;
        float duration, offset, transitionTime;
        bool fades;             // a transition runs after the call
        float nextNormalized;   // where the new state starts
        int framesToFinish;     // frames of 1/16 s until it is current
    };
    const Case cases[] = {
        {"walk on the base layer", "walk", 0, 0.25f, 0, 0, true, 0, 4},
        {"walk starting half way through", "walk", 0, 0.25f, 0.5f, 0, true, 0.5f, 4},
        {"walk with the fade already half done", "walk", 0, 0.25f, 0, 0.5f, true, 0, 2},
        {"seated on layer 1", "stool_sit", 1, 0.5f, 0, 0, true, 0, 8},
        {"a hand on layer 2 at once (zero duration)", "gay_hand_r", 2, 0, 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Avatar avatar(false);
        avatar.engine.Step(Frame);
        const int hash = Animator::StringToHash(c.state);
        avatar.animator->CrossFade(hash, c.duration, c.layer, c.offset, c.transitionTime);
        EXPECT_EQ(avatar.animator->IsInTransition(c.layer), c.fades);
        if (c.fades) {
            const auto next = avatar.animator->GetNextAnimatorStateInfo(c.layer);
            EXPECT_EQ(next.shortNameHash, hash);
            EXPECT_NEAR(next.normalizedTime, c.nextNormalized, 1e-6f);
        }
        // A case that fades stops one frame short of its end. The zero-duration case has 0 frames
        // to finish, so nothing is subtracted and the count stays at 0 instead of -1.
        avatar.engine.RunFrames(c.framesToFinish - (c.fades ? 1 : 0), Frame);
        if (c.fades) {
            EXPECT_TRUE(avatar.animator->IsInTransition(c.layer)) << "one frame before the end";
        }
        avatar.engine.RunFrames(c.fades ? 1 : 0, Frame);
        EXPECT_FALSE(avatar.animator->IsInTransition(c.layer));
        EXPECT_EQ(avatar.animator->GetCurrentAnimatorStateInfo(c.layer).shortNameHash, hash);
        // The limit is the number of layers in the controller. A fade on one layer must leave the
        // others where they were.
        for (int other = 0; other < 4; ++other) {
            if (other == c.layer) continue;
            EXPECT_FALSE(avatar.animator->IsInTransition(other)) << "layer " << other;
        }
    }
}

// With a layer given, only that layer is searched: the failed call logs one line and starts no
// fade, not even on layer 1 where the state lives. With the layer left out, the same hash is found
// there.
TEST(AnimatorCrossFade, AStateAskedForOnAnotherLayerIsNotFound) {
    Avatar avatar(false);
    // The check below expects exactly one line, so anything logged while the avatar was set up has
    // to go first.
    Console::Clear();
    avatar.animator->CrossFade(Animator::StringToHash("stool_sit"), 0.1f, 0);
    EXPECT_FALSE(avatar.animator->IsInTransition(0));
    EXPECT_FALSE(avatar.animator->IsInTransition(1));
    ASSERT_EQ(Console::Lines().size(), 1u);
    EXPECT_EQ(Console::Lines()[0].text, "Animator.GotoState: State could not be found");
    avatar.animator->CrossFade(Animator::StringToHash("stool_sit"), 0.1f);  // any layer
    EXPECT_TRUE(avatar.animator->IsInTransition(1));
}

TEST(AnimatorRootMotion, ScriptsGetEachFramesMotionAndMoveTheObjectThemselves) {
    Avatar avatar(true);
    // The turn takes the clip's own z to world x, so the expected values on x show that the motion
    // is reported in world space.
    avatar.root->transform()->SetLocalEulerAngles({0, 90, 0});  // facing +x
    avatar.animator->SetApplyRootMotion(true);                  // a script takes over anyway
    avatar.animator->Play("walk");
    avatar.engine.RunFrames(16, Frame);
    // Applying root motion is switched on, yet the object stays at the origin because a move
    // handler is present.
    ExpectNear(avatar.root->transform()->position(), {}, 1e-6f);
    Mover* mover = avatar.mover();
    ASSERT_EQ(mover->deltas.size(), 16u);
    Vector3 sum;
    for (const auto& d : mover->deltas) sum = sum + d;
    // 16 frames of 1.2 × 0.0625 = 0.075 m add up to 1.2 m.
    ExpectNear(sum, {1.2f, 0, 0}, 1e-4f);
    ExpectNear(mover->velocities.back(), {1.2f, 0, 0}, 1e-4f);

    struct Case {
        const char* name;
        float animatorSpeed;
        Vector3 velocity;
    };
    const Case cases[] = {
        {"animator speed 1.5 walks faster", 1.5f, {1.8f, 0, 0}},
        {"animator speed 0.8", 0.8f, {0.96f, 0, 0}},
        {"animator speed 0 stands", 0, {}},
    };
    // The cases run on one avatar in turn, so only the last entries belong to the current speed.
    // At speed 1.5 the velocity is 1.2 × 1.5 = 1.8 m/s and the frame's delta 1.8 × 0.0625 = 0.1125
    // m.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        avatar.animator->SetSpeed(c.animatorSpeed);
        avatar.engine.Step(Frame);
        ExpectNear(mover->velocities.back(), c.velocity, 1e-4f);
        ExpectNear(mover->deltas.back(), c.velocity * static_cast<float>(Frame), 1e-5f);
    }
    avatar.engine.Step(0);
    ExpectNear(mover->velocities.back(), {}, 1e-6f);  // a frame without time has no speed
}

TEST(AnimatorRootMotion, FadesBlendTheClipsMotionAndNoScriptMeansTheAnimatorMoves) {
    struct Case {
        const char* name;
        bool apply;
        Vector3 after;  // object position after a 1 s cross-fade idle -> walk and 1 s of walk
    };
    // Fading in over 1 s averages 0.6 m/s (the weight rises by a frame at a time: 0, 1/16, ... 15/16).
    const float fade = 1.2f * (15.0f * 16.0f / 2.0f) / 256.0f;
    // The weights 0 to 15 sixteenths add up to 120/16, and each frame lasts 1/16 s, so the fade
    // covers 1.2 × 120 / 256 = 0.5625 m. With the second of full walk the object ends at z =
    // 1.7625.
    const Case cases[] = {
        {"applied by the animator", true, {0, 0, fade + 1.2f}},
        {"not applied", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Avatar avatar(false);
        avatar.animator->SetApplyRootMotion(c.apply);
        avatar.animator->CrossFade("walk", 1.0f);
        // 16 frames of fade, then 16 of walk at full weight.
        avatar.engine.RunFrames(32, Frame);
        ExpectNear(avatar.root->transform()->position(), c.after, 1e-4f);
    }

    // The avatars and their engines ended with their loop passes, so this part starts an engine of
    // its own to check that a template's applyRootMotion reaches the component.
    Engine engine;
    GameObject* made = TemplateReader::Instantiate(R"({"name": "Skeleton", "components": [{"type": "Animator", "applyRootMotion": true}]})");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<Animator>()->applyRootMotion());
}

// The shared list pins the order within a frame: scripts update, the move is handed over, the IK
// passes run in layer order, and LateUpdate comes last, when the goals are already set.
TEST(AnimatorIK, LayersWithAnIKPassCallTheScriptsAfterTheMoveEachFrame) {
    Avatar avatar(true);
    auto* ik = avatar.root->AddComponent<HandIK>();
    ik->lines = avatar.lines;
    avatar.engine.Step(Frame);
    EXPECT_EQ(*avatar.lines, (Lines{"Update", "OnAnimatorMove", "OnAnimatorIK(2)", "OnAnimatorIK(3)", "LateUpdate"}));
    EXPECT_EQ(avatar.animator->ikPassCount(), 2);

    const auto& right = avatar.animator->ikGoal(AvatarIKGoal::RightHand);
    ExpectNear(right.position, {2, 1, 0});
    EXPECT_FLOAT_EQ(right.positionWeight, 0.4f);
    EXPECT_FLOAT_EQ(right.rotationWeight, 0.8f);
    EXPECT_NEAR(Quaternion::Angle(right.rotation, Quaternion::Euler(0, 90, 0)), 0, 0.1f);
    ExpectNear(avatar.animator->GetIKPosition(AvatarIKGoal::LeftHand), {3, 1, 0});
    // No pass writes a foot goal, so its weight is still zero.
    EXPECT_FLOAT_EQ(avatar.animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0);

    ik->weight = 0.7f;  // rotation weight 1.4 is clamped
    avatar.engine.Step(Frame);
    EXPECT_FLOAT_EQ(avatar.animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1);

    // Emptied so that the comparison sees only the frame run with the script disabled.
    avatar.lines->clear();
    ik->SetEnabled(false);
    avatar.engine.Step(Frame);
    EXPECT_EQ(*avatar.lines, (Lines{"Update", "OnAnimatorMove", "LateUpdate"})) << "a disabled script takes no part";
    // Two passes in each of three frames make 6, the last two without a script to call.
    EXPECT_EQ(avatar.animator->ikPassCount(), 6) << "the passes still run";
}
