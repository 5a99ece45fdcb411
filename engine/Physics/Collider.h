// The base of the shapes that ray casts hit. A collider takes part in the physics world while it
// is enabled on an active object; its shape follows its object's transform (position, rotation
// and scale) at the moment of the query, so nothing has to be synchronised after a move.
// A trigger collider is an area: ray casts still hit it, and each physics step the character
// controllers that overlap it tell both objects' behaviours (TriggerHandler.h) when they enter
// and leave it.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Physics/ColliderShape.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Rendering/Ray.h"

namespace TesselEngine {

class Collider : public Behaviour {
public:
    // The nearest entry of the ray into this shape within maxDistance, or false. A ray that
    // starts inside the shape does not hit it (the shape is seen from outside only).
    [[nodiscard]] virtual bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const = 0;
    // The shape where the object stands now, for overlap tests.
    [[nodiscard]] virtual ColliderShape WorldShape() const = 0;

    [[nodiscard]] bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), _isTrigger(other._isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
};

} // namespace TesselEngine
