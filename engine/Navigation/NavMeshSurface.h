// A piece of walkable ground authored in a scene template: convex polygons in the object's
// local space, part of the navigation mesh while the surface is enabled.
//
//   {"type": "NavMeshSurface", "polygons": [[[-4, 0, -4], [4, 0, -4], [4, 0, 4], [-4, 0, 4]]]}
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

#include <vector>

namespace TesselEngine {

class NavMeshSurface final : public Behaviour {
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other) : Behaviour(other), _polygons(other._polygons) {}
    ~NavMeshSurface() override;

    [[nodiscard]] const std::vector<std::vector<Vector3>>& polygons() const { return _polygons; }
    // Takes effect at once when enabled; throws std::invalid_argument for a polygon the mesh
    // cannot hold (fewer than three points, not convex).
    void SetPolygons(std::vector<std::vector<Vector3>> polygons);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Publish();

    std::vector<std::vector<Vector3>> _polygons;
    bool _published = false;
};

} // namespace TesselEngine
