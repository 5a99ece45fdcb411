/*
 * Holds the colliders as handles and, once per fixed step, turns overlaps into enter and exit
 * calls by comparing this step's pairs with those kept from the last. Simulate gathers shapes,
 * then pairs, then the differences, and calls handlers only at the end, from local lists, because
 * a handler may destroy, add or remove colliders. List order matters throughout: it fixes the
 * order inside a pair and the order of the calls.
 */
#include "engine/Physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/TriggerHandler.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace TesselEngine {

namespace {

// A pair's identity: the two colliders in collider order.
struct PairKey {
    // The addresses are only compared and hashed, so a key may outlive its collider. Order counts:
    // if two colliders swap places in the list between steps, their pair ends and begins anew.
    const Collider* first;
    const Collider* second;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};

struct PairKeyHash {
    size_t operator()(const PairKey& k) const noexcept {
        return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
    }
};

void Tell(Collider& to, Collider& other, bool enter) {
    GameObject* object = to.gameObject();
    if (object == nullptr) return;
    // Handles, not pointers: a callback may destroy components of either object at once.
    std::vector<Ref<Component>> receivers;
    // Receivers are gathered before the first call, so components that a handler adds do not hear
    // this contact.
    for (Component* component : object->GetComponents<Component>()) {
        if (component->IsAlive() && dynamic_cast<ITriggerHandler*>(component) != nullptr) receivers.emplace_back(component);
    }
    Ref<Collider> otherAlive(&other);
    for (const auto& receiver : receivers) {
        auto* handler = dynamic_cast<ITriggerHandler*>(receiver.Get());
        // Both are tested before each call, since an earlier handler in this loop may have
        // destroyed the other collider; the remaining receivers then hear nothing.
        if (handler == nullptr || !otherAlive) continue;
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
    // The first side's handlers may have destroyed either collider, so both handles are tested
    // again before the second side is told.
    if (!first || !second) return;
    Tell(*second.Get(), *first.Get(), enter);
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::FixedUpdate).Subscribe([this] { Simulate(); });
}

// The subscribed lambda holds this, so the subscription must not outlive the world.
PhysicsWorld::~PhysicsWorld() { _engine.Builtin(BuiltinSystem::FixedUpdate).Unsubscribe(_token); }

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
    // Removing first keeps a collider from being listed twice and moves one that is added again to
    // the end of the order.
    Remove(collider);
    _colliders.emplace_back(&collider);
    if (dynamic_cast<const CharacterController*>(&collider) == nullptr) _floors.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(_colliders, [&](const Ref<Collider>& c) { return !c || c.Get() == &collider; });
    std::erase_if(_floors, [&](const Ref<Collider>& c) { return !c || c.Get() == &collider; });
}

std::vector<Collider*> PhysicsWorld::Floors() {
    // Dead handles go first, so the returned list holds no null. The raw pointers are for
    // immediate use, as they do not keep a collider alive.
    std::erase_if(_floors, [](const Ref<Collider>& c) { return !c; });
    std::vector<Collider*> live;
    live.reserve(_floors.size());
    for (const auto& c : _floors) live.push_back(c.Get());
    return live;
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
    // A trigger needs a mover on the other side: areas and walls never report each other, and
    // a controller's own trigger flag means nothing.
    std::vector<size_t> movers;
    std::vector<size_t> triggers;
    // Both arrays run parallel to colliders. Entries of skipped colliders keep their defaults and
    // are not read, because their indices enter neither movers nor triggers.
    std::vector<ColliderShape> shapes(colliders.size());
    std::vector<float> reach(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i];
        if (!c->isActiveAndEnabled()) continue;
        const bool mover = dynamic_cast<const CharacterController*>(c) != nullptr;
        if (!mover && !c->isTrigger()) continue;
        (mover ? movers : triggers).push_back(i);
        shapes[i] = c->WorldShape();
        reach[i] = BoundingRadius(shapes[i]);
    }
    std::vector<std::pair<size_t, size_t>> found;  // indices, first < second
    for (const size_t m : movers) {
        for (const size_t t : triggers) {
            const Vector3 apart = shapes[m].center - shapes[t].center;
            const float bound = reach[m] + reach[t];
            // Squares are compared to spare a root. With reaches 1 and 2 and centres 3 apart, 9 >
            // 9 is false, so touching spheres still go on to the exact test.
            if (Vector3::Dot(apart, apart) > bound * bound) continue;
            if (colliders[m]->gameObject() == colliders[t]->gameObject() || !Overlaps(shapes[m], shapes[t])) continue;
            found.emplace_back(std::min(m, t), std::max(m, t));
        }
    }
    // The loops find pairs by mover; sorting brings back collider order. If mover 1 meets trigger
    // 2 and mover 3 meets trigger 0, (1,2), (0,3) becomes (0,3), (1,2).
    std::sort(found.begin(), found.end());
    std::vector<Pair> now;
    now.reserve(found.size());
    std::unordered_set<PairKey, PairKeyHash> nowKeys;
    for (const auto& [i, j] : found) {
        now.push_back({Ref<Collider>(colliders[i]), Ref<Collider>(colliders[j]), colliders[i], colliders[j]});
        nowKeys.insert({colliders[i], colliders[j]});
    }
    // A pair whose collider died ends silently; an address reused by a new collider must not
    // count as the old pair going on.
    std::vector<Pair> ended;
    std::unordered_set<PairKey, PairKeyHash> going;
    for (const Pair& p : _touching) {
        if (!p.first || !p.second || nowKeys.count({p.firstKey, p.secondKey}) == 0) {
            ended.push_back(p);
            continue;
        }
        going.insert({p.firstKey, p.secondKey});
    }
    std::vector<Pair> begun;
    for (const Pair& p : now) {
        if (going.count({p.firstKey, p.secondKey}) == 0) begun.push_back(p);
    }
    // Replaced before any handler runs, so TouchingPairs called from a handler already gives this
    // step's count.
    _touching = std::move(now);
    for (const Pair& p : ended) TellBoth(p.first, p.second, false);
    for (const Pair& p : begun) TellBoth(p.first, p.second, true);
}

} // namespace TesselEngine
