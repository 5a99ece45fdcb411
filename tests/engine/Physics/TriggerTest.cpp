// Trigger areas sensing character controllers: both objects hear each enter and exit once per
// physics step, exits before enters, pairs in the order their colliders were enabled.
#include "engine/Physics/TriggerHandler.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

using Lines = std::vector<std::string>;

// Writes "<own object>.<Enter|Exit>(<other object>[ Player])" for every contact it hears.
class TriggerLog final : public Behaviour, public ITriggerHandler {
public:
    // Leaves _lines null. Write dereferences it, so a log made this way needs a list before its
    // first contact.
    TriggerLog() = default;
    // Logs given the same list append to it in turn, which records the order of calls across
    // objects and not just within one.
    explicit TriggerLog(std::shared_ptr<Lines> lines) : _lines(std::move(lines)) {}
    // The line is written before the hook runs, so the contact is on record whatever the hook then
    // does.
    void OnTriggerEnter(Collider& other) override {
        Write("Enter", other);
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }
    std::shared_ptr<Lines> _lines;

protected:
    void FixedUpdate() override {
        if (onFixedUpdate) onFixedUpdate();
    }

public:
    // Both hooks are optional. They are tested before use because calling an empty std::function
    // throws.
    std::function<void()> onFixedUpdate;
    std::function<void()> onEnter;

private:
    // The tag is read from the other object, so "Player" shows up in the lines an area writes
    // about the avatar and not in the avatar's own.
    void Write(const char* what, Collider& other) {
        _lines->push_back(gameObject()->name() + "." + what + "(" + other.gameObject()->name() + (other.CompareTag("Player") ? " Player" : "") + ")");
    }
};

// Stage for the trigger tests: a test moves the avatar, steps the engine, and compares the lines
// that the logs on both objects wrote into the shared list.
struct Hall {
    Engine engine;
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    GameObject* avatar = nullptr;
    CharacterController* cc = nullptr;

    Hall() {
        avatar = GameObject::Create("Avatar");
        avatar->SetTag("Player");
        // The avatar's controller is added before any Area, so it comes first in collider order
        // and its line leads in each pair. Adding it later would swap the expected lines.
        cc = avatar->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        cc->SetRadius(0.25f);
        cc->SetHeight(1.8f);
        avatar->AddComponent<TriggerLog>(lines);
        // Starts well away from the areas so that no contact exists until a test moves the avatar.
        avatar->transform()->SetPosition({-10, 0, 0});
    }
    // Colliders are enabled in the order of these calls, so the order in which a test creates its
    // areas decides the order of the expected lines. With trigger false the area is an ordinary
    // solid box.
    Collider* Area(const char* name, Vector3 at, bool trigger = true) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(trigger);
        object->AddComponent<TriggerLog>(lines);
        return box;
    }
    // Puts the avatar at x and runs exactly one physics step.
    Lines StepAt(float x) {
        avatar->transform()->SetPosition({x, 0, 0});
        return Step();
    }
    Lines Step() {
        engine.Step(0.02);
        // Moves the content out and keeps the vector itself, since the logs hold a pointer to it.
        // A moved-from vector has no specified content, so clear() makes sure the next step starts
        // empty.
        Lines taken = std::move(*lines);
        lines->clear();
        return taken;
    }
};

} // namespace

