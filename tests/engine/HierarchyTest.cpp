// Object trees: parenting with and without the world pose, child order and paths, finding
// objects, and Instantiate's deep copies.
#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "tests/engine/support/Probe.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using TesselTest::Log;
using TesselTest::Probe;
using TesselTest::Take;

namespace {

// Builds small object trees, changes or copies them and checks poses, order, lookups and
// references afterwards. An engine is created before the objects in each test. Poses are compared
// through this helper, axis by axis with a tolerance of 1e-4, because rotations and scales leave
// rounding errors in floats. The copy tests also use a probe component that logs its life-cycle
// calls, which shows whether a copy has woken.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// Lists the names in sibling order, so one comparison covers both the order and the number of
// children.
std::vector<std::string> ChildNames(const Transform& t) {
    std::vector<std::string> names;
    for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->name());
    return names;
}

} // namespace

TEST(Transform, ReparentingKeepsWorldOrLocalPose) {
    struct Case {
        const char* name;
        bool worldPositionStays;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
    };
    const Case cases[] = {
        {"keep world pose", true, {1, 0, 0}, {-0.5f, 0, 0}},
        {"keep local pose", false, {12, 0, -4}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalPosition({10, 0, -4});
        parent->transform()->SetLocalScale({2, 2, 2});
        parent->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
        GameObject* child = GameObject::Create("child");
        child->transform()->SetPosition({1, 0, 0});
        child->transform()->SetParent(parent->transform(), c.worldPositionStays);
        if (c.worldPositionStays) {
            ExpectNear(child->transform()->position(), c.expectedWorld);
            // The parent's scale of 2 is cancelled by halving the child's own, which keeps its
            // world size.
            ExpectNear(child->transform()->localScale(), {0.5f, 0.5f, 0.5f});
            // The child lies (-9, 0, 4) from the parent; undoing the half turn gives (9, 0, -4),
            // and dividing by the scale of 2 gives (4.5, 0, -2).
            ExpectNear(child->transform()->localPosition(), {4.5f, 0, -2});
        } else {
            ExpectNear(child->transform()->localPosition(), c.expectedLocal);
            // The kept local (1, 0, 0) is scaled to (2, 0, 0), turned to (-2, 0, 0) and moved by
            // (10, 0, -4).
            ExpectNear(child->transform()->position(), {8, 0, -4});
        }
        EXPECT_EQ(child->transform()->parent(), parent->transform());
    }
}

TEST(Transform, ChildrenKeepTheirOrderAndAreFoundByPath) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name)->transform()->SetParent(root->transform(), false);
    GameObject* deep = GameObject::Create("deep");
    // Makes "deep" a grandchild of the root, which the path lookups below depend on.
    deep->transform()->SetParent(root->transform()->Find("b"), false);
    Transform& t = *root->transform();

    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"a", "b", "c"}));
    // Moving the last child to index 0 shifts the other two up by one; the next move restores the
    // old order.
    t.GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"c", "a", "b"}));
    t.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t.Find("b")->GetSiblingIndex(), 1);
    // An index equal to the child count throws instead of returning null.
    EXPECT_THROW((void)t.GetChild(3), std::out_of_range);

    struct Case { const char* path; GameObject* expected; };
    // A path is followed one level at a time from this transform, so "b/deep" is found while
    // "deep" alone is not, although it exists further down.
    const Case cases[] = {{"b/deep", deep}, {"deep", nullptr}, {"b/none", nullptr}, {"a", t.GetChild(0)->gameObject()}, {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Transform* found = t.Find(c.path);
        EXPECT_EQ(found != nullptr ? found->gameObject() : nullptr, c.expected);
    }
    // Unlike Find, this searches below the direct children by name alone.
    EXPECT_EQ(root->FindDescendant("deep"), deep);

    // A move under one's own descendant is refused.
    t.SetParent(deep->transform());
    // The root stays without a parent, so no cycle arises in the tree.
    EXPECT_EQ(t.parent(), nullptr);
}

TEST(GameObject, FindSeesOnlyActiveObjects) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    // The inactive object bears the same name and is made first, so a lookup that ignored the
    // active state could return it.
    GameObject* hidden = GameObject::Create("target");
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    GameObject* visible = GameObject::Create("holder");
    GameObject* target = GameObject::Create("target");
    target->transform()->SetParent(visible->transform());

    EXPECT_EQ(GameObject::Find("target"), target);
    EXPECT_EQ(GameObject::Find("holder/target"), target);
    // The path exists, but its last object is inactive.
    EXPECT_EQ(GameObject::Find("root/target"), nullptr);
    EXPECT_EQ(GameObject::Find("missing"), nullptr);
    EXPECT_EQ(root->FindDescendant("target"), hidden) << "descendant search includes inactive objects";
}

