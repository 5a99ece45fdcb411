/*
 * Start gives the leaf its first drift; from then on Update turns it each frame and, once it is
 * out of bounds, moves it back up and drifts it again, so one object falls over and over.
 */
#include "farm/QuenGame/Farm/Shop/LeavesLife.h"

#include "engine/Core/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Time/Time.h"

#include <cmath>

void LeavesLife::Start() {
    _rigidbody = GetComponent<TesselEngine::Rigidbody2D>();
    Drift(1.0f, 0.5f);
}

void LeavesLife::Drift(float maxX, float maxDown) {
    const float r1 = TesselEngine::Random::Range(-maxX, maxX);
    const float r2 = TesselEngine::Random::Range(-maxDown, 0.0f);
    if (auto* body = _rigidbody.Get()) body->SetVelocity({r1, r2});
    // The spin follows the drift: rightward or none turns about forward, leftward the opposite
    // way.
    _rotateDirection = r1 >= 0 ? TesselEngine::Vector3::forward() : TesselEngine::Vector3::forward() * -1.0f;
}

void LeavesLife::Update() {
    auto* rect = dynamic_cast<TesselEngine::RectTransform*>(transform());
    if (rect == nullptr) return;
    const auto at = rect->anchoredPosition();
    if (at.y >= Top || at.y <= Bottom || std::fabs(at.x) >= Side) {
        // The new place lies inside the bounds tested above (800 under Side, 200 under Top), so
        // the leaf is not reset again at once.
        rect->SetAnchoredPosition({static_cast<float>(TesselEngine::Random::Range(-800, 801)), StartY});
        if (auto* body = _rigidbody.Get()) body->SetVelocity({});
        Drift(0.8f, 0.3f);
    }
    const auto angle = static_cast<float>(DegreesPerSecond * TesselEngine::Time::deltaTime());
    rect->SetLocalRotation(rect->localRotation() * TesselEngine::Quaternion::AngleAxis(angle, _rotateDirection));
}
