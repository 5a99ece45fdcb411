// The colliders of one engine (a service), in the order they were enabled, the 3D gravity, and
// the physics step: once per fixed step, after the behaviours' FixedUpdate, the trigger pass
// (TriggerHandler.h) finds the pairs of a trigger collider and a character controller that
// overlap and reports the ones that ended and began since the step before.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"

#include <vector>

namespace TesselEngine {

class Collider;
class Engine;

class PhysicsWorld final {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] static PhysicsWorld& Current();
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The live colliders (dead handles dropped on the way).
    [[nodiscard]] std::vector<Collider*> Colliders();
    // The live colliders a character controller may stand on: all but the controllers, so that
    // a room full of walking characters does not search every other character at each move.
    [[nodiscard]] std::vector<Collider*> Floors();

    [[nodiscard]] Vector3 gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity) { _gravity = gravity; }

    // One trigger pass (the engine runs it each fixed step; benchmarks call it directly).
    void Simulate();
    // How many trigger pairs touch now.
    [[nodiscard]] size_t TouchingPairs() const { return _touching.size(); }

private:
    struct Pair {
        Ref<Collider> first;   // the one enabled earlier
        Ref<Collider> second;
        const Collider* firstKey;
        const Collider* secondKey;
    };

    Engine& _engine;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Collider>> _floors;  // _colliders without the character controllers
    std::vector<Pair> _touching;  // in collider order at the step that found them
    Vector3 _gravity{0, -9.81f, 0};
    EventToken _token;
};

} // namespace TesselEngine