TEST(Instantiate, CopiesTheWholeTreeWithItsComponents) {
    // Holds one reference into the copied tree and one out of it, to show how Instantiate treats
    // each.
    class Holder final : public Behaviour {
    public:
        Ref<Transform> target;
        Ref<Transform> outside;
        int value = 0;
        // Without this step the copy's target would still point at the original's icon. The map
        // gives the copied counterpart for objects inside the tree and hands back others
        // unchanged.
        void RemapReferences(const ObjectMap& map) override {
            target = map.Remap(target);
            outside = map.Remap(outside);
        }
    };
    Engine engine;
    // Instantiate refuses component types that are not registered, so both types used in the
    // template are registered first.
    ComponentRegistry::Current().Register<Holder>("Holder");
    TesselTest::RegisterProbe();
    auto log = std::make_shared<Log>();

    auto original = GameObject::CreateTemplate("Panel");
    original->SetLayer(5);
    original->SetTag("UI");
    // The new rect takes the place of the object's transform, so this comes before anything is
    // parented to it or refers to it.
    auto* rect = original->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 50});
    GameObject* unused = GameObject::Create("outside");
    auto* holder = original->AddComponent<Holder>();
    holder->value = 7;
    holder->outside = unused->transform();
    // A template's child is built in the scene and then moved under the (off-scene) root.
    GameObject* iconObject = GameObject::Create("Icon");
    Probe* probe = iconObject->AddComponent<Probe>(log);
    iconObject->transform()->SetParent(original->transform(), false);
    // Set on the original so that the copy starts out inactive too and its probe stays silent.
    iconObject->SetActive(false);
    holder->target = iconObject->transform();
    // Empties the log of what the original's probe wrote while it was built in the scene, so later
    // entries come from the copy.
    Take(log);

    GameObject* copy = Object::Instantiate(*original);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "UI");
    // The cast succeeds if the copy got a rect as its transform and not a plain one.
    auto* copiedRect = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copiedRect, nullptr);
    EXPECT_EQ(copiedRect->sizeDelta(), (Vector2{200, 50}));
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copiedIcon = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copiedIcon->name(), "Icon");
    EXPECT_FALSE(copiedIcon->activeSelf());
    auto* copiedHolder = copy->GetComponent<Holder>();
    EXPECT_EQ(copiedHolder->value, 7);
    EXPECT_EQ(copiedHolder->target.Get(), copiedIcon->transform()) << "references inside the tree point into the copy";
    EXPECT_EQ(copiedHolder->outside.Get(), unused->transform()) << "references outside the tree stay";
    EXPECT_NE(copiedIcon->GetComponent<Probe>(), probe);
    EXPECT_TRUE(Take(log).empty()) << "the inactive child does not wake";
    copiedIcon->SetActive(true);
    // Awake was held back until the first activation and comes before OnEnable.
    EXPECT_EQ(Take(log), (Log{"Icon.Awake", "Icon.OnEnable"}));
}

TEST(Instantiate, RefusesUnregisteredComponentTypes) {
    class Unknown final : public Behaviour {};
    Engine engine;
    auto original = GameObject::CreateTemplate("T");
    // This type is deliberately left out of the registry.
    original->AddComponent<Unknown>();
    EXPECT_THROW((void)Object::Instantiate(*original), std::invalid_argument);
    // The failed copy must leave no active object behind that a lookup by name could find.
    EXPECT_EQ(GameObject::Find("T(Clone)"), nullptr);
}

TEST(Instantiate, UnderAParentKeepsTheTemplatesLocalPose) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({5, 0, 0});
    auto original = GameObject::CreateTemplate("T");
    original->transform()->SetLocalPosition({1, 2, 3});
    GameObject* copy = Object::Instantiate(*original, parent->transform());
    ExpectNear(copy->transform()->localPosition(), {1, 2, 3});
    // The local position is added to the parent's: 5 + 1 = 6 along x.
    ExpectNear(copy->transform()->position(), {6, 2, 3});
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
}

// Swinging round a world axis: the position moves on the circle about the axis through the
// point, the rotation turns by the same angle, and a point on the axis stays where it is.
TEST(Transform, RotateAroundSwingsPositionAndRotationAboutTheAxisThroughThePoint) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 point;
        Vector3 axis;
        float degrees;
        Vector3 position;
        float yaw;  // the object's y angle afterwards
    };
    // In the off-origin row the offset from the point is (1, -3, 0). Half a turn about up makes it
    // (-1, -3, 0), and adding the point (2, 5, 1) gives (1, 2, 1), so the height is unchanged. The
    // backwards row expects 270 and not -90, because y angles are read back as positive values.
    const Case cases[] = {
        {"quarter turn about up", {1, 0, 0}, {0, 0, 0}, Vector3::up(), 90, {0, 0, -1}, 90},
        {"backwards about up", {1, 0, 0}, {0, 0, 0}, Vector3::up(), -90, {0, 0, 1}, 270},
        {"about a point off the origin", {3, 2, 1}, {2, 5, 1}, Vector3::up(), 180, {1, 2, 1}, 180},
        {"on the axis itself", {2, 7, 1}, {2, 0, 1}, Vector3::up(), 45, {2, 7, 1}, 45},
        {"no angle", {1, 2, 3}, {0, 0, 0}, Vector3::up(), 0, {1, 2, 3}, 0},
    };
    Engine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        go->transform()->SetPosition(c.start);
        go->transform()->RotateAround(c.point, c.axis, c.degrees);
        ExpectNear(go->transform()->position(), c.position);
        EXPECT_NEAR(go->transform()->eulerAngles().y, c.yaw, 1e-3);
    }
}

// Under a parent the swing is still about the world axis: the world pose follows it.
TEST(Transform, RotateAroundWorksInWorldSpaceUnderAParent) {
    Engine engine;
    GameObject* parent = GameObject::Create("Rig");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("Eye");
    child->transform()->SetParent(parent->transform(), false);
    // The parent's quarter turn points the child's local z along world x.
    child->transform()->SetLocalPosition({0, 0, 2});  // world (12, 0, 0)
    ExpectNear(child->transform()->position(), {12, 0, 0});
    child->transform()->RotateAround({10, 0, 0}, Vector3::up(), 90);
    // The offset (2, 0, 0) from the pivot turns into (0, 0, -2).
    ExpectNear(child->transform()->position(), {10, 0, -2});
    // The parent's 90 degrees and the swing's 90 add up.
    EXPECT_NEAR(child->transform()->eulerAngles().y, 180, 1e-3);
}
