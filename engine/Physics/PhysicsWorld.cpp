#include "engine/Physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/TriggerHandler.h"

#include <algorithm>

namespace TesselEngine {

namespace {

// A trigger needs a mover on the other side: areas and walls never report each other.
bool Candidates(const Collider& a, const Collider& b) {
    if (a.gameObject() == b.gameObject()) return false;
    const bool aMoves = dynamic_cast<const CharacterController*>(&a) != nullptr;
    const bool bMoves = dynamic_cast<const CharacterController*>(&b) != nullptr;
    const bool aTrigger = a.isTrigger() && !aMoves;
    const bool bTrigger = b.isTrigger() && !bMoves;
    return (aTrigger && bMoves) || (bTrigger && aMoves) ;
}

void Tell(Collider& to, Collider& other, bool enter) {
    GameObject* object = to.gameObject();
    if (object == nullptr) return;
    Ref<Collider> otherAlive(&other);
    for (ITriggerHandler* handler : object->GetComponents<ITriggerHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component == nullptr || !component->IsAlive() || !otherAlive) continue;
        if (enter) {
            handler->OnTriggerEnter(other);
        } else {
            handler->OnTriggerExit(other);
        }
    }
}

void TellBoth(const Ref<Collider>& first, const Ref<Collider>& second, bool enter) {
    if (!first || !second) return;
    Tell(*first.Get(), *second.Get(), enter);
    if (!first || !second) return;
    Tell(*second.Get(), *first.Get(), enter);
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::FixedUpdate).Subscribe([this] { Simulate(); });
}

PhysicsWorld::~PhysicsWorld() { _engine.Builtin(BuiltinSystem::FixedUpdate).Unsubscribe(_token); }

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

void PhysicsWorld::Simulate() {
    const std::vector<Collider*> colliders = Colliders();
    std::vector<Pair> now;
    std::vector<ColliderShape> shapes;
    std::vector<bool> live;
    shapes.reserve(colliders.size());
    live.reserve(colliders.size());
    for (Collider* c : colliders) {
        const bool on = c->isActiveAndEnabled();
        live.push_back(on);
        shapes.push_back(on ? c->WorldShape() : ColliderShape{});
    }
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!live[i]) continue;
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            if (!live[j] || !Candidates(*colliders[i], *colliders[j])) continue;
            if (!Overlaps(shapes[i], shapes[j])) continue;
            now.push_back({Ref<Collider>(colliders[i]), Ref<Collider>(colliders[j]), colliders[i], colliders[j]});
        }
    }
    const auto contains = [](const std::vector<Pair>& pairs, const Pair& p) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& q) { return q.firstKey == p.firstKey && q.secondKey == p.secondKey; });
    };
    // A pair whose collider died ends silently; an address reused by a new collider must not
    // count as the old pair going on.
    std::vector<Pair> ended;
    std::vector<Pair> begun;
    for (const Pair& p : _touching) {
        if (!p.first || !p.second || !contains(now, p)) ended.push_back(p);
    }
    for (const Pair& p : now) {
        const bool known = std::any_of(_touching.begin(), _touching.end(), [&](const Pair& q) {
            return q.firstKey == p.firstKey && q.secondKey == p.secondKey && q.first && q.second;
        });
        if (!known) begun.push_back(p);
    }
    _touching = now;
    for (const Pair& p : ended) TellBoth(p.first, p.second, false);
    for (const Pair& p : begun) TellBoth(p.first, p.second, true);
}

} // namespace TesselEngine
