/*
 * Keeps checked polygons in local space and hands a world-space copy to NavMeshWorld, keyed by
 * this, on enabling or when the polygons change while enabled. Moving the object alone does not
 * republish.
 */
#include "engine/Navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/Navigation/NavMeshWorld.h"
#include "engine/Objects/Transform.h"

namespace TesselEngine {

NavMeshSurface::~NavMeshSurface() {
    if (_published && Engine::Exists()) NavMeshWorld::Current().Remove(this);
}

void NavMeshSurface::SetPolygons(std::vector<std::vector<Vector3>> polygons) {
    // Checked throws before the assignment, so a refused set leaves the old polygons in place.
    _polygons = NavMeshWorld::Checked(std::move(polygons));
    if (isActiveAndEnabled()) Publish();
}

void NavMeshSurface::OnEnable() { Publish(); }

void NavMeshSurface::OnDisable() {
    NavMeshWorld::Current().Remove(this);
    _published = false;
}

void NavMeshSurface::Publish() {
    std::vector<std::vector<Vector3>> world;
    for (const auto& polygon : _polygons) {
        auto& out = world.emplace_back();
        for (const auto& point : polygon) out.push_back(transform()->TransformPoint(point));
    }
    NavMeshWorld::Current().Set(this, world);
    _published = true;
}

} // namespace TesselEngine
