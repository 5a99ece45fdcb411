// Creatures on a real engine: placement set before and after the model loads, re-parenting
// that keeps the world pose, attachments on nodes, click listeners, destruction.
#include "framework/Model/Creature.h"

#include "engine/Engine.h"
#include "framework/Core/Exceptions.h"

#include "tests/framework/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TesselEngine;
using QuenFramework::Model::Creature;
using ModelTest::CarrotPath;
using ModelTest::HatPath;

namespace {

// Loads carrot models into creatures on a live engine and reads the result back from the
// instance's transforms, layers and nodes, not only from the creature's own getters. A test that
// needs a model declares its rig before its creature, so the creature is gone before the bundle
// and engine are torn down. The two empty subclasses differ only in type, which lets the click
// test ask a creature for a type it is not.
class Crop final : public Creature {};
class Pest final : public Creature {};

// Member order matters: the engine is built first and destroyed last, and the folder must exist
// before the bundle's initialiser opens a bundle in it.
struct Rig {
    Engine engine;
    ModelTest::BundleFolder folder;
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> bundle = folder.Open("crops", {{CarrotPath, ModelTest::CarrotTemplate()}, {HatPath, ModelTest::HatTemplate()}});
};

// Compares each component with a tolerance, because a world position worked out through a rotated
// parent need not come back bit for bit.
void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

} // namespace

TEST(Creature, PlacementSetBeforeOrAfterLoadingEndsTheSame) {
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* name;
        bool placeBeforeLoad;
    };
    const Case cases[] = {{"placed before the model loads", true}, {"placed after the model loads", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and creature for each case, so nothing placed in the first round can make
        // the second one pass.
        Rig rig;
        Crop crop;
        const auto place = [&] {
            crop.SetPosition({1, 2, 3});
            crop.SetRotation(turned);
            crop.SetScale({2, 2, 2});
            crop.SetLayer(8);
        };
        if (c.placeBeforeLoad) place();
        crop.LoadModel(CarrotPath, rig.bundle);
        if (!c.placeBeforeLoad) place();
        Transform* t = crop.Model().Transform();
        ASSERT_NE(t, nullptr);
        ExpectNear(t->position(), {1, 2, 3});
        EXPECT_LT(Quaternion::Angle(t->rotation(), turned), 0.1f);  // degrees
        EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2})) << "a scale set before loading is applied too";
        EXPECT_EQ(t->gameObject()->layer(), 8);
        EXPECT_EQ(t->gameObject()->FindDescendant("Hidden")->layer(), 8) << "inactive children included";
    }
}

TEST(Creature, LayerZeroLeavesTheTemplatesLayerAndNegativeLayersAreIgnored) {
    Rig rig;
    Crop crop;
    crop.SetLayer(0);
    crop.SetLayer(-4);
    EXPECT_EQ(crop.Layer(), 0);
    crop.LoadModel(CarrotPath, rig.bundle);
    // The template gives the root layer 3 and Body layer 0. Applying a stored 0 would turn the
    // root into 0, and spreading the root's layer would turn Body into 3, so the pair shows that
    // loading wrote no layer at all.
    EXPECT_EQ(crop.Model().GameObject()->layer(), 3);
    EXPECT_EQ(crop.Model().GameObject()->FindDescendant("Body")->layer(), 0);
}

TEST(Creature, ReparentingKeepsTheWorldPose) {
    Rig rig;
    GameObject* field = GameObject::Create("Field");
    // The parent is both moved and turned so that a kept local pose would show: (1, 0, 0) under
    // this field would land near x = 5.71 instead of staying at x = 1.
    field->transform()->SetPosition({5, 0, 0});
    field->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    for (bool parentFirst : {true, false}) {
        SCOPED_TRACE(parentFirst ? "parent set before loading" : "parent set after loading");
        Crop crop;
        crop.SetPosition({1, 0, 0});
        if (parentFirst) crop.SetParent(field->transform());
        crop.LoadModel(CarrotPath, rig.bundle);
        if (!parentFirst) crop.SetParent(field->transform());
        Transform* t = crop.Model().Transform();
        EXPECT_EQ(t->parent(), field->transform());
        ExpectNear(t->position(), {1, 0, 0});
        // Both rounds share the field, so the crop is removed from under it at once, before the
        // next round begins.
        crop.DestroyImmediate();
    }
}

TEST(Creature, LoadingTheSamePathAgainReappliesThePlacementOnTheSameInstance) {
    Rig rig;
    Crop crop;
    crop.SetPosition({1, 0, 0});
    crop.LoadModel(CarrotPath, rig.bundle);
    GameObject* first = crop.Model().GameObject();
    // Moves the instance behind the creature's back. The creature still holds (1, 0, 0), and the
    // second load has to write that over the (9, 9, 9).
    first->transform()->SetPosition({9, 9, 9});
    crop.LoadModel(CarrotPath, rig.bundle);
    EXPECT_EQ(crop.Model().GameObject(), first);
    ExpectNear(first->transform()->position(), {1, 0, 0});
}

