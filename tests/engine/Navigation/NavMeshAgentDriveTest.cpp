// Agents that a script drives: position updates switched off (the object follows nextPosition
// when the script says so), a base offset between the mesh and the object, and agents that keep
// still while disabled and start from where their object was moved when enabled again.
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshSurface.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using TesselEngine::Testing::ExpectNear;

namespace {

// A 10 x 10 floor at height 0, and an avatar with an agent at the origin.
struct Floor {
    Engine engine;
    GameObject* avatar = nullptr;
    NavMeshAgent* agent = nullptr;

    Floor() {
        Console::SetEcho(false);
        GameObject::Create("Floor")->AddComponent<NavMeshSurface>()->SetPolygons({{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}});
        avatar = GameObject::Create("Avatar");
        agent = avatar->AddComponent<NavMeshAgent>();
        agent->SetSpeed(2);
        agent->SetAcceleration(1000);  // at full speed at once
        agent->SetAutoBraking(false);
    }
    [[nodiscard]] Vector3 Position() const { return avatar->transform()->position(); }
};

} // namespace

TEST(NavMeshAgent, WithPositionUpdatesOffTheObjectMovesOnlyWhenTheScriptPlacesIt) {
    Floor floor;
    floor.agent->SetUpdatePosition(false);
    ASSERT_TRUE(floor.agent->SetDestination({4, 0, 0}));
    floor.engine.RunFrames(30);  // half a second at 2 m/s
    ExpectNear(floor.Position(), {0, 0, 0});
    ExpectNear(floor.agent->nextPosition(), {1, 0, 0}, 0.05f);
    EXPECT_NEAR(floor.agent->remainingDistance(), 3, 0.05f);

    // Root motion puts the object at the agent's next position each frame.
    for (int i = 0; i < 30; ++i) {
        floor.engine.Step();
        floor.avatar->transform()->SetPosition(floor.agent->nextPosition());
    }
    ExpectNear(floor.Position(), {2, 0, 0}, 0.05f);

    // Setting nextPosition moves the agent, not the object.
    floor.agent->SetNextPosition({2, 0, 2});
    ExpectNear(floor.Position(), {2, 0, 0}, 0.05f);
    floor.engine.Step();
    EXPECT_GT(floor.agent->nextPosition().z, 1.9f);

    // Turned back on, the object joins the agent.
    floor.agent->SetUpdatePosition(true);
    ExpectNear(floor.Position(), floor.agent->nextPosition());
}

TEST(NavMeshAgent, TheBaseOffsetLiftsTheObjectAboveTheMesh) {
    Floor floor;
    struct Case {
        const char* name;
        float offset;
        float objectHeight;
    };
    const Case cases[] = {
        {"heels of 5 cm on a male avatar", 0.11f, 0.11f},
        {"bare feet", 0.02f, 0.02f},
        {"back to none", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        floor.agent->SetBaseOffset(c.offset);
        EXPECT_NEAR(floor.Position().y, c.objectHeight, 1e-5f);
        EXPECT_NEAR(floor.agent->nextPosition().y, c.objectHeight, 1e-5f);
    }
    floor.agent->SetBaseOffset(0.11f);
    ASSERT_TRUE(floor.agent->SetDestination({0, 0, 3}));
    floor.engine.RunFor(2);
    ExpectNear(floor.Position(), {0, 0.11f, 3}, 1e-3f);
    EXPECT_FALSE(floor.agent->hasPath()) << "arrived: the offset is not counted as distance still to go";

    GameObject* made = TemplateReader::Instantiate(R"({"name": "Skeleton", "components": [
        {"type": "NavMeshAgent", "baseOffset": 0.06, "updatePosition": false, "updateRotation": false, "enabled": false}]})");
    ASSERT_NE(made, nullptr);
    auto* read = made->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(read->baseOffset(), 0.06f);
    EXPECT_FALSE(read->updatePosition());
    EXPECT_FALSE(read->updateRotation());
    EXPECT_FALSE(read->enabled());
}

TEST(NavMeshAgent, ADisabledAgentKeepsStillAndStartsAgainFromItsObject) {
    Floor floor;
    ASSERT_TRUE(floor.agent->SetDestination({4, 0, 0}));
    floor.engine.RunFrames(30);
    const Vector3 stoppedAt = floor.Position();
    floor.agent->SetEnabled(false);
    floor.engine.RunFrames(60);
    ExpectNear(floor.Position(), stoppedAt);
    EXPECT_FALSE(floor.agent->hasPath());

    Console::Clear();
    EXPECT_FALSE(floor.agent->SetDestination({-4, 0, 0}));
    ASSERT_EQ(Console::Lines().size(), 1u);
    EXPECT_EQ(Console::Lines()[0].text, "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
    floor.engine.RunFrames(30);
    ExpectNear(floor.Position(), stoppedAt);
    EXPECT_FALSE(floor.agent->Warp({-3, 0, 0}));
    floor.agent->SetNextPosition({-3, 0, 0});
    ExpectNear(floor.Position(), stoppedAt);

    // Meanwhile the character controller walks the object elsewhere; the agent starts there.
    floor.agent->SetUpdatePosition(false);
    floor.avatar->transform()->SetPosition({0, 0, 4});
    ExpectNear(floor.agent->nextPosition(), {0, 0, 4});  // disabled: where its object is
    floor.agent->SetEnabled(true);
    ExpectNear(floor.agent->nextPosition(), {0, 0, 4});
    ASSERT_TRUE(floor.agent->SetDestination({0, 0, 2}));
    EXPECT_NEAR(floor.agent->remainingDistance(), 2, 1e-4f);
}
