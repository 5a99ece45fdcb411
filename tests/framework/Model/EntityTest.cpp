// Entities on a real engine: templates from bundles instantiated, replaced, kept across scene
// switches, destroyed; a missing template fails and may be tried again.
#include "framework/Model/Model.h"

#include "engine/Engine.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/Core/Exceptions.h"

#include "tests/framework/support/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using QuenFramework::Model::Model;
using ModelTest::CarrotPath;
using ModelTest::HatPath;

namespace {

// Takes a model through loading, reloading, replacement, failure and destruction, comparing what
// the model reports with what happens to the engine objects. Ref handles watch those objects and
// turn false once they are gone, which a raw pointer could not tell. Ordinary destruction takes
// effect at the end of a frame, so the tests step the engine before expecting an object to be
// gone.
struct Rig {
    Engine engine;
    ModelTest::BundleFolder folder;
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> bundle = folder.Open("crops", {{CarrotPath, ModelTest::CarrotTemplate()}, {HatPath, ModelTest::HatTemplate()}});
};

} // namespace

TEST(Entity, LoadsATemplateOnceAndKeepsItAcrossSceneSwitches) {
    Rig rig;
    SceneManager::Register("Other", 1, [](Scene) { GameObject::Create("OtherRoot"); });
    // The control object: it has to vanish in the switch, or the model's survival would prove
    // nothing.
    GameObject* bystander = GameObject::Create("Bystander");
    Ref<GameObject> bystanderRef(bystander);

    Model model;
    EXPECT_FALSE(model.IsResLoaded());
    EXPECT_EQ(model.Transform(), nullptr);
    model.Load(CarrotPath, rig.bundle);
    ASSERT_TRUE(model.IsResLoaded());
    Ref<GameObject> instance(model.GameObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->name(), "Carrot");
    EXPECT_EQ(model.Animator(), nullptr) << "the template has no animator";

    model.Load(CarrotPath, rig.bundle);
    EXPECT_EQ(model.GameObject(), instance.Get()) << "the same path again loads nothing";

    SceneManager::LoadScene("Other");
    // The checks wait until frames have run, so they see the state after the switch and not the
    // one at the time of the request.
    rig.engine.RunFrames(2);
    EXPECT_FALSE(bystanderRef) << "an ordinary object goes with its scene";
    EXPECT_TRUE(instance) << "the instance survives the switch";
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
}

TEST(Entity, AnotherPathReplacesTheInstanceAndDestroyForgetsThePath) {
    Rig rig;
    Model model;
    model.Load(CarrotPath, rig.bundle);
    Ref<GameObject> carrot(model.GameObject());
    // The new instance is available as soon as the call returns, so for the rest of this frame
    // both the carrot and the hat exist.
    model.Load(HatPath, rig.bundle);
    Ref<GameObject> hat(model.GameObject());
    EXPECT_EQ(hat->name(), "Hat");
    EXPECT_TRUE(carrot) << "the former instance goes at the end of the frame";
    rig.engine.Step();
    EXPECT_FALSE(carrot);

    // The model lets go of its instance at once, while the object itself is only expected to be
    // gone after the next step.
    model.Destory();
    EXPECT_FALSE(model.IsResLoaded());
    EXPECT_EQ(model.GameObject(), nullptr);
    rig.engine.Step();
    EXPECT_FALSE(hat);
    model.Load(HatPath, rig.bundle);
    EXPECT_TRUE(model.IsResLoaded()) << "after Destory the same path loads again";

    Ref<GameObject> again(model.GameObject());
    model.DestroyImmediate();
    // No step in between: unlike the deferred form, the object must be gone when the call returns.
    EXPECT_FALSE(again) << "gone at once";
}

TEST(Entity, IgnoresEmptyPathsAndMissingBundles) {
    Rig rig;
    Model model;
    model.Load("", rig.bundle);
    model.Load(CarrotPath, nullptr);
    EXPECT_FALSE(model.IsResLoaded());
    // With nothing loaded, these calls have no object to act on. They must do nothing, and adding
    // a component yields null instead of failing.
    model.SetLayer(5);
    model.SetParent(nullptr);
    EXPECT_EQ(model.AddComponent<Animator>(), nullptr);
}

TEST(Entity, AMissingTemplateFailsNamingThePathAndMayBeTriedAgain) {
    Rig rig;
    auto empty = rig.folder.Open("empty", {{"Assets/Other.prefab", ModelTest::HatTemplate()}});
    Model model;
    // Caught by hand instead of with EXPECT_THROW, because the message has to be read: it must
    // contain the path that was asked for.
    try {
        model.Load(CarrotPath, empty);
        FAIL() << "no error";
    } catch (const QuenFramework::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find(CarrotPath), std::string::npos) << e.what();
    }
    EXPECT_FALSE(model.IsResLoaded());
    model.Load(CarrotPath, rig.bundle);
    EXPECT_TRUE(model.IsResLoaded()) << "the failed path was not remembered";

    Ref<GameObject> carrot(model.GameObject());
    EXPECT_THROW(model.Load(HatPath, empty), QuenFramework::ArgumentNullException);
    // Gives a wrongly queued destruction the chance to happen. Without this step the carrot would
    // still be there either way.
    rig.engine.Step();
    EXPECT_TRUE(carrot) << "a failed load leaves the loaded instance";
    // Loading the carrot again must be a no-op. Had the failed load stored the hat's path or
    // cleared the old one, this call would create a second instance and the pointers would differ.
    model.Load(CarrotPath, rig.bundle);
    EXPECT_EQ(model.GameObject(), carrot.Get()) << "and its path";
}

TEST(Entity, LayerReachesTheWholeHierarchyAndComponentsGoOnTheInstance) {
    Rig rig;
    Model model;
    model.Load(CarrotPath, rig.bundle);
    model.SetLayer(-1);
    EXPECT_EQ(model.GameObject()->layer(), 3) << "a negative layer is ignored";
    model.SetLayer(9);
    // Hidden is an inactive child, so the layer has to reach objects that a walk over active ones
    // would skip.
    for (auto* name : {"Body", "Hand", "Hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(model.GameObject()->FindDescendant(name)->layer(), 9);
    }
    EXPECT_EQ(model.GameObject()->layer(), 9);

    auto* animator = model.AddComponent<Animator>();
    EXPECT_EQ(model.GetComponent<Animator>(), animator);
    EXPECT_EQ(animator->gameObject(), model.GameObject());
}

TEST(Entity, ModelClickListenersAreReplacedWhole) {
    Model model;
    std::vector<std::string> calls;
    model.TriggerPointerClickEvent();  // no listener: nothing
    // Subscribing directly to the event adds up: the next click runs both, giving "a" and "b".
    model.OnPointerClickEvent().Subscribe([&](Model&) { calls.push_back("a"); });
    model.OnPointerClickEvent().Subscribe([&](Model&) { calls.push_back("b"); });
    model.TriggerPointerClickEvent();
    // This call drops all earlier listeners, including those subscribed directly, and the next
    // line drops this one in turn. The second click therefore adds only "second". The address
    // check shows that the listener receives this very model and not a copy.
    model.AddClickEventListener([&](Model& m) { calls.push_back(&m == &model ? "first" : "?"); });
    model.AddClickEventListener([&](Model& m) { calls.push_back(&m == &model ? "second" : "?"); });
    model.TriggerPointerClickEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "second"}));
}
