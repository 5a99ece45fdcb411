// Animator controllers written as JSON: inline on a template's Animator (shared by every
// instance) and as bundle entries; malformed shapes are refused with a clear error.
#include "engine/Animation/AnimatorControllerJson.h"

#include "engine/Animation/Animator.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/AssetTestSupport.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

namespace {

// The default is the second state, so starting in "growA" shows that the name was followed and not
// the order. "growB" leaves out "loop" and "speed" to cover their defaults, and the child shows
// that the rest of the template is still read next to an inline controller.
constexpr const char* Crop = R"({"name": "crop", "components": [
    {"type": "Animator", "controller": {"name": "crop", "default": "growA", "states": [
        {"name": "growB", "clip": {"name": "growB", "length": 0.8}},
        {"name": "growA", "clip": {"name": "growA", "length": 1.0, "loop": true}, "speed": 2}]}}],
    "children": [{"name": "mesh", "components": [{"type": "SkinnedMeshRenderer", "receiveShadows": false}]}]})";

} // namespace

TEST(AnimatorControllerJson, ATemplatesInlineControllerIsSharedByItsInstancesAndPlays) {
    Engine engine;
    const auto crop = TemplateReader::Parse(Crop);
    auto* first = Object::Instantiate(*crop);
    auto* second = Object::Instantiate(*crop);
    auto* animator = first->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const auto& controller = animator->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    // Compares the pointers, not the contents: a copy for each instance would fail here.
    EXPECT_EQ(controller, second->GetComponent<Animator>()->runtimeAnimatorController()) << "one controller, its clips and their events shared";
    ASSERT_EQ(controller->layers().size(), 1u);
    // States written straight on the controller, without "layers", go into one layer that is given
    // this name.
    EXPECT_EQ(controller->layers()[0].name, "Base Layer");
    const auto clips = controller->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "growB");
    EXPECT_FLOAT_EQ(clips[0]->length(), 0.8f);
    EXPECT_FALSE(clips[0]->isLooping());
    EXPECT_TRUE(clips[1]->isLooping());
    EXPECT_FLOAT_EQ(controller->layers()[0].states[1].speed, 2);
    EXPECT_FALSE(first->FindDescendant("mesh")->GetComponent<SkinnedMeshRenderer>()->receiveShadows());

    // A step of no length runs the animator once without moving its time.
    engine.Step(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("growA")) << "the default state";
    animator->Play("growB", 0, 0);
    engine.Step(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("growB"));
    // 0.5 s on a 0.8 s clip gives 0.625. The speed of 2 belongs to "growA" and must not affect
    // this state.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f / 0.8f, 1e-4);
}

// A clip given as an object is declared under its name, and a later clip given as a plain string
// refers back to it, even from another layer. The motions are compared as pointers, so an equal
// copy would not do.
TEST(AnimatorControllerJson, LayersAndClipsNamedAgainShareOneClip) {
    const auto controller = ReadAnimatorController(nlohmann::json::parse(R"({"layers": [
        {"name": "Base", "states": [{"name": "idle", "clip": {"name": "idle", "length": 2}}]},
        {"name": "Face", "default": "blink", "states": [{"name": "still", "clip": "idle"}, {"name": "blink"}]}]})"));
    ASSERT_EQ(controller->layers().size(), 2u);
    // The default is kept as an index into the states of its own layer; "blink" is the second one,
    // hence 1.
    EXPECT_EQ(controller->layers()[1].defaultState, 1);
    EXPECT_EQ(controller->layers()[1].states[0].motion, controller->layers()[0].states[0].motion);
    EXPECT_EQ(controller->layers()[1].states[1].motion, nullptr) << "a state may play no clip";
}

