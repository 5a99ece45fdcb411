// The one-line transform setters: "Set" replaces the named components, "SetRelative" adds, and
// the rect-transform offsets move edges without moving the others.
#include "uikit/AttributedText/GameObjectExtensions.h"
#include "uikit/AttributedText/TransformExtensions.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TesselEngine;
using TE = QuenFramework::AttributedText::TransformExtensions;

TEST(TransformExtensions, SetReplacesAndRelativeAdds) {
    struct Case {
        const char* name;
        std::function<void(Transform*, const Transform*)> apply;
        std::function<Vector3(const Transform*)> read;
        Vector3 expected;
    };
    // Every case starts from local position, scale and world position (1, 2, 3).
    const Case cases[] = {
        {"SetScaleXY one float", [](Transform* t, const Transform*) { TE::SetScaleXY(t, 5); }, [](const Transform* t) { return t->localScale(); }, {5, 5, 3}},
        {"SetLocalPositionXY vector", [](Transform* t, const Transform*) { TE::SetLocalPositionXY(t, Vector2{7, 8}); }, [](const Transform* t) { return t->localPosition(); }, {7, 8, 3}},
        {"SetPositionZ", [](Transform* t, const Transform*) { TE::SetPositionZ(t, -1); }, [](const Transform* t) { return t->position(); }, {1, 2, -1}},
        {"SetRelativePositionXY other", [](Transform* t, const Transform* o) { TE::SetRelativePositionXY(t, o); }, [](const Transform* t) { return t->position(); }, {11, 22, 3}},
        {"SetRelativeScale", [](Transform* t, const Transform*) { TE::SetRelativeScale(t, 1); }, [](const Transform* t) { return t->localScale(); }, {2, 3, 4}},
        {"SetLocalPosition one float", [](Transform* t, const Transform*) { TE::SetLocalPosition(t, 9); }, [](const Transform* t) { return t->localPosition(); }, {9, 9, 9}},
        {"SetRelativeLocalPositionX", [](Transform* t, const Transform*) { TE::SetRelativeLocalPositionX(t, -1); }, [](const Transform* t) { return t->localPosition(); }, {0, 2, 3}},
    };
    Engine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = GameObject::Create("t")->transform();
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalScale({1, 2, 3});
        auto* other = GameObject::Create("o")->transform();
        other->SetPosition({10, 20, 30});
        c.apply(t, other);
        EXPECT_EQ(c.read(t), c.expected);
    }
    auto* turned = GameObject::Create("r")->transform();
    TE::SetLocalRotationZ(turned, 30);
    TE::SetRelativeLocalRotationZ(turned, 15);
    EXPECT_NEAR(turned->localEulerAngles().z, 45, 1e-3);
}

TEST(TransformExtensions, OffsetsMoveOneEdgeOfTheRectangle) {
    Engine engine;
    auto* go = GameObject::Create("panel");
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 0});
    EXPECT_EQ(TE::OffsetMin(rect), (Vector2{-40, -25}));
    EXPECT_EQ(TE::OffsetMax(rect), (Vector2{60, 25}));
    TE::SetOffsetMaxX(rect, 80);  // the right edge moves out by 20, the left stays
    EXPECT_EQ(rect->sizeDelta(), (Vector2{120, 50}));
    EXPECT_EQ(TE::OffsetMin(rect), (Vector2{-40, -25}));
    TE::SetSetRelativeOffsetMin(rect, 0, -5);  // the bottom goes down by 5, the top stays
    EXPECT_EQ(TE::OffsetMin(rect), (Vector2{-40, -30}));
    EXPECT_EQ(TE::OffsetMax(rect), (Vector2{80, 25}));
    TE::SetAnchoredPositionXY(rect, 1, 2);
    TE::SetRelativeAnchoredPosition3D(rect, 1);
    EXPECT_EQ(TE::AnchoredPosition3D(rect), (Vector3{2, 3, 1}));
    // A child with a component, placed in its parent's space.
    auto* image = QuenFramework::AttributedText::GameObjectExtensions::AddChild<Image>(go, false);
    EXPECT_EQ(image->transform()->parent(), go->transform());
    EXPECT_NE(image->rectTransform(), nullptr);
}
