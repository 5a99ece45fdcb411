// The colliders of one engine (a service), in the order they were enabled.
#pragma once

#include "engine/Objects/Object.h"

#include <vector>

namespace TesselEngine {

class Collider;

class PhysicsWorld final {
public:
    [[nodiscard]] static PhysicsWorld& Current();
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The live colliders (dead handles dropped on the way).
    [[nodiscard]] std::vector<Collider*> Colliders();

private:
    std::vector<Ref<Collider>> _colliders;
};

} // namespace TesselEngine
