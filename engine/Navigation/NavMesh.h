// The walkable navigation mesh: convex polygons that the scene's surfaces author, joined where
// two polygons share an edge. Queries snap points onto it and find straight paths across it.
//
//   NavMeshHit hit;
//   if (NavMesh::SamplePosition(tapped, hit, 1.0f)) agent->SetDestination(hit.position);
//   NavMeshPath path;
//   NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);   // path.corners: the turns
#pragma once

#include "engine/Objects/Vector.h"

#include <cstdint>
#include <vector>

namespace TesselEngine {

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    bool hit = false;
};

enum class NavMeshPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshPath {
    std::vector<Vector3> corners;  // start, each turn, end
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

class NavMesh final {
public:
    static constexpr int AllAreas = ~0;

    // The nearest point of the mesh within maxDistance of sourcePosition (3D distance).
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    // The shortest polygon corridor from the polygon under source to the one under target,
    // pulled straight. Both ends snap to the mesh first (within 2 units); false when either
    // is off the mesh or no corridor joins them.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
};

} // namespace TesselEngine
