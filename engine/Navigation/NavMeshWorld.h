// The polygons of one engine's navigation mesh (a service): what the enabled surfaces put in,
// with the graph of shared edges rebuilt on the first query after a change.
#pragma once

#include "engine/Navigation/NavMesh.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace TesselEngine {

class NavMeshWorld final {
public:
    struct Polygon {
        std::vector<Vector3> vertices;  // convex, counter-clockwise seen from above (+y)
        Vector3 normal;
        Vector3 center;
        std::vector<int> neighbours;    // per edge i (vertices i, i+1): the polygon across it, -1 for none
    };

    [[nodiscard]] static NavMeshWorld& Current();

    // The owner's polygons (world space), replacing what it added before. Throws
    // std::invalid_argument for a polygon of fewer than three points or one that is not convex
    // seen from above.
    void Set(const void* owner, const std::vector<std::vector<Vector3>>& polygons);
    // The polygons as the mesh holds them (counter-clockwise), or that std::invalid_argument.
    [[nodiscard]] static std::vector<std::vector<Vector3>> Checked(std::vector<std::vector<Vector3>> polygons);
    void Remove(const void* owner);

    [[nodiscard]] const std::vector<Polygon>& Polygons();
    // The polygon nearest to point within maxDistance and the nearest point on it.
    [[nodiscard]] std::optional<std::pair<int, Vector3>> Nearest(Vector3 point, float maxDistance);
    // The height of the highest polygon straight below (or at) point, seen from above: where a
    // character standing there rests on the walkable mesh.
    [[nodiscard]] std::optional<float> SurfaceBelow(Vector3 point);
    // Polygon indices from first to last along the cheapest corridor (A* over polygon centres
    // and the end points); empty when none joins them.
    [[nodiscard]] std::vector<int> Corridor(int first, int last, Vector3 from, Vector3 to);
    // The corridor pulled straight between from and to (the funnel over its shared edges).
    [[nodiscard]] std::vector<Vector3> StraightPath(const std::vector<int>& corridor, Vector3 from, Vector3 to);

private:
    void Rebuild();

    std::map<const void*, std::vector<std::vector<Vector3>>> _sources;
    std::vector<Polygon> _polygons;
    bool _dirty = false;
};

} // namespace TesselEngine
