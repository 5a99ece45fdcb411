// The navigation mesh of a U-shaped walk authored in a template (two columns joined by a strip
// along the bottom, around a hole) plus an island: where points snap to, which paths exist and
// where they turn, and how agents walk them frame by frame.
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace TesselEngine;
using TesselEngine::Testing::ExpectNear;

namespace {

// x 0..1 and 3..4 are columns (z 0..3), z 0..1 joins them; the hole is x 1..3, z 1..3.
// The island (10..11, 10..11) touches nothing.
constexpr const char* Ground = R"({"name": "Ground", "components": [{"type": "NavMeshSurface", "polygons": [
    [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]],
    [[0, 0, 1], [1, 0, 1], [1, 0, 3], [0, 0, 3]],
    [[1, 0, 0], [3, 0, 0], [3, 0, 1], [1, 0, 1]],
    [[3, 0, 0], [4, 0, 0], [4, 0, 1], [3, 0, 1]],
    [[3, 0, 3], [4, 0, 3], [4, 0, 1], [3, 0, 1]],
    [[10, 0, 10], [11, 0, 10], [11, 0, 11], [10, 0, 11]]]}]})";

// Members are initialised in declaration order, so the engine exists before the template creates
// its object. Keep engine first.
struct Stage {
    Engine engine;
    GameObject* ground = TemplateReader::Instantiate(Ground);
};

TEST(NavMesh, SamplesTheNearestPointWithinTheDistance) {
    struct Case {
        const char* name;
        Vector3 source;
        float maxDistance;
        std::optional<Vector3> expected;
    };
    // Distances decide each case. (2, 0, 1.4) lies 0.4 from the strip's edge at z 1, inside the
    // 0.5 allowed, while (2, 0, 2) is 1 away from every side of the hole. (-1, 0, -1) is about
    // 1.41 from the corner at the origin, inside 2.
    const Case cases[] = {
        {"on the mesh", {0.5f, 0, 2.5f}, 0.1f, Vector3{0.5f, 0, 2.5f}},
        {"above it", {0.5f, 1, 2.5f}, 2, Vector3{0.5f, 0, 2.5f}},
        {"above it, too far", {0.5f, 1, 2.5f}, 0.5f, std::nullopt},
        {"in the hole, beside the bottom strip", {2, 0, 1.4f}, 0.5f, Vector3{2, 0, 1}},
        {"in the middle of the hole", {2, 0, 2}, 0.5f, std::nullopt},
        {"beyond a corner", {-1, 0, -1}, 2, Vector3{0, 0, 0}},
        {"far away", {20, 0, 20}, 5, std::nullopt},
    };
    Stage stage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        const bool found = NavMesh::SamplePosition(c.source, hit, c.maxDistance);
        ASSERT_EQ(found, c.expected.has_value());
        EXPECT_EQ(hit.hit, found);
        // Position and distance are checked only after a hit; a miss promises nothing about them
        // here.
        if (!found) continue;
        ExpectNear(hit.position, *c.expected);
        // The distance counts height as well: the point 1 above the mesh reports 1, not 0.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, *c.expected), 1e-4f);
    }
}

TEST(NavMesh, PathsTurnOnlyAtTheCornersOfTheWay) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        std::vector<Vector3> corners;  // empty: no path
    };
    // Corners are the two ends plus the points where the way bends. The bottom run crosses three
    // polygons but has two corners, since a shared edge passed in a straight line adds none.
    // Around the hole the bends are its lower corners, (1, 0, 1) and (3, 0, 1). Ends off the mesh
    // are replaced by their snapped points: (4.5, 0, 2.5) becomes (4, 0, 2.5).
    const Case cases[] = {
        {"inside one polygon", {0.2f, 0, 0.2f}, {0.8f, 0, 0.8f}, {{0.2f, 0, 0.2f}, {0.8f, 0, 0.8f}}},
        {"straight along the bottom", {0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, {{0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}}},
        {"around the hole", {0.5f, 0, 2.5f}, {3.5f, 0, 2.5f}, {{0.5f, 0, 2.5f}, {1, 0, 1}, {3, 0, 1}, {3.5f, 0, 2.5f}}},
        {"back the other way", {3.5f, 0, 2.5f}, {0.5f, 0, 2.5f}, {{3.5f, 0, 2.5f}, {3, 0, 1}, {1, 0, 1}, {0.5f, 0, 2.5f}}},
        {"one corner", {0.5f, 0, 2.5f}, {2.5f, 0, 0.5f}, {{0.5f, 0, 2.5f}, {1, 0, 1}, {2.5f, 0, 0.5f}}},
        {"ends snapped onto the mesh", {0.5f, 1, 2.5f}, {4.5f, 0, 2.5f}, {{0.5f, 0, 2.5f}, {1, 0, 1}, {3, 0, 1}, {4, 0, 2.5f}}},
        {"to the island", {0.5f, 0, 0.5f}, {10.5f, 0, 10.5f}, {}},
        {"from off the mesh", {20, 0, 20}, {0.5f, 0, 0.5f}, {}},
    };
    Stage stage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        const bool found = NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path);
        ASSERT_EQ(found, !c.corners.empty());
        EXPECT_EQ(path.status, found ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathInvalid);
        // The sizes must agree before the loop indexes both lists. For a refused path this also
        // requires that no corners are left in the result.
        ASSERT_EQ(path.corners.size(), c.corners.size());
        for (size_t i = 0; i < c.corners.size(); ++i) ExpectNear(path.corners[i], c.corners[i]);
    }
}

