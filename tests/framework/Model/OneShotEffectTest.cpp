// One-shot effects on a real engine: ended by a game-time duration or by their animation
// playing out (not during a transition), exactly once, then destroyed; placement and heading.
#include "framework/Model/OneShotEffect.h"

#include "engine/Engine.h"
#include "engine/Time/Time.h"
#include "framework/Model/AnimatorEvent.h"

#include "tests/framework/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TesselEngine;
using QuenFramework::Model::SpecialEffect;

namespace {

// Starts effects from a small spark template, advances the engine in fixed frames and records the
// game time of each end callback. One LoadModel overload takes a duration, the other leaves the
// end to the animator. The list of recorded times shows both when an effect ended and how often,
// and a Ref shows whether its instance went too.
const std::string SparkPath = "Assets/Bundles/Farm/Effect/Prefab/Spark.prefab";
// A quarter is exact in binary, so summed frame times carry no rounding error and an end at
// exactly 2.0 can be expected.
constexpr double Frame = 0.25;

class Context final : public Behaviour {};

struct Rig {
    Engine engine;
    ModelTest::BundleFolder folder;
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> bundle = folder.Open("effects", {{SparkPath, R"({"name": "Spark", "children": [{"name": "Glow"}]})"}});
    Context* context = GameObject::Create("Context")->AddComponent<Context>();
    std::vector<double> ends;
    // The callback holds a pointer to this rig, so the rig must outlive every effect that may
    // still call it.
    std::function<void()> OnEnd() {
        return [this] { ends.push_back(Time::time()); };
    }
};

// Burst (1 s, plays once) is the default state; Fade (1 s, once); Loop (1 s, loops).
std::shared_ptr<AnimatorController> EffectController() {
    auto controller = std::make_shared<AnimatorController>("Effect");
    auto& base = controller->AddLayer("Base Layer");
    controller->AddState(base, "Burst", std::make_shared<AnimationClip>("Burst", 1.0f, false));
    controller->AddState(base, "Fade", std::make_shared<AnimationClip>("Fade", 1.0f, false));
    controller->AddState(base, "Loop", std::make_shared<AnimationClip>("Loop", 1.0f, true));
    return controller;
}

} // namespace

TEST(SpecialEffect, ADurationEndsItAfterThatMuchGameTimeAndDestroysIt) {
    Rig rig;
    SpecialEffect effect;
    effect.SetPosition({1, 0, 1});
    effect.SetScale({2, 2, 2});
    effect.LoadModel(rig.context, SparkPath, rig.bundle, 2.0f, rig.OnEnd());
    Ref<GameObject> instance(effect.Model().GameObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->transform()->position(), (Vector3{1, 0, 1}));
    EXPECT_EQ(instance->transform()->localScale(), (Vector3{2, 2, 2}));

    rig.engine.RunFor(1.75, Frame);
    EXPECT_TRUE(rig.ends.empty());
    // After 1.75 s, a frame of 0.25 real seconds adds only 0.125 of game time: 1.875, although 2
    // real seconds have passed. The next frame reaches 2.0 and ends the effect.
    rig.engine.SetTimeScale(0.5);  // game time, not real time
    rig.engine.RunFor(0.25, Frame);
    EXPECT_TRUE(rig.ends.empty());
    rig.engine.RunFor(0.5, Frame);
    ASSERT_EQ(rig.ends.size(), 1u);
    EXPECT_DOUBLE_EQ(rig.ends[0], 2.0);
    EXPECT_FALSE(instance);
    EXPECT_FALSE(effect.Model().IsResLoaded());
    rig.engine.RunFor(3, Frame);
    EXPECT_EQ(rig.ends.size(), 1u) << "once";
}

TEST(SpecialEffect, WithoutADurationItEndsWhenItsAnimationHasPlayedOut) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> during;  // at 0.5 s
        bool ends;
        // Earliest permitted end in seconds, and unused for the looping case. A fade begun at 0.5
        // s and lasting 1 s gives 1.5: Burst reaches its own end at 1.0 s, but in the middle of
        // the transition, where it must not count.
        double notBefore;
    };
    const Case cases[] = {
        {"plays once to the end", [](Animator&) {}, true, 1.0},
        {"not during a transition", [](Animator& a) { a.CrossFade("Fade", 1.0f); }, true, 1.5},
        {"a looping state never ends it", [](Animator& a) { a.Play("Loop"); }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        SpecialEffect effect;
        effect.LoadModel(rig.context, SparkPath, rig.bundle, rig.OnEnd());
        // The spark template has no animator, so one is added to the instance after loading and
        // before the first frame runs.
        auto* animator = effect.Model().AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(EffectController());
        Ref<GameObject> instance(effect.Model().GameObject());
        rig.engine.RunFor(0.5, Frame);
        c.during(*animator);
        rig.engine.RunFor(4, Frame);
        if (!c.ends) {
            EXPECT_TRUE(rig.ends.empty());
            EXPECT_TRUE(instance);
            // Nothing else would end a looping effect, so it has to be destroyed by hand.
            effect.Destroy();
            rig.engine.Step();
            EXPECT_FALSE(instance);
            continue;
        }
        ASSERT_EQ(rig.ends.size(), 1u);
        // Only a lower bound, as the end is noticed on some frame at or after that moment.
        EXPECT_GE(rig.ends[0], c.notBefore);
        EXPECT_FALSE(instance);
    }
}

TEST(SpecialEffect, FaceTurnsItAlongTheHeading) {
    Rig rig;
    SpecialEffect effect;
    // The heading is in radians from +z towards +x: a quarter turn makes forward (sin, 0, cos) =
    // (1, 0, 0). Taken as degrees, it would leave forward almost on +z.
    effect.SetFace(1.5707964f);  // +x
    effect.LoadModel(rig.context, SparkPath, rig.bundle, 5.0f, {});
    const Vector3 forward = effect.Model().Transform()->forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.y, 0, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    EXPECT_FLOAT_EQ(effect.Face(), 1.5707964f);
}

TEST(SpecialEffect, DestroyStopsThePendingTimerAndSoDoesLettingGo) {
    Rig rig;
    {
        SpecialEffect effect;
        effect.LoadModel(rig.context, SparkPath, rig.bundle, 1.0f, rig.OnEnd());
        // Ends the effect while its object is still alive; the next block leaves it to the
        // destructor. In neither case may the end callback run.
        effect.Destroy();
    }
    {
        SpecialEffect effect;
        effect.LoadModel(rig.context, SparkPath, rig.bundle, 1.0f, rig.OnEnd());
    }  // gone before its timer: the timer must not call into it
    rig.engine.RunFor(2, Frame);
    EXPECT_TRUE(rig.ends.empty());

    // An end callback may let go of the effect itself.
    auto owned = std::make_unique<SpecialEffect>();
    // The callback destroys the effect that is calling it, so the effect must not touch its own
    // members after the call.
    owned->LoadModel(rig.context, SparkPath, rig.bundle, 1.0f, [&] { owned.reset(); });
    rig.engine.RunFor(2, Frame);
    // Also proves that the callback ran, since nothing else resets the pointer.
    EXPECT_EQ(owned, nullptr);
}
