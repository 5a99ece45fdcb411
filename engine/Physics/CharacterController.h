// A character controller: an upright capsule (centre in the object's local space, radius,
// height) that moves its object by Move and SimpleMove and stands on what is below it: the top
// of any collider that is neither a trigger, another controller nor part of its own object
// tree, and the walkable navigation mesh. A move that would step onto ground more than stepOffset above the capsule's bottom is
// blocked sideways (it keeps its height change only). Ray casts hit the capsule, so a tap finds
// the controller's object; trigger areas sense it (TriggerHandler.h). Moves of a disabled
// controller are refused with an error line, as the game engine does.
//
//   auto* cc = avatar->AddComponent<CharacterController>();
//   cc->SetCenter({0, 1, 0});
//   cc->SimpleMove(forward * 1.5f);   // metres per second; gravity added, vertical speed ignored
#pragma once

#include "engine/Physics/Collider.h"

#include <cstdint>

namespace TesselEngine {

class ComponentRegistry;

// Which sides of the capsule touched something during the last move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

class CharacterController final : public Collider {
public:
    CharacterController() = default;
    // A copy has the settings, not the motion state.
    CharacterController(const CharacterController& other)
        : Collider(other), _center(other._center), _radius(other._radius), _height(other._height), _stepOffset(other._stepOffset),
          _slopeLimit(other._slopeLimit), _skinWidth(other._skinWidth) {}

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    [[nodiscard]] float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    [[nodiscard]] float stepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset < 0 ? 0 : offset; }
    [[nodiscard]] float slopeLimit() const { return _slopeLimit; }  // degrees; recorded, slopes are not modelled
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    [[nodiscard]] float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width < 0 ? 0 : width; }

    // Moves by motion (world metres), then rests on the ground if it reached or went below it.
    CollisionFlags Move(Vector3 motion);
    // Walks at speed (metres per second, its y ignored) for this frame's (or fixed step's)
    // time, falling under gravity while nothing holds it up; true when it stands on ground.
    bool SimpleMove(Vector3 speed);

    [[nodiscard]] bool isGrounded() const { return _isGrounded; }
    // The actual motion of the last move per second.
    [[nodiscard]] Vector3 velocity() const { return _velocity; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return _collisionFlags; }

    [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const override;
    [[nodiscard]] ColliderShape WorldShape() const override;

    static void Register(ComponentRegistry& registry);

private:
    // The highest resting height under the capsule's centre line with the object at position:
    // the colliders and the walkable mesh below fromHeight; false when there is none.
    bool GroundAt(Vector3 position, float fromHeight, float& ground) const;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45;
    float _skinWidth = 0.08f;

    bool _isGrounded = false;
    float _fallSpeed = 0;  // metres per second downward gathered by SimpleMove
    Vector3 _velocity;
    CollisionFlags _collisionFlags = CollisionFlags::None;
};

} // namespace TesselEngine