TEST(Triggers, EnterAndExitReachBothObjectsOncePerStepExitsFirst) {
    Hall hall;
    hall.Area("SeatA", {0, 0.5f, 0});
    hall.Area("SeatB", {1.6f, 0.5f, 0});
    hall.Area("Dice", {1.6f, 0.5f, 0.3f});  // overlaps SeatB
    struct Case {
        const char* name;
        float x;
        Lines heard;
    };
    // Each row starts from the contacts the row before left behind, so the rows cannot be
    // reordered. EXPECT_EQ compares whole lists, which pins the order as well as the number of
    // calls.
    const Case cases[] = {
        {"far away", -10, {}},
        {"into SeatA", 0, {"Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}},
        {"staying inside: nothing more", 0.1f, {}},
        {"out of SeatA and into SeatB and Dice in one step",
         1.6f,
         {"Avatar.Exit(SeatA)", "SeatA.Exit(Avatar Player)", "Avatar.Enter(SeatB)", "SeatB.Enter(Avatar Player)", "Avatar.Enter(Dice)",
          "Dice.Enter(Avatar Player)"}},
        {"out of both", 5, {"Avatar.Exit(SeatB)", "SeatB.Exit(Avatar Player)", "Avatar.Exit(Dice)", "Dice.Exit(Avatar Player)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hall.StepAt(c.x), c.heard);
    }
    // A frame without a physics step hears nothing, even after a move.
    hall.avatar->transform()->SetPosition({0, 0, 0});
    // One millisecond is too short to make up a fixed step, so the move goes unnoticed until the
    // full step below picks it up.
    hall.engine.Step(0.001);
    EXPECT_TRUE(hall.lines->empty());
    EXPECT_EQ(hall.Step(), (Lines{"Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}));
}

TEST(Triggers, ContactsFollowTheStepsFixedUpdateAndEnableState) {
    Hall hall;
    Collider* seat = hall.Area("SeatA", {0, 0.5f, 0});
    auto* mover = hall.avatar->GetComponent<TriggerLog>();
    // The avatar still stands at x = -10 when the step begins. The enter lines can follow in the
    // same step only if contacts are worked out after FixedUpdate has moved it.
    mover->onFixedUpdate = [&] {
        hall.lines->push_back("Avatar.FixedUpdate");
        hall.avatar->transform()->SetPosition({0, 0, 0});
        mover->onFixedUpdate = nullptr;
    };
    EXPECT_EQ(hall.Step(), (Lines{"Avatar.FixedUpdate", "Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}))
        << "a move in FixedUpdate counts in the same step";

    struct Case {
        const char* name;
        std::function<void()> change;
        Lines heard;
    };
    // Enabling a collider again puts it at the end of the order. The controller's return therefore
    // makes SeatA speak first, until the area is itself switched off and on and the avatar leads
    // again. Changing the trigger flag ends or starts the contact but leaves the order alone.
    const Case cases[] = {
        {"controller switched off inside", [&] { hall.cc->SetEnabled(false); }, {"Avatar.Exit(SeatA)", "SeatA.Exit(Avatar Player)"}},
        // Enabled again, the controller comes after the area in collider order.
        {"switched on again", [&] { hall.cc->SetEnabled(true); }, {"SeatA.Enter(Avatar Player)", "Avatar.Enter(SeatA)"}},
        {"area's object deactivated", [&] { seat->gameObject()->SetActive(false); }, {"SeatA.Exit(Avatar Player)", "Avatar.Exit(SeatA)"}},
        {"activated", [&] { seat->gameObject()->SetActive(true); }, {"Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}},
        {"area no longer a trigger", [&] { seat->SetIsTrigger(false); }, {"Avatar.Exit(SeatA)", "SeatA.Exit(Avatar Player)"}},
        {"area a trigger again", [&] { seat->SetIsTrigger(true); }, {"Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}},
        {"area destroyed: its pair ends without a call", [&] { Object::Destroy(seat->gameObject()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(hall.Step(), c.heard);
    }
    // One more step shows that the destroyed area's exit does not arrive late, and the count below
    // shows that its pair is no longer kept.
    EXPECT_EQ(hall.Step(), Lines{});
    EXPECT_EQ(PhysicsWorld::Current().TouchingPairs(), 0u);
}

TEST(Triggers, OnlyControllersSetOffTriggers) {
    Hall hall;
    hall.Area("Wall", {0, 0.5f, 0}, false);
    hall.Area("SeatA", {0.2f, 0.5f, 0});
    GameObject* ball = GameObject::Create("Ball");
    // The ball stays at the origin, where its radius of 1 overlaps SeatA, but it has no controller
    // and so sets nothing off.
    ball->AddComponent<SphereCollider>()->SetRadius(1);
    ball->AddComponent<TriggerLog>(hall.lines);
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({-0.3f, 0, 0});
    // This controller is enabled after SeatA, so SeatA's line comes first, the reverse of the
    // avatar's pairs. The object has no tag, so no "Player" is written.
    other->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
    other->AddComponent<TriggerLog>(hall.lines);

    EXPECT_EQ(hall.StepAt(-10), (Lines{"SeatA.Enter(Other)", "Other.Enter(SeatA)"}))
        << "a trigger against a wall or a ball says nothing; the other character does";
    // Other is still inside SeatA, but that contact was reported in the step before and is not
    // repeated.
    EXPECT_EQ(hall.StepAt(0), (Lines{"Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}))
        << "two characters touching and a character in a wall say nothing";
}

TEST(Triggers, TemplatesMarkTriggerAreas) {
    Engine engine;
    // Two colliders on one object keep separate flags, and one that does not mention isTrigger is
    // no trigger.
    GameObject* root = TemplateReader::Instantiate(R"({"name": "DiceGameArea", "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]}, {"type": "SphereCollider", "radius": 1}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_FALSE(root->GetComponent<SphereCollider>()->isTrigger());
    GameObject* copy = Object::Instantiate(*root);
    EXPECT_TRUE(copy->GetComponent<BoxCollider>()->isTrigger()) << "copies keep the flag";
}

TEST(Triggers, AReceiverThatDestroysAnotherAtOnceLeavesNoCallToIt) {
    Hall hall;
    hall.Area("SeatA", {0, 0.5f, 0});
    // The avatar now carries two logs on the same list; untouched, both would write
    // "Avatar.Enter(SeatA)".
    auto* second = hall.avatar->AddComponent<TriggerLog>(hall.lines);
    auto* first = hall.avatar->GetComponent<TriggerLog>();
    // DestroyImmediate removes the second log while the enter calls are still being delivered. The
    // single avatar line expected below shows that a receiver destroyed midway is skipped, while
    // SeatA still gets its call.
    first->onEnter = [&] { Object::DestroyImmediate(second); };
    EXPECT_EQ(hall.StepAt(0), (Lines{"Avatar.Enter(SeatA)", "SeatA.Enter(Avatar Player)"}));
}
