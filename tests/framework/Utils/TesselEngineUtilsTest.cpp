// Object-tree helpers on real scene objects: child lookups and their index rule, pre-order
// listings, group parents, layers, pointer-over-UI and stopping a behaviour.
#include "framework/Utils/TesselEngineUtils.h"

#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Screen.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/Utils/SceneMapUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace TesselEngine;
using QuenFramework::Utils::TesselEngineUtils;

namespace {

// Builds small scenes from real GameObjects and checks the object-tree helpers against them. Child
// creates an object under a parent, Tree gives several tests one shape with a name repeated at
// different depths, and Counter records updates and coroutine steps so that a stopped behaviour
// can be seen to stand still. An Engine is constructed before the objects in each test, and
// scripted input is followed by a Step before its effect is checked.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Joins the names with single spaces, so an order of objects can be compared as one string.
// Objects that share a name look alike in it.
std::string Names(const std::vector<GameObject*>& objects) {
    std::string out;
    for (auto* go : objects) out += (out.empty() ? "" : " ") + go->name();
    return out;
}

// root
//   a
//     x        (a deep "x" inside an earlier sibling)
//   x          (the first direct "x")
//   b
//     c
//   x          (the second direct "x")
struct Tree {
    // Members are initialized in declaration order: the engine first, then parents before their
    // children and siblings in the order the expected results rely on. Moving a line would change
    // the tree or use a parent before it is set.
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child(root, "a");
    GameObject* deepX = Child(a, "x");
    GameObject* x0 = Child(root, "x");
    GameObject* b = Child(root, "b");
    GameObject* c = Child(b, "c");
    GameObject* x1 = Child(root, "x");
};

// Counts Update calls and coroutine steps separately, because either could go on running after the
// other has stopped.
class Counter final : public Behaviour {
public:
    int frames = 0;
    int routineSteps = 0;
    // Never finishes by itself: each resume adds a step and waits for the next frame, so the count
    // grows until the routine is stopped from outside.
    Routine Tick() {
        while (true) {
            ++routineSteps;
            co_await NextFrame();
        }
    }
protected:
    void Update() override { ++frames; }
};

} // namespace

TEST(TesselEngineUtils, GetChildCountsOnlyDirectMatchesAndSearchesOtherSubtreesFirst) {
    Tree t;
    struct Case { const char* name; const char* child; int index; GameObject* want; };
    // For "x" the search goes into a's subtree before it settles on a direct child, so deepX is
    // the answer whichever index is asked for.
    const Case cases[] = {
        {"a deeper match in an earlier sibling wins", "x", 0, t.deepX},
        {"and answers any index: the index counts direct matches only", "x", 1, t.deepX},
        {"found two levels down", "c", 0, t.c},
        {"missing", "zzz", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TesselEngineUtils::GetChild(t.root, c.child, c.index), c.want);
    }
    EXPECT_EQ(TesselEngineUtils::GetChild(nullptr, "x"), nullptr);
    // With the deep match renamed, nothing hides the direct children any more. The index now
    // chooses between x0 and x1, and 2 is past the last match.
    t.deepX->SetName("y");
    EXPECT_EQ(TesselEngineUtils::GetChild(t.root, "x", 0), t.x0);
    EXPECT_EQ(TesselEngineUtils::GetChild(t.root, "x", 1), t.x1);
    EXPECT_EQ(TesselEngineUtils::GetChild(t.root, "x", 2), nullptr);
    EXPECT_EQ(TesselEngineUtils::GetDirectChild(t.root, "x", 0), t.x0);
    EXPECT_EQ(TesselEngineUtils::GetDirectChild(t.root, "x", 1), t.x1);
    EXPECT_EQ(TesselEngineUtils::GetDirectChild(t.root, "x", 2), nullptr);
    // The direct lookup does not descend: c sits under b, so it is not found from root although
    // GetChild found it above.
    EXPECT_EQ(TesselEngineUtils::GetDirectChild(t.root, "c", 0), nullptr);
    EXPECT_EQ(TesselEngineUtils::GetDirectChild(nullptr, "x", 0), nullptr);
}

TEST(TesselEngineUtils, ListsDescendantsAndTheirComponentsInPreOrder) {
    Tree t;
    // An object is followed by its whole subtree before its next sibling, so the deep x comes
    // right after a, and c right after b. The starting object is not listed.
    EXPECT_EQ(Names(TesselEngineUtils::GetChildrenRecursive(t.root)), "a x x b c x");
    EXPECT_TRUE(TesselEngineUtils::GetChildrenRecursive(nullptr).empty());

    // The components are added in the order c, root, deepX, so a result in order of creation would
    // fail the checks below.
    t.c->AddComponent<Counter>();
    t.root->AddComponent<Counter>();
    t.deepX->AddComponent<Counter>();
    t.b->SetActive(false);  // inactive objects count too
    std::vector<Counter*> found;
    TesselEngineUtils::GetComponentsInChildrenRecursive(t.root, found);
    ASSERT_EQ(found.size(), 3u);
    // Unlike the object listing, the component search includes the starting object, so root comes
    // first.
    EXPECT_EQ(found[0]->gameObject(), t.root);
    EXPECT_EQ(found[1]->gameObject(), t.deepX);
    EXPECT_EQ(found[2]->gameObject(), t.c);
}

