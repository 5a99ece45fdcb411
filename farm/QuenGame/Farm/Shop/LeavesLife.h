// One falling leaf: it starts with a small random drift, spins 80 degrees a second, and is put
// back at the top with a new drift when it leaves the preview's area. Gravity on its 2D rigid
// body makes it fall.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"
#include "engine/Physics/Rigidbody2D.h"

class LeavesLife final : public TesselEngine::Behaviour {
public:
    static constexpr float Top = 500;
    static constexpr float Bottom = -2339;
    static constexpr float Side = 1000;
    static constexpr float StartY = 200;
    static constexpr float DegreesPerSecond = 80;

    LeavesLife() = default;
    LeavesLife(const LeavesLife& other) : Behaviour(other) {}

    [[nodiscard]] TesselEngine::Vector3 RotateDirection() const { return _rotateDirection; }

protected:
    void Start() override;
    void Update() override;

private:
    void Drift(float maxX, float maxDown);

    TesselEngine::Ref<TesselEngine::Rigidbody2D> _rigidbody;
    TesselEngine::Vector3 _rotateDirection = TesselEngine::Vector3::forward();
};
