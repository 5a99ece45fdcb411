// Sampling a reward icon's flight curve: the 61 points of one cubic segment (the start twice,
// then t = k / 60), ours by the expanded Bernstein form against a plain de Casteljau loop (three
// rounds of linear interpolation per sample) writing the same points into a reused vector.
#include "farm/Modules/Farm/Animation/EXDOBezier.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using TesselEngine::Vector3;
using Modules::Farm::EXDOBezier;

const std::vector<Vector3> Controls{{120, 340, 0}, {380, 900, 0}, {610, 1320, 0}, {940, 1780, 0}};

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

void Quen(benchmark::State& state) {
    EXDOBezier::BezierPath path;
    for (auto _ : state) {
        path.DeletePath();
        path.CreateCurve(Controls);
        benchmark::DoNotOptimize(path.pathPoints.data());
    }
    state.SetItemsProcessed(state.iterations() * 61);
}

void DeCasteljau(benchmark::State& state) {
    std::vector<Vector3> points;
    constexpr int Samples = 60;
    for (auto _ : state) {
        points.clear();
        points.push_back(Controls[0]);
        for (int k = 0; k < Samples; ++k) {
            const float t = static_cast<float>(k) / Samples;
            const Vector3 a = Lerp(Controls[0], Controls[1], t);
            const Vector3 b = Lerp(Controls[1], Controls[2], t);
            const Vector3 c = Lerp(Controls[2], Controls[3], t);
            const Vector3 d = Lerp(a, b, t);
            const Vector3 e = Lerp(b, c, t);
            points.push_back(Lerp(d, e, t));
        }
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * 61);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("EXDOBezier/OneSegment/Quen", Quen);
    benchmark::RegisterBenchmark("EXDOBezier/OneSegment/DeCasteljau", DeCasteljau);
    return true;
}();

} // namespace