// Each text is valid JSON, so the parser lets it through and the refusal comes from the controller
// reader. The expected text is a fragment of the message, which leaves the rest of the wording
// free.
TEST(AnimatorControllerJson, RefusesMalformedControllersWithAClearError) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    };
    // A case should break one rule alone, or another message may come first. That is why the
    // transition cases mostly lead from "a" back to "a": the target exists, so the missing
    // condition, unknown parameter or negative duration is what gets reported.
    const Case cases[] = {
        {"not an object", "[]", "must be an object"},
        {"no states", R"({"name": "x"})", "needs a \"states\" array"},
        {"layers not an array", R"({"layers": {}})", "\"layers\" must be an array"},
        {"state without a name", R"({"states": [{"clip": {"name": "a"}}]})", "needs a name"},
        {"clip without a name", R"({"states": [{"name": "a", "clip": {"length": 1}}]})", "a clip needs a name"},
        {"clip of no length", R"({"states": [{"name": "a", "clip": {"name": "a", "length": 0}}]})", "positive length"},
        {"clip used before declared", R"({"states": [{"name": "a", "clip": "later"}]})", "not declared before its use"},
        {"unknown default", R"({"default": "b", "states": [{"name": "a"}]})", "default state \"b\""},
        {"length not a number", R"({"states": [{"name": "a", "clip": {"name": "a", "length": "1"}}]})", "\"length\""},
        {"transition to no state", R"({"states": [{"name": "a", "transitions": [{"to": "b", "exitTime": 1}]}]})", "transition to \"b\""},
        {"transition that never fires", R"({"states": [{"name": "a", "transitions": [{"to": "a"}]}]})", "neither an exit time nor a condition"},
        {"condition on an undeclared parameter", R"({"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "x"}]}]}]})",
         "not a declared bool parameter"},
        {"unknown condition mode", R"({"parameters": [{"name": "x"}], "states": [{"name": "a", "transitions": [
            {"to": "a", "conditions": [{"parameter": "x", "mode": "greater"}]}]}]})", "condition mode \"greater\""},
        {"negative duration", R"({"states": [{"name": "a", "transitions": [{"to": "a", "exitTime": 1, "duration": -1}]}]})", "at least 0"},
        {"parameter of another type", R"({"parameters": [{"name": "speed", "type": "float"}], "states": [{"name": "a"}]})", "of type \"bool\""},
        {"behaviours not names", R"({"states": [{"name": "a", "behaviours": [1]}]})", "non-empty string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand because the message is checked too. An exception of another type is not
        // caught here and fails the test.
        try {
            (void)ReadAnimatorController(nlohmann::json::parse(c.json));
            // Reached when the reader returned normally, which means that a malformed controller
            // was taken.
            ADD_FAILURE() << "accepted";
        } catch (const TemplateException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Bundle entries of materials and controllers load as those assets, once; a damaged one loads as
// nothing with a reason on the console, and the other types do not fit them.
TEST(AnimatorControllerJson, BundlesShipMaterialsAndControllers) {
    // Declared before the engine and the bundle, so it is destroyed after both and the file
    // outlives whatever was loaded from it.
    AssetTest::TempFolder folder;
    Engine engine;
    // The two broken entries are sound as far as the bundle format goes; just their contents are
    // bad, a color of one component and JSON that stops after its first brace. The bundle
    // therefore opens, and the failure shows when the asset is loaded.
    AssetTest::WriteBytes(folder.File("farm"),
                          BundleFormat::WriteRuntime({
                              {"Assets/M/farm_land_lock.mat", BundleEntryType::Material, AssetTest::Bytes(R"({"color": [0.5, 0.25, 1, 1], "renderQueue": 2100})")},
                              {"Assets/A/pest.controller", BundleEntryType::AnimatorController, AssetTest::Bytes(R"({"states": [{"name": "Dead", "clip": {"name": "Dead", "length": 0.6}}]})")},
                              {"Assets/M/broken.mat", BundleEntryType::Material, AssetTest::Bytes(R"({"color": [1]})")},
                              {"Assets/A/broken.controller", BundleEntryType::AnimatorController, AssetTest::Bytes("{")},
                          }));
    auto bundle = AssetBundle::LoadFromFile(folder.File("farm"));
    ASSERT_NE(bundle, nullptr);
    const auto material = bundle->LoadAsset<Material>("Assets/M/farm_land_lock.mat");
    ASSERT_NE(material, nullptr);
    // The asset is named after its file, without folder and extension.
    EXPECT_EQ(material->name(), "farm_land_lock");
    EXPECT_EQ(material->color(), (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(material->renderQueue(), 2100);
    // The second load gives the same object, so a change made through one holder is seen by the
    // others.
    EXPECT_EQ(bundle->LoadAsset<Material>("Assets/M/farm_land_lock.mat"), material) << "read once and shared";
    const auto controller = bundle->LoadAsset<AnimatorController>("Assets/A/pest.controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->animationClips().front()->name(), "Dead");
    // An entry that exists but holds another type gives null instead of a conversion. This stands
    // before the console is cleared, so it has no part in the count of lines below.
    EXPECT_EQ(bundle->LoadAsset<Material>("Assets/A/pest.controller"), nullptr) << "a controller is no material";

    Console::Clear();
    EXPECT_EQ(bundle->LoadAsset<Material>("Assets/M/broken.mat"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<AnimatorController>("Assets/A/broken.controller"), nullptr);
    const auto lines = Console::Lines();
    // One line for each failed load, in the order of the loads: the material first, then the
    // controller. The count is asserted because both lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("Cannot read 'Assets/M/broken.mat' of bundle 'farm'"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("broken.controller"), std::string::npos) << lines[1].text;
}
