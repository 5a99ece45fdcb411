/*
 * Answers mesh queries by passing them to the current NavMeshWorld: a sample is one nearest-point
 * lookup, while a path takes two end lookups, a polygon search and a straightening pass over its
 * result. The area mask is not read.
 */
#include "engine/Navigation/NavMesh.h"

#include "engine/Navigation/NavMeshWorld.h"

namespace TesselEngine {

namespace {

constexpr float EndSnapDistance = 2.0f;

} // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int) {
    hit = {};
    const auto nearest = NavMeshWorld::Current().Nearest(sourcePosition, maxDistance);
    if (!nearest) return false;
    hit.position = nearest->second;
    hit.distance = Vector3::Distance(sourcePosition, hit.position);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int, NavMeshPath& path) {
    // Cleared first, so each failing return leaves no corners and PathInvalid, even in a reused
    // path.
    path.ClearCorners();
    auto& world = NavMeshWorld::Current();
    const auto start = world.Nearest(sourcePosition, EndSnapDistance);
    const auto end = world.Nearest(targetPosition, EndSnapDistance);
    if (!start || !end) return false;
    const auto corridor = world.Corridor(start->first, end->first, start->second, end->second);
    if (corridor.empty()) return false;
    path.corners = world.StraightPath(corridor, start->second, end->second);
    path.status = NavMeshPathStatus::PathComplete;
    return true;
}

} // namespace TesselEngine