TEST(NavMesh, FollowsItsSurfacesAsTheyComeAndGo) {
    Stage stage;
    NavMeshPath path;
    stage.ground->SetActive(false);
    EXPECT_FALSE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, NavMesh::AllAreas, path));
    stage.ground->SetActive(true);
    EXPECT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {3.5f, 0, 0.5f}, NavMesh::AllAreas, path));
    // A surface moved with its object carries its polygons along.
    stage.ground->transform()->SetPosition({100, 0, 0});
    // Switching the object off and on after the move makes the surface leave the mesh and join it
    // again, now at its new position.
    stage.ground->SetActive(false);
    stage.ground->SetActive(true);
    NavMeshHit hit;
    // (100.5, 0, 0.5) is the old point (0.5, 0, 0.5) shifted by 100. The tiny search distance
    // means that only a polygon really lying there can answer.
    EXPECT_TRUE(NavMesh::SamplePosition({100.5f, 0, 0.5f}, hit, 0.01f));
    Object::DestroyImmediate(stage.ground);
    EXPECT_FALSE(NavMesh::SamplePosition({100.5f, 0, 0.5f}, hit, 1));
}

TEST(NavMesh, TemplatesWithPolygonsItCannotHoldAreRefused) {
    struct Case {
        const char* name;
        const char* polygons;
    };
    // Each entry breaks one rule. In the non-convex one the point (1, 0, 0.5) dents the outline
    // inwards; in the flat one the points differ only in height, so seen from above they fall on
    // one spot and enclose no area.
    const Case cases[] = {
        {"two points", R"([[[0, 0, 0], [1, 0, 0]]])"},
        {"not convex", R"([[[0, 0, 0], [2, 0, 0], [1, 0, 0.5], [2, 0, 2], [0, 0, 2]]])"},
        {"flat seen from above", R"([[[0, 0, 0], [0, 1, 0], [0, 2, 0]]])"},
        {"a point of two numbers", R"([[[0, 0], [1, 0, 0], [1, 0, 1]]])"},
        {"not a list", R"("square")"},
    };
    Engine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The polygons text is spliced in as raw JSON, so a case can supply a value of the wrong
        // type, such as a string in place of the list.
        const std::string json = std::string(R"({"name": "Bad", "components": [{"type": "NavMeshSurface", "polygons": )") + c.polygons + "}]}";
        EXPECT_THROW((void)TemplateReader::Instantiate(json), TemplateException);
    }
    // Clockwise polygons are as good as counter-clockwise ones.
    (void)TemplateReader::Instantiate(R"({"name": "Cw", "components": [{"type": "NavMeshSurface", "polygons": [
        [[0, 0, 0], [0, 0, 1], [1, 0, 1], [1, 0, 0]], [[1, 0, 0], [1, 0, 1], [2, 0, 1], [2, 0, 0]]]}]})");
    NavMeshPath path;
    // The path crosses from the first polygon into the second, so this also shows that two
    // clockwise polygons are joined along their common edge at x 1.
    EXPECT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, NavMesh::AllAreas, path));
}

// Needs a live engine, so tests create it after their Stage. The object is initialised before the
// agent because the agent is added to it. At speed 1 a distance in units is also a time in
// seconds, and an acceleration of 8 reaches that speed in 1/8 of a second.
struct Walker {
    GameObject* object = GameObject::Create("Walker");
    NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
    explicit Walker(Vector3 at) {
        object->transform()->SetPosition(at);
        agent->SetSpeed(1);
        agent->SetAcceleration(8);
    }
};

