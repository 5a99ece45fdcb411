// Path queries across a farm-sized walkable area: a 24 x 24 field of unit squares with a wall
// of missing squares that leaves one gap, corner to far corner past the wall. Ours: the
// navigation mesh's query (corridor search over the polygon graph, then the straight pull).
// The rival: a plain 8-connected A* over a grid of the same area at 0.25-unit cells (the usual
// alternative for a game without a mesh), whose path is a cell chain, not straightened.
#include "engine/Engine.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <queue>
#include <vector>

namespace {

using namespace TesselEngine;

constexpr int Side = 24;
constexpr int WallX = 12;
constexpr int GapZ = 20;
constexpr int CellsPerUnit = 4;

bool Walkable(int x, int z) { return x != WallX || z == GapZ; }

const Vector3 From{0.5f, 0, 0.5f};
const Vector3 To{Side - 0.5f, 0, 0.5f};

void Quen(benchmark::State& state) {
    Engine engine;
    std::vector<std::vector<Vector3>> squares;
    for (int x = 0; x < Side; ++x) {
        for (int z = 0; z < Side; ++z) {
            if (!Walkable(x, z)) continue;
            const float fx = static_cast<float>(x);
            const float fz = static_cast<float>(z);
            squares.push_back({{fx, 0, fz}, {fx + 1, 0, fz}, {fx + 1, 0, fz + 1}, {fx, 0, fz + 1}});
        }
    }
    GameObject::Create("Ground")->AddComponent<NavMeshSurface>()->SetPolygons(squares);
    NavMeshPath path;
    for (auto _ : state) {
        NavMesh::CalculatePath(From, To, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    if (path.corners.empty() || Vector3::Distance(path.corners.back(), To) > 1e-4f) state.SkipWithError("no mesh path");
    state.SetItemsProcessed(state.iterations());
}

void GridAStar(benchmark::State& state) {
    constexpr int N = Side * CellsPerUnit;
    std::vector<bool> open(N * N);
    for (int x = 0; x < N; ++x) {
        for (int z = 0; z < N; ++z) open[static_cast<size_t>(x * N + z)] = Walkable(x / CellsPerUnit, z / CellsPerUnit);
    }
    auto cell = [](float v) { return static_cast<int>(v * CellsPerUnit); };
    const int start = cell(From.x) * N + cell(From.z);
    const int goal = cell(To.x) * N + cell(To.z);
    std::vector<float> cost(N * N);
    std::vector<int> came(N * N);
    std::vector<int> chain;
    auto h = [&](int c) { return std::hypot(static_cast<float>(c / N - goal / N), static_cast<float>(c % N - goal % N)); };
    for (auto _ : state) {
        std::fill(cost.begin(), cost.end(), INFINITY);
        std::fill(came.begin(), came.end(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        cost[static_cast<size_t>(start)] = 0;
        queue.push({h(start), start});
        while (!queue.empty()) {
            const auto [f, c] = queue.top();
            queue.pop();
            if (c == goal) break;
            if (f > cost[static_cast<size_t>(c)] + h(c) + 1e-4f) continue;
            const int cx = c / N;
            const int cz = c % N;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const int nx = cx + dx;
                    const int nz = cz + dz;
                    if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= N || nz >= N) continue;
                    const int n = nx * N + nz;
                    if (!open[static_cast<size_t>(n)]) continue;
                    const float g = cost[static_cast<size_t>(c)] + (dx != 0 && dz != 0 ? 1.41421356f : 1.0f);
                    if (g >= cost[static_cast<size_t>(n)]) continue;
                    cost[static_cast<size_t>(n)] = g;
                    came[static_cast<size_t>(n)] = c;
                    queue.push({g + h(n), n});
                }
            }
        }
        chain.clear();
        for (int c = goal; c != -1; c = came[static_cast<size_t>(c)]) chain.push_back(c);
        benchmark::DoNotOptimize(chain.data());
    }
    if (chain.back() != start) state.SkipWithError("no grid path");
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    benchmark::RegisterBenchmark("NavMeshPath/24x24Wall/Quen", Quen);
    benchmark::RegisterBenchmark("NavMeshPath/24x24Wall/GridAStar", GridAStar);
    return true;
}();

} // namespace