TEST(TesselEngineUtils, FindsTheTopParentUnderAGroup) {
    Tree t;
    // The result is the object on the path upwards whose parent bears the group's name. From c the
    // parent b does not match "root", but b's own parent does, so b is returned. With "b" as the
    // group, c itself is the answer, and without such an ancestor the result is null.
    EXPECT_EQ(TesselEngineUtils::GetTopParentUnderGroup(t.c, "root"), t.b);
    EXPECT_EQ(TesselEngineUtils::GetTopParentUnderGroup(t.b, "root"), t.b) << "the object itself";
    EXPECT_EQ(TesselEngineUtils::GetTopParentUnderGroup(t.c, "b"), t.c);
    EXPECT_EQ(TesselEngineUtils::GetTopParentUnderGroup(t.c, "nowhere"), nullptr);
    EXPECT_EQ(TesselEngineUtils::GetTopParentUnderGroup(nullptr, "root"), nullptr);
}

TEST(TesselEngineUtils, ChangesTheLayerOfAWholeHierarchy) {
    Tree t;
    // Makes one branch inactive, so the loop below also shows that b and its child c are not
    // skipped.
    t.b->SetActive(false);
    TesselEngineUtils::ChangeLayer(t.root->transform(), 10);
    for (auto* go : {t.root, t.a, t.deepX, t.x0, t.b, t.c, t.x1}) {
        SCOPED_TRACE(go->name());
        EXPECT_EQ(go->layer(), 10);
    }
}

TEST(TesselEngineUtils, PointerOverUiFollowsTheFirstTouch) {
    Engine engine;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = Child(canvas, "Panel");
    panel->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    panel->AddComponent<Image>();
    // The panel already exists for both early checks, so false comes from the missing event system
    // and then from the missing touch, not from an empty canvas.
    EXPECT_FALSE(TesselEngineUtils::IsPointerOverUI()) << "no event system";
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    engine.Step();
    EXPECT_FALSE(TesselEngineUtils::IsPointerOverUI()) << "no touch";

    InputScript::QueueTouch(0, TouchPhase::Began, {540, 960});
    engine.Step();
    EXPECT_TRUE(TesselEngineUtils::IsPointerOverUI());
    // Touch 0 leaves the panel in the same frame in which touch 1 goes down on it. If any touch
    // counted, the answer would still be true.
    InputScript::QueueTouch(0, TouchPhase::Moved, {10, 10});
    InputScript::QueueTouch(1, TouchPhase::Began, {540, 960});
    engine.Step();
    EXPECT_FALSE(TesselEngineUtils::IsPointerOverUI()) << "only the first touch counts";
}

TEST(TesselEngineUtils, StopBehaviourEndsItsRoutinesAndDisablesIt) {
    Engine engine;
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    counter->StartCoroutine(counter->Tick());
    engine.RunFrames(3);
    TesselEngineUtils::StopBehaviour(counter);
    // The counts are taken after the stop and compared with themselves three frames later, so the
    // test does not depend on how many steps the first three frames produced.
    const int frames = counter->frames;
    const int steps = counter->routineSteps;
    engine.RunFrames(3);
    EXPECT_FALSE(counter->enabled());
    EXPECT_EQ(counter->frames, frames);
    EXPECT_EQ(counter->routineSteps, steps);
}

TEST(TesselEngineUtils, WorldPointsToCanvasUnitsAndTheMouseRayGoThroughTheMainCamera) {
    Engine engine;
    // Without a main camera both helpers give a default vector instead of failing, so these checks
    // have to come before the camera is created.
    EXPECT_EQ(TesselEngineUtils::WorldToScreenPoint({0, 0, 5}), (Vector3{}));
    EXPECT_EQ(QuenFramework::Utils::SceneMapUtils::GetMouseRay().direction, (Vector3{}));
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    // k is the number of canvas units per screen pixel. With a canvas half as wide as the screen
    // it would be 0.5, and pixel 400 would become 200. The height uses this same factor from the
    // widths.
    const float k = static_cast<float>(QuenFramework::Utils::DeviceUtils::GetCanvasWidth()) / static_cast<float>(Screen::width());
    const Vector3 centre = TesselEngineUtils::WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(centre.x, static_cast<float>(Screen::width()) / 2 * k, 1e-2);
    EXPECT_NEAR(centre.y, static_cast<float>(Screen::height()) / 2 * k, 1e-2);
    // z is the distance in front of the camera and is not multiplied by k.
    EXPECT_NEAR(centre.z, 5, 1e-4);
    InputScript::MoveMouse({static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2});
    // The step lets the engine take in the moved mouse before the ray is asked for. From the
    // screen centre the ray runs straight along +z.
    engine.Step();
    const Ray ray = QuenFramework::Utils::SceneMapUtils::GetMouseRay();
    EXPECT_NEAR(ray.direction.z, 1, 1e-4);
}
