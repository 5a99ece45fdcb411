// One physics step of a party room: 100 walking character controllers (avatar capsules) and 12
// trigger areas (seats, the dice area, the gate) on a floor, every avatar moved a little before
// each step so that areas are entered and left. Ours: the engine's trigger pass (live collider
// list, world shapes, candidate pairs, a bounding-sphere test before each exact overlap test,
// the touching-pair bookkeeping and the enter and exit calls on the behaviours). The rival: a
// plain loop over the same capsules and areas running the exact overlap test on every pair.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/ColliderShape.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/TriggerHandler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace TesselEngine;

constexpr int Avatars = 100;
constexpr int Areas = 12;

class Counter final : public Behaviour, public ITriggerHandler {
public:
    long enters = 0;
    long exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// Avatar i walks a circle of radius 3 around its own centre; the areas sit on a 4 x 3 grid.
Vector3 AvatarAt(int i, int step) {
    const float angle = static_cast<float>(i) * 0.7f + static_cast<float>(step) * 0.02f;
    const float cx = static_cast<float>(i % 10) * 2.0f - 9;
    const float cz = static_cast<float>(i / 10) * 2.0f - 9;
    return {cx + std::cos(angle) * 3, 0, cz + std::sin(angle) * 3};
}

Vector3 AreaAt(int a) { return {static_cast<float>(a % 4) * 5.0f - 7.5f, 0.5f, static_cast<float>(a / 4) * 6.0f - 6}; }

void Quen(benchmark::State& state) {
    Engine engine;
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int a = 0; a < Areas; ++a) {
        GameObject* area = GameObject::Create("Area");
        area->transform()->SetPosition(AreaAt(a));
        auto* box = area->AddComponent<BoxCollider>();
        box->SetSize({2, 1, 2});
        box->SetIsTrigger(true);
        area->AddComponent<Counter>();
    }
    std::vector<Transform*> avatars;
    std::vector<Counter*> counters;
    for (int i = 0; i < Avatars; ++i) {
        GameObject* avatar = GameObject::Create("Avatar");
        avatar->SetTag("Player");
        auto* cc = avatar->AddComponent<CharacterController>();
        cc->SetCenter({0, 0.9f, 0});
        cc->SetRadius(0.25f);
        cc->SetHeight(1.8f);
        counters.push_back(avatar->AddComponent<Counter>());
        avatars.push_back(avatar->transform());
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < Avatars; ++i) avatars[static_cast<size_t>(i)]->SetPosition(AvatarAt(i, step));
        world.Simulate();
        ++step;
    }
    long enters = 0;
    for (const Counter* c : counters) enters += c->enters;
    if (enters == 0) state.SkipWithError("no avatar ever entered an area");
    state.counters["enters"] = static_cast<double>(enters);
    state.SetItemsProcessed(state.iterations());
}

void PlainOverlapLoop(benchmark::State& state) {
    std::vector<ColliderShape> areas;
    for (int a = 0; a < Areas; ++a) {
        ColliderShape box;
        box.kind = ColliderShape::Kind::Box;
        box.center = AreaAt(a);
        box.halfExtents = {1, 0.5f, 1};
        areas.push_back(box);
    }
    std::vector<ColliderShape> capsules(Avatars);
    std::vector<char> inside(static_cast<size_t>(Avatars * Areas));
    long enters = 0;
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < Avatars; ++i) {
            const Vector3 p = AvatarAt(i, step);
            capsules[static_cast<size_t>(i)] = ColliderShape::Capsule({p.x, p.y + 0.25f, p.z}, {p.x, p.y + 1.55f, p.z}, 0.25f);
        }
        for (int i = 0; i < Avatars; ++i) {
            for (int a = 0; a < Areas; ++a) {
                const char now = Overlaps(capsules[static_cast<size_t>(i)], areas[static_cast<size_t>(a)]) ? 1 : 0;
                char& was = inside[static_cast<size_t>(i * Areas + a)];
                enters += now > was ? 1 : 0;
                was = now;
            }
        }
        ++step;
    }
    benchmark::DoNotOptimize(enters);
    if (enters == 0) state.SkipWithError("no avatar ever entered an area");
    state.counters["enters"] = static_cast<double>(enters);
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    benchmark::RegisterBenchmark("PhysicsStep/100Avatars12Areas/Quen", Quen);
    benchmark::RegisterBenchmark("PhysicsStep/100Avatars12Areas/PlainOverlapLoop", PlainOverlapLoop);
    return true;
}();

} // namespace
