// The walkable point search beside a member at its worst: a target just off the room's floor, so
// that no side of it finds the mesh and all 180 tries run (179 turns). Ours: ActionManager's
// search, turning the target's rotation each try. The rival: the same 180 candidates, computed
// once beforehand, sampled against the same mesh in a plain loop (the floor of what the search
// can cost: the mesh samples alone).
#include "ball/world/actions/ActionManager.h"
#include "engine/Engine.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Modules::MaskedBall::ActionManager;
using namespace TesselEngine;

constexpr float Radius = 0.6f;
const Vector3 TargetAt{21, 0, 0};  // 1 m beyond the floor's edge at x = 20

// The room's floor in 2 m squares: 400 polygons, as a furnished room's mesh is cut up.
void BuildFloor() {
    std::vector<std::vector<Vector3>> squares;
    for (int x = -20; x < 20; x += 2) {
        for (int z = -20; z < 20; z += 2) {
            const float fx = static_cast<float>(x);
            const float fz = static_cast<float>(z);
            squares.push_back({{fx, 0, fz}, {fx, 0, fz + 2}, {fx + 2, 0, fz + 2}, {fx + 2, 0, fz}});
        }
    }
    GameObject::Create("Floor")->AddComponent<NavMeshSurface>()->SetPolygons(squares);
}

void Quen(benchmark::State& state) {
    Engine engine;
    BuildFloor();
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition(TargetAt);
    Vector3 pos;
    bool turned = false;
    for (auto _ : state) {
        turned = ActionManager::GetTargetPos(*target->transform(), Radius, pos, ActionManager::Orientation::A);
        benchmark::DoNotOptimize(pos);
    }
    NavMeshHit hit;
    if (!turned || NavMesh::SamplePosition(pos, hit, 0.12f, 1)) state.SkipWithError("the search found the mesh");
    state.SetItemsProcessed(state.iterations());
}

void PlainSamples(benchmark::State& state) {
    Engine engine;
    BuildFloor();
    std::vector<Vector3> candidates;
    for (int i = 0; i < 180; ++i) {
        const float yaw = static_cast<float>(i) * ActionManager::TargetPosTurnDegrees * 3.14159265f / 180.0f;
        candidates.push_back(TargetAt + Vector3{-std::cos(yaw), 0, std::sin(yaw)} * Radius);
    }
    bool found = false;
    for (auto _ : state) {
        found = false;
        NavMeshHit hit;
        for (const auto& candidate : candidates) {
            if (NavMesh::SamplePosition(candidate, hit, 0.12f, 1)) {
                found = true;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    if (found) state.SkipWithError("a candidate found the mesh");
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    benchmark::RegisterBenchmark("TargetPos/179Turns/Quen", Quen);
    benchmark::RegisterBenchmark("TargetPos/179Turns/PlainSamples", PlainSamples);
    return true;
}();

} // namespace
