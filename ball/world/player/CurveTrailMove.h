// The flight of a flower gift's trail: from the effect object to a point above the receiver
// along a quadratic Bezier arc, one of the effect's trail variants (chosen by the gift model's
// name) carried along it on each physics step. The arrival action runs once, when the flight
// passes its end or when the receiver is destroyed on the way.
//
//   auto* trail = effect->GetComponent<CurveTrailMove>();
//   trail->PlayEffect("Flower_Rose", receiver->transform(), [] { /* petals */ }, nullptr);
#pragma once

#include "engine/Animation/AnimationCurve.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
class Transform;
} // namespace TesselEngine

namespace Modules::MaskedBall {

class CurveTrailMove final : public TesselEngine::Behaviour {
public:
    // Where the effect object sits under its parent (the sender's avatar) at each switch.
    static constexpr TesselEngine::Vector3 RestPosition{-0.2f, 1, 0.45f};

    TesselEngine::Ref<TesselEngine::Transform> targetTrans;  // flown to
    float moveTime = 1;   // speed factor
    float offset = 0;     // height added to both ends, metres
    float cuved = 0.5f;   // how far along the way the arc's control point lies
    std::vector<TesselEngine::Ref<TesselEngine::Transform>> transGms;  // the trail variants
    TesselEngine::AnimationCurve animationCurve = TesselEngine::AnimationCurve::Linear(0, 1, 1, 1);  // speed over time

    [[nodiscard]] bool IsProcess() const { return _isProcess; }
    // Parks every variant, restarts the clock and places the effect at its rest position; a flight
    // shows the active variant again.
    void SetIsProcess(bool value);

    void PlayEffect(const std::string& giftModelName, TesselEngine::Transform* pos, std::function<void()> action,
                    std::function<void()> destroyCallBack);

    [[nodiscard]] TesselEngine::Transform* ActiveVariant() const { return _transGm.Get(); }
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] TesselEngine::Vector3 StartPoint() const { return _startPoint; }
    [[nodiscard]] TesselEngine::Vector3 TargetPoint() const { return _targetPoint; }

    // Template fields: {"type": "CurveTrailMove", "moveTime": 1, "offset": 0, "cuved": 0.5,
    //  "transGms": ["Rose", "Lily"] (child paths), "animationCurve": [[time, value], ...]}
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Arrive();

    std::vector<std::string> _transGmPaths;
    TesselEngine::Vector3 _startPoint;
    TesselEngine::Vector3 _targetPoint;
    bool _isProcess = false;
    float _progress = 0;
    float _time = 0;
    TesselEngine::Ref<TesselEngine::Transform> _transGm;
    std::function<void()> _action;
    std::function<void()> _destroyCallBack;
};

} // namespace Modules::MaskedBall
