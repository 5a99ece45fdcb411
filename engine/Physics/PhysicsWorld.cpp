#include "engine/Physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/Physics/Collider.h"

#include <algorithm>

namespace TesselEngine {

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
    Remove(collider);
    _colliders.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(_colliders, [&](const Ref<Collider>& c) { return !c || c.Get() == &collider; });
}

std::vector<Collider*> PhysicsWorld::Colliders() {
    std::erase_if(_colliders, [](const Ref<Collider>& c) { return !c; });
    std::vector<Collider*> live;
    live.reserve(_colliders.size());
    for (const auto& c : _colliders) live.push_back(c.Get());
    return live;
}

} // namespace TesselEngine