TEST(Creature, AMissingModelPathMayBeTriedAgainWithTheRightBundle) {
    Rig rig;
    auto other = rig.folder.Open("other", {{HatPath, ModelTest::HatTemplate()}});
    Crop crop;
    crop.SetScale({3, 3, 3});
    // This bundle holds only the hat. The failed load must neither remember the path, or the next
    // call would be skipped as a repeat, nor lose the scale set earlier.
    EXPECT_THROW(crop.LoadModel(CarrotPath, other), QuenFramework::ArgumentNullException);
    crop.LoadModel(CarrotPath, rig.bundle);
    ASSERT_TRUE(crop.Model().IsResLoaded());
    EXPECT_EQ(crop.Model().Transform()->localScale(), (Vector3{3, 3, 3}));
}

TEST(Creature, AttachmentsHangOnTheModelsNodes) {
    Rig rig;
    Crop crop;
    crop.SetPosition({2, 0, 0});
    crop.LoadModel(CarrotPath, rig.bundle);
    // The first node name is looked up in the hat, the second in the model. The hat gets split:
    // HatNode moves under Hand, while the hat's root goes directly under the model's root.
    crop.LoadAttach(HatPath, "HatNode", "Hand", rig.bundle);
    GameObject* model = crop.Model().GameObject();
    Transform* hand = model->FindDescendant("Hand")->transform();
    // The null check lets a missing node fail at the assertion below instead of crashing the test
    // run.
    Transform* hatNode = model->FindDescendant("HatNode") != nullptr ? model->FindDescendant("HatNode")->transform() : nullptr;
    ASSERT_NE(hatNode, nullptr) << "the attachment is under the model";
    EXPECT_EQ(hatNode->parent(), hand);
    GameObject* hatRoot = GameObject::Find("Carrot/Hat");
    ASSERT_NE(hatRoot, nullptr);
    EXPECT_EQ(hatRoot->transform()->parent(), model->transform());

    struct Case { const char* name; const char* attachNode; const char* beAttachNode; bool attached; };
    // The result is true only if both nodes are found, yet the attachment's root is moved under
    // the model in all three rows.
    const Case cases[] = {
        {"both nodes exist", "Brim", "Body", true},
        {"the attachment lacks the node", "NoSuchNode", "Body", false},
        {"the model lacks the node", "Brim", "NoSuchNode", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenFramework::Model::Attach attach;
        attach.Load(HatPath, rig.bundle);
        EXPECT_EQ(crop.AttachToModel(attach, c.attachNode, crop.Model(), c.beAttachNode), c.attached);
        EXPECT_EQ(attach.Transform()->parent(), model->transform()) << "the root goes under the model's root either way";
        // Removed immediately, so that the later search for "Carrot/Hat" can't come upon a
        // leftover hat from this loop.
        attach.DestroyImmediate();
    }
    // Each of the four calls leaves out one argument: the path, the hat's node, the model's node,
    // the bundle.
    crop.LoadAttach("", "HatNode", "Hand", rig.bundle);
    crop.LoadAttach(HatPath, "", "Hand", rig.bundle);
    crop.LoadAttach(HatPath, "HatNode", "", rig.bundle);
    crop.LoadAttach(HatPath, "HatNode", "Hand", nullptr);
    EXPECT_EQ(GameObject::Find("Carrot/Hat"), hatRoot) << "incomplete requests change nothing";

    Ref<GameObject> modelRef(model);
    Ref<GameObject> hatRef(hatRoot);
    crop.Destroy();
    rig.engine.Step();
    // Only the creature was destroyed, but the hat hangs below its model and has to go with it
    // once the frame has ended.
    EXPECT_FALSE(modelRef);
    EXPECT_FALSE(hatRef);
}

TEST(Creature, ClickListenerGetsTheCreatureAsTheAskedType) {
    Crop crop;
    crop.SetID(42);
    std::vector<std::string> calls;
    crop.AddClickEventListener<Crop>([&](Crop* c) { calls.push_back("first " + std::to_string(c->ID())); });
    crop.AddClickEventListener<Crop>([&](Crop* c) { calls.push_back("second " + std::to_string(c->ID())); });
    // No model is loaded here; the click is raised directly. Adding a listener replaces the one
    // before, so this click records only "second 42".
    crop.Model().TriggerPointerClickEvent();
    // The creature is a Crop, so a listener asking for a Pest is still called, but with null.
    // Listeners must check the pointer when the type may not match.
    crop.AddClickEventListener<Pest>([&](Pest* p) { calls.push_back(p == nullptr ? "not a pest" : "pest"); });
    crop.Model().TriggerPointerClickEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"second 42", "not a pest"}));
}
