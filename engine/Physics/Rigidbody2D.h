// A 2D rigid body: each fixed step a dynamic body's velocity takes gravity (scaled by its
// gravity scale) and its linear drag, then its object moves by the new velocity in world units
// on the x/y plane (semi-implicit Euler). Kinematic bodies move by their velocity without
// gravity; static bodies never move. There are no 2D colliders: bodies fall freely.
//
//   {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 40, "drag": 0.5, "velocity": [0, 0]}
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {

class ComponentRegistry;

class Rigidbody2D final : public Behaviour {
public:
    enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;

    [[nodiscard]] RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    [[nodiscard]] float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    // Linear damping per second; negative values count as 0.
    [[nodiscard]] float drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0 ? 0 : drag; }
    // The body's place: its object's world x and y.
    [[nodiscard]] Vector2 position() const;

    static void Register(ComponentRegistry& registry);

protected:
    void FixedUpdate() override;

private:
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    Vector2 _velocity;
    float _gravityScale = 1;
    float _drag = 0;
};

} // namespace TesselEngine
