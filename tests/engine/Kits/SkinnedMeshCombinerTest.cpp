// The skinned-mesh combine kit on an avatar skeleton whose body parts were moved under
// "CombineBody": one renderer comes out, the parts' renderers are switched off and listed with
// their materials, the skeleton's bones stay and are what the mesh is bound to; failures are
// thrown or handed to the error callback.
#include "engine/Kits/MeshCombine/SkinnedMeshCombiner.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace TesselEngine;
using TesselEngine::Kits::CombinedSkinnedMesh;
using TesselEngine::Kits::MeshCombineException;
using TesselEngine::Kits::SkinnedMeshCombiner;

namespace {

// Skeleton with bones Bip001 / Bip001 Pelvis / Bip001 Spine, and CombineBody holding the
// parts Tops, Pants, Socks (skinned), a hidden Suit and a Glass (a plain mesh).
struct Skeleton {
    // First member, so the engine exists before root and the constructor's other objects are
    // created.
    Engine engine;
    GameObject* root = GameObject::Create("Skeleton");
    GameObject* body = nullptr;
    std::vector<GameObject*> bones;

    Skeleton() {
        GameObject* parent = root;
        for (const char* bone : {"Bip001", "Bip001 Pelvis", "Bip001 Spine"}) {
            GameObject* b = Child(parent, bone);
            bones.push_back(b);
            // Each bone becomes the parent of the next, which makes a chain under the root rather
            // than three siblings.
            parent = b;
        }
        body = Child(root, "CombineBody");
        for (const char* part : {"Tops", "Pants", "Socks"}) Part(part);
        // Hiding switches off the object, not its renderer, so the active-only option is what
        // leaves it out.
        Part("Suit")->gameObject()->SetActive(false);
        // Glass is active but not skinned, the counterpart to Suit: each of the two options can be
        // tested by one part.
        Child(body, "Glass")->AddComponent<MeshRenderer>();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    SkinnedMeshRenderer* Part(const char* name) {
        auto* renderer = Child(body, name)->AddComponent<SkinnedMeshRenderer>();
        // Every part gets its own material named after it, so the merged list can be checked by
        // name.
        auto material = std::make_shared<Material>(nullptr);
        material->SetName(name);
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    // Gives the names in the order the combine stored them. It reads the result component without
    // a null check, so call it after a combine that succeeded.
    [[nodiscard]] std::vector<std::string> Sources() const {
        std::vector<std::string> names;
        for (const auto& source : body->GetComponent<CombinedSkinnedMesh>()->sources) names.push_back(source->gameObject()->name());
        return names;
    }
};

} // namespace

TEST(SkinnedMeshCombiner, MergesThePartsIntoOneRendererBoundToTheSkeleton) {
    struct Case {
        const char* name;
        // The first flag limits the merge to active parts, the second to skinned ones; the cases
        // below turn off one at a time.
        SkinnedMeshCombiner::Options options;
        std::vector<std::string> sources;
    };
    const Case cases[] = {
        {"active skinned parts only", {true, true}, {"Tops", "Pants", "Socks"}},
        {"hidden parts too", {false, true}, {"Tops", "Pants", "Socks", "Suit"}},
        {"plain meshes too", {true, false}, {"Tops", "Pants", "Socks", "Glass"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because a combine switches off the renderers it merged.
        Skeleton skeleton;
        SkinnedMeshRenderer* combined = SkinnedMeshCombiner::Combine(*skeleton.body, c.options);
        ASSERT_NE(combined, nullptr);
        EXPECT_EQ(combined->gameObject(), skeleton.body);
        EXPECT_TRUE(combined->enabled());
        EXPECT_EQ(skeleton.Sources(), c.sources);
        const auto* result = skeleton.body->GetComponent<CombinedSkinnedMesh>();
        // One material per source, in the same order. The assert guards the index on the next
        // lines.
        ASSERT_EQ(result->materials.size(), c.sources.size());
        EXPECT_EQ(result->materials[0]->name(), "Tops");
        // The combined renderer shows the first source's material as its shared one.
        EXPECT_EQ(combined->sharedMaterial(), result->materials[0]);
        for (const auto& source : result->sources) EXPECT_FALSE(source->enabled()) << source->gameObject()->name();

        std::vector<std::string> bones;
        for (const auto& bone : result->bones) bones.push_back(bone->gameObject()->name());
        // The root comes first, followed by the chain from parent to child; CombineBody and the
        // parts are not bones.
        EXPECT_EQ(bones, (std::vector<std::string>{"Skeleton", "Bip001", "Bip001 Pelvis", "Bip001 Spine"}));
        EXPECT_EQ(skeleton.bones[2]->transform()->parent(), skeleton.bones[1]->transform()) << "the bones stay in place";
        // Reads 1 in every round of the loop, so the count starts again with each new skeleton and
        // its engine.
        EXPECT_EQ(SkinnedMeshCombiner::Current().CombineCount(), 1);
    }
}

TEST(SkinnedMeshCombiner, NothingToMergeMakesNothing) {
    Skeleton skeleton;
    GameObject* empty = Skeleton::Child(skeleton.root, "Empty");
    // Having nothing to merge is not a failure: the result is null with no exception, no renderer
    // is added and the count stays 0.
    EXPECT_EQ(SkinnedMeshCombiner::Combine(*empty, {}), nullptr);
    EXPECT_EQ(empty->GetComponent<SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(SkinnedMeshCombiner::Current().CombineCount(), 0);
}

TEST(SkinnedMeshCombiner, AFailedCombineThrowsOrReportsAndChangesNothing) {
    Skeleton skeleton;
    // Arms a single failure, whose text becomes the exception's message.
    SkinnedMeshCombiner::Current().FailNextCombine("too many vertices");
    try {
        (void)SkinnedMeshCombiner::Combine(*skeleton.body, {});
        // Reached just when nothing was thrown; FAIL also leaves the test at once.
        FAIL() << "the combine should have thrown";
    } catch (const MeshCombineException& e) {
        EXPECT_STREQ(e.what(), "too many vertices");
    }
    EXPECT_EQ(skeleton.body->GetComponent<CombinedSkinnedMesh>(), nullptr);
    // The parts' renderers are still on, so the avatar looks as it did before the attempt.
    for (auto* part : skeleton.body->GetComponentsInChildren<SkinnedMeshRenderer>()) EXPECT_TRUE(part->enabled());

    SkinnedMeshCombiner::Current().FailNextCombine("bad bones");
    std::vector<std::string> errors;
    // With an error callback the message goes there and the call returns null instead of throwing.
    EXPECT_EQ(SkinnedMeshCombiner::Combine(*skeleton.body, {}, [&](const std::string& e) { errors.push_back(e); }), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"bad bones"}));

    EXPECT_NE(SkinnedMeshCombiner::Combine(*skeleton.body, {}), nullptr) << "only the next combine fails";
    // Neither of the two failed attempts is counted.
    EXPECT_EQ(SkinnedMeshCombiner::Current().CombineCount(), 1);
}

TEST(SkinnedMeshCombiner, ACopiedAvatarIsBoundToItsOwnParts) {
    Skeleton skeleton;
    ASSERT_NE(SkinnedMeshCombiner::Combine(*skeleton.body, {}), nullptr);
    // Copies the whole tree from the root, so the parts and bones the result refers to are copied
    // along with it.
    GameObject* copy = Object::Instantiate(*skeleton.root);
    const auto* result = copy->transform()->Find("CombineBody")->GetComponent<CombinedSkinnedMesh>();
    ASSERT_NE(result, nullptr);
    // The default options take three sources, as many as the case with active skinned parts only.
    ASSERT_EQ(result->sources.size(), 3u);
    EXPECT_TRUE(result->sources[0]->transform()->IsChildOf(copy->transform()));
    // Index 1 is the first bone below the root. If the copy still pointed at the original's bones,
    // moving the copied skeleton would not move its mesh.
    EXPECT_TRUE(result->bones[1]->transform()->IsChildOf(copy->transform()));
}
