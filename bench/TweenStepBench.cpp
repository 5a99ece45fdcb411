// Stepping value tweens: 1000 transforms each moving along x with the out-quad ease, one frame
// of the tween phase per iteration, against a hand-written loop doing the same interpolation on
// the same transforms (start, end, elapsed and duration in an array, the ease written inline).
// The tweens never finish, so every round does the same work.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace TesselEngine;

constexpr int TweenCount = 1000;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float Duration = 1e6f;

std::vector<Transform*> MakeTransforms() {
    std::vector<Transform*> transforms;
    for (int i = 0; i < TweenCount; ++i) transforms.push_back(GameObject::Create("t")->transform());
    return transforms;
}

void Quen(benchmark::State& state) {
    Engine engine;
    const auto transforms = MakeTransforms();
    for (auto* t : transforms) Tweening::DOLocalMoveX(*t, 1000, Duration);
    auto& tweens = Tweening::TweenManager::Current();
    engine.Step(FrameSeconds);  // past the frame that made them
    for (auto _ : state) tweens.Update(FrameSeconds, FrameSeconds);
    benchmark::DoNotOptimize(transforms.front()->localPosition());
    state.SetItemsProcessed(state.iterations() * TweenCount);
}

void HandLoop(benchmark::State& state) {
    Engine engine;
    const auto transforms = MakeTransforms();
    struct Motion {
        Transform* transform;
        float start;
        float end;
        float elapsed;
        float duration;
    };
    std::vector<Motion> motions;
    for (auto* t : transforms) motions.push_back({t, t->localPosition().x, 1000, 0, Duration});
    for (auto _ : state) {
        for (auto& m : motions) {
            m.elapsed += FrameSeconds;
            const float t = std::min(m.elapsed / m.duration, 1.0f);
            const float eased = 1 - (1 - t) * (1 - t);
            Vector3 p = m.transform->localPosition();
            p.x = m.start + (m.end - m.start) * eased;
            m.transform->SetLocalPosition(p);
        }
    }
    benchmark::DoNotOptimize(transforms.front()->localPosition());
    state.SetItemsProcessed(state.iterations() * TweenCount);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("TweenStep/1000Moves/Quen", Quen);
    benchmark::RegisterBenchmark("TweenStep/1000Moves/HandLoop", HandLoop);
    return true;
}();

} // namespace
