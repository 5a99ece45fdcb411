// The cloth kit's avatar component: parts attached under the skeleton with the caller's callback
// inside the call, bound markers, detaching at once or at the end of the frame, and the
// shadow-receiving setting on every part.
#include "engine/Engine.h"
#include "engine/Kits/Cloth/ClothAvatar.h"
#include "engine/Kits/Cloth/ClothAvatarPart.h"
#include "engine/Kits/Cloth/ClothSimulation.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using Kits::Cloth::ClothAvatar;
using Kits::Cloth::ClothAvatarPart;

namespace {

// Attaches two JSON part templates to an avatar component on a skeleton object and checks where
// the instances go, when their markers are bound and how they leave. The id returned by an attach
// is the handle for the rest: it finds the part's object and detaches it. A callback given to the
// attach sees the instance before its marker is bound. The last test needs no avatar and creates
// the hair template on its own to look at its cloth component.
constexpr const char* HairJson = R"({"name": "Hair_00003", "components": [{"type": "ClothAvatarPart"}],
    "children": [{"name": "Strands", "components": [{"type": "SkinnedMeshRenderer"}, {"type": "BoneCloth"}]}]})";
// Unlike the hair, this template has no ClothAvatarPart, so it shows what happens when the
// callback adds the marker and when nobody does.
constexpr const char* TopsJson = R"({"name": "Tops_00012", "children": [{"name": "Shirt", "components": [{"type": "SkinnedMeshRenderer"}]}]})";

// Members are initialized in this order, and it matters: the engine exists before the objects are
// created, and the skeleton before the component is added to it.
struct Avatar {
    Engine engine;
    GameObject* skeleton = GameObject::Create("Skeleton");
    ClothAvatar* avatar = skeleton->AddComponent<ClothAvatar>();
};

} // namespace

TEST(ClothAvatar, AttachesUnderTheSkeletonAndCallsBackWithinTheCall) {
    Avatar a;
    auto hair = TemplateReader::Parse(HairJson);
    GameObject* seen = nullptr;
    // Starts as true, so that the false expected below can only come from the callback having run.
    bool boundDuringCallback = true;
    const int id = a.avatar->AttachAvatarParts(*hair, [&](GameObject& instance) {
        seen = &instance;
        boundDuringCallback = instance.GetComponent<ClothAvatarPart>()->Avatar() != nullptr;
    });
    ASSERT_NE(seen, nullptr) << "the callback ran before the call returned";
    EXPECT_GT(id, 0);
    EXPECT_EQ(seen->name(), "Hair_00003");
    EXPECT_EQ(seen->parentObject(), a.skeleton);
    EXPECT_EQ(a.avatar->GetAvatarParts(id), seen);
    EXPECT_FALSE(boundDuringCallback) << "the marker is bound after the callback";
    const auto* marker = seen->GetComponent<ClothAvatarPart>();
    EXPECT_EQ(marker->Avatar(), a.avatar);
    EXPECT_EQ(marker->PartId(), id);
}

TEST(ClothAvatar, BindsAMarkerTheCallbackAdds) {
    Avatar a;
    auto tops = TemplateReader::Parse(TopsJson);
    // The marker doesn't exist until the callback adds it. It still gets its id, because binding
    // comes after the callback.
    const int id = a.avatar->AttachAvatarParts(*tops, [](GameObject& instance) { instance.AddComponent<ClothAvatarPart>(); });
    const int next = a.avatar->AttachAvatarParts(*tops);
    EXPECT_NE(id, next) << "every attach gets its own id";
    EXPECT_EQ(a.avatar->GetAvatarParts(id)->GetComponent<ClothAvatarPart>()->PartId(), id);
    // Attached without a callback, the same template stays without a marker: the avatar binds one
    // but does not add one.
    EXPECT_EQ(a.avatar->GetAvatarParts(next)->GetComponent<ClothAvatarPart>(), nullptr);
    EXPECT_EQ(a.avatar->AttachedIds(), (std::vector<int>{id, next}));
}

TEST(ClothAvatar, DetachesAtOnceOrAtTheEndOfTheFrame) {
    struct Case { const char* name; bool immediate; bool goneBeforeFrameEnds; };
    const Case cases[] = {{"immediate", true, true}, {"deferred", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Avatar a;
        auto tops = TemplateReader::Parse(TopsJson);
        const int id = a.avatar->AttachAvatarParts(*tops);
        // A Ref reads as null once its object is destroyed, which a plain pointer could not show.
        Ref<GameObject> part = a.avatar->GetAvatarParts(id);
        EXPECT_TRUE(a.avatar->DetachAvatarParts(id, c.immediate));
        EXPECT_EQ(a.avatar->GetAvatarParts(id), nullptr) << "the avatar lets go at once";
        EXPECT_EQ(part.Get() == nullptr, c.goneBeforeFrameEnds);
        // A step of zero length still ends the frame, and with it the deferred part goes.
        a.engine.Step(0);
        EXPECT_EQ(part.Get(), nullptr);
        EXPECT_FALSE(a.avatar->DetachAvatarParts(id, c.immediate)) << "an id detaches once";
    }
}

TEST(ClothAvatar, RefusesIdsItDoesNotHold) {
    Avatar a;
    auto tops = TemplateReader::Parse(TopsJson);
    const int id = a.avatar->AttachAvatarParts(*tops);
    EXPECT_FALSE(a.avatar->DetachAvatarParts(0, true));
    EXPECT_FALSE(a.avatar->DetachAvatarParts(id + 1, true));
    // Destroys the part without telling the avatar, whose id for it must then count as unknown.
    Object::DestroyImmediate(a.avatar->GetAvatarParts(id));
    EXPECT_FALSE(a.avatar->DetachAvatarParts(id, true)) << "a part destroyed elsewhere is no longer held";
}

TEST(ClothAvatar, ShadowSettingReachesEveryPartsRenderers) {
    Avatar a;
    auto hair = TemplateReader::Parse(HairJson);
    auto tops = TemplateReader::Parse(TopsJson);
    const int hairId = a.avatar->AttachAvatarParts(*hair);
    // Set between the two attaches: the hair has to be changed in place, while the tops must pick
    // the setting up when they are attached later.
    a.avatar->SetReceiveShadows(false);
    const int topsId = a.avatar->AttachAvatarParts(*tops);
    for (int id : {hairId, topsId}) {
        SCOPED_TRACE(id);
        for (auto* renderer : a.avatar->GetAvatarParts(id)->GetComponentsInChildren<Renderer>(true)) EXPECT_FALSE(renderer->receiveShadows());
    }
    a.avatar->SetReceiveShadows(true);
    EXPECT_TRUE(a.avatar->GetAvatarParts(topsId)->GetComponentInChildren<Renderer>(true)->receiveShadows());
}

TEST(ClothSimulation, ComponentsComeFromTemplatesEnabled) {
    Engine engine;
    auto* hair = TemplateReader::Instantiate(HairJson);
    auto* cloth = hair->GetComponentInChildren<Kits::Cloth::BoneCloth>(true);
    ASSERT_NE(cloth, nullptr);
    // The template says nothing about being enabled, so this is the component's default.
    EXPECT_TRUE(cloth->enabled());
    cloth->SetEnabled(false);
    EXPECT_FALSE(cloth->enabled());
}
