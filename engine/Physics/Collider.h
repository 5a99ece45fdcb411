// The base of the shapes that ray casts hit. A collider takes part in the physics world while it
// is enabled on an active object; its shape follows its object's transform (position, rotation
// and scale) at the moment of the query, so nothing has to be synchronised after a move.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Rendering/Ray.h"

namespace TesselEngine {

class Collider : public Behaviour {
public:
    // The nearest entry of the ray into this shape within maxDistance, or false. A ray that
    // starts inside the shape does not hit it (the shape is seen from outside only).
    [[nodiscard]] virtual bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other) {}

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace TesselEngine