TEST(NavMeshAgent, WalksTheStraightSegmentsToItsDestinationAndStops) {
    Stage stage;
    Walker walker({0.5f, 0, 2.5f});
    ASSERT_TRUE(walker.agent->SetDestination({3.5f, 0, 2.5f}));
    EXPECT_TRUE(walker.agent->hasPath());
    ExpectNear(walker.agent->steeringTarget(), {1, 0, 1});
    // Two equal slanted legs of about 1.581 each, plus the 2 units between the hole's lower
    // corners: about 5.162.
    const float length = 2 * Vector3::Distance({0.5f, 0, 2.5f}, {1, 0, 1}) + 2;
    EXPECT_NEAR(walker.agent->remainingDistance(), length, 1e-3f);

    float lastRemaining = walker.agent->remainingDistance();
    float topSpeed = 0;
    bool turnedAtSecondCorner = false;
    int frames = 0;
    // The limit of 1200 frames, 20 seconds of game time, ends the loop if the agent never arrives;
    // the hasPath check after the loop then fails.
    for (; frames < 1200 && walker.agent->hasPath(); ++frames) {
        stage.engine.Step(1.0 / 60);
        const Vector3 at = walker.object->transform()->position();
        NavMeshHit hit;
        // Sampling with almost no search distance on each frame proves that the agent doesn't cut
        // across the hole between corners.
        ASSERT_TRUE(NavMesh::SamplePosition(at, hit, 1e-3f)) << "left the mesh at frame " << frames;
        // On the frame of arrival the path is gone, so the distance and steering target no longer
        // describe a walk and are not compared.
        if (!walker.agent->hasPath()) break;
        EXPECT_LE(walker.agent->remainingDistance(), lastRemaining + 1e-5f);
        lastRemaining = walker.agent->remainingDistance();
        topSpeed = std::max(topSpeed, walker.agent->velocity().magnitude());
        // Remembers that the agent steered for the second corner at some point, which happens only
        // once the first is behind it.
        if (Vector3::Distance(walker.agent->steeringTarget(), {3, 0, 1}) < 1e-3f) turnedAtSecondCorner = true;
    }
    EXPECT_FALSE(walker.agent->hasPath());
    EXPECT_TRUE(turnedAtSecondCorner);
    ExpectNear(walker.object->transform()->position(), {3.5f, 0, 2.5f});
    EXPECT_EQ(walker.agent->velocity(), (Vector3{}));
    EXPECT_EQ(walker.agent->remainingDistance(), 0);
    EXPECT_NEAR(topSpeed, 1, 1e-4f);
    // At 1 unit per second, plus the time to speed up and brake.
    EXPECT_GT(frames, static_cast<int>(length * 60));
    // With a length of about 5.162 the bounds are 309 and 339 frames, so the walk may take from
    // 310 to 338. The extra half second covers speeding up and braking.
    EXPECT_LT(frames, static_cast<int>((length + 0.5f) * 60));
    // Turned toward where it went last: from (3, 1) up to (3.5, 2.5).
    const Vector3 last = Vector3{0.5f, 0, 1.5f} / Vector3{0.5f, 0, 1.5f}.magnitude();
    // The last leg is (0.5, 0, 1.5), about 1.581 long, so the expected direction is roughly
    // (0.316, 0, 0.949).
    ExpectNear(walker.object->transform()->forward(), last, 0.02f);
}

TEST(NavMeshAgent, AStoppedAgentBrakesAndWalksOnWhenResumed) {
    Stage stage;
    Walker walker({0.5f, 0, 0.5f});
    // With rotation updates off, walking along x must leave the object's rotation at identity,
    // which is checked after the stop.
    walker.agent->SetUpdateRotation(false);
    ASSERT_TRUE(walker.agent->SetDestination({3.5f, 0, 0.5f}));
    stage.engine.RunFor(1);
    EXPECT_NEAR(walker.agent->velocity().magnitude(), 1, 1e-4f);
    walker.agent->SetIsStopped(true);
    // Braking from speed 1 at 8 per second takes about 1/8 of a second, so after half a second the
    // velocity must be exactly zero.
    stage.engine.RunFor(0.5);
    const Vector3 stoppedAt = walker.object->transform()->position();
    EXPECT_EQ(walker.agent->velocity(), (Vector3{}));
    stage.engine.RunFor(1);
    EXPECT_EQ(walker.object->transform()->position(), stoppedAt);
    // Stopping keeps the path. That is why clearing the flag below is enough to walk on, without a
    // new SetDestination.
    EXPECT_TRUE(walker.agent->hasPath());
    EXPECT_EQ(walker.object->transform()->rotation(), Quaternion::identity());

    walker.agent->SetIsStopped(false);
    stage.engine.RunFor(4);
    EXPECT_FALSE(walker.agent->hasPath());
    ExpectNear(walker.object->transform()->position(), {3.5f, 0, 0.5f});
}

TEST(NavMeshAgent, ADestinationOffTheMeshOrUnreachableGivesNoPath) {
    Stage stage;
    Walker walker({0.5f, 0, 0.5f});
    // The island is on the mesh but joined to nothing, while (50, 0, 50) in the next attempt is
    // far from any polygon. Both refusals must leave the agent without a path and standing where
    // it was.
    EXPECT_FALSE(walker.agent->SetDestination({10.5f, 0, 10.5f}));
    EXPECT_FALSE(walker.agent->hasPath());
    EXPECT_FALSE(walker.agent->SetDestination({50, 0, 50}));
    stage.engine.RunFor(1);
    ExpectNear(walker.object->transform()->position(), {0.5f, 0, 0.5f});
    EXPECT_TRUE(walker.agent->isOnNavMesh());
    EXPECT_TRUE(walker.agent->Warp({10.5f, 3, 10.5f}) == false);  // more than its height away
    // Warp needs no connecting path, so it reaches the island that SetDestination refused. From 1
    // above the mesh it lands on it at height 0.
    EXPECT_TRUE(walker.agent->Warp({10.5f, 1, 10.5f}));
    ExpectNear(walker.object->transform()->position(), {10.5f, 0, 10.5f});
}

} // namespace
