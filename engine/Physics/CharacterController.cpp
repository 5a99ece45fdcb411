/*
 * Moves an upright capsule by placing its object directly and resting it on the highest ground
 * under its centre line. SimpleMove turns a speed and gathered gravity into a motion for Move,
 * which probes the destination with GroundAt, blocks or lifts the capsule, then writes the
 * position. Move also records grounding, velocity and flags; SimpleMove relies on that grounding
 * to decide when the fall speed starts again from zero.
 */
#include "engine/Physics/CharacterController.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Navigation/NavMeshWorld.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

constexpr float Contact = 1e-4f;  // a bottom this close above the ground stands on it

// Move and SimpleMove may run in a fixed step or a frame, and each has its own length. Using the
// wrong one would skew both gravity and the reported velocity.
float StepSeconds() {
    const Engine& engine = Engine::Current();
    return static_cast<float>(engine.InFixedStep() ? engine.FixedDeltaTime() : engine.DeltaTime());
}

} // namespace

// The fixed axis 1 is the object's local y.
ColliderShape CharacterController::WorldShape() const { return ColliderShape::LocalCapsule(*transform(), _center, _radius, _height, 1); }

bool CharacterController::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    return RaycastCapsule(*this, WorldShape(), ray, hitInfo, maxDistance);
}

bool CharacterController::GroundAt(Vector3 position, float fromHeight, float& ground) const {
    // Shifts the present capsule centre to the tested position, so a destination can be probed
    // without moving the object.
    const Vector3 centre = WorldShape().center - transform()->position() + position;
    const Vector3 origin{centre.x, fromHeight, centre.z};
    const Ray down(origin, {0, -1, 0});
    bool found = false;
    // Other characters are no floor (Floors leaves them out), nor are the controller's own parts
    // (props in its hands).
    for (Collider* other : PhysicsWorld::Current().Floors()) {
        if (other->isTrigger() || !other->isActiveAndEnabled()) continue;
        if (other->transform()->IsChildOf(transform())) continue;
        RaycastHit hit;
        if (!other->Raycast(down, hit, Physics::Infinity)) continue;
        // The highest surface wins, whatever order the colliders come in. The navigation mesh
        // below competes under the same rule.
        if (!found || hit.point.y > ground) ground = hit.point.y;
        found = true;
    }
    if (const auto surface = NavMeshWorld::Current().SurfaceBelow(origin)) {
        if (!found || *surface > ground) ground = *surface;
        found = true;
    }
    return found;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) {
        Console::LogError("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    Transform* t = transform();
    const Vector3 start = t->position();
    const ColliderShape shape = WorldShape();
    // Both offsets are relative to the object's position, so they hold at the target as well. With
    // centre y 1, height 2, radius 0.5 and no scaling or tilt, they are 0 and 2.
    const float bottomOffset = std::min(shape.a.y, shape.b.y) - shape.radius - start.y;
    const float topOffset = std::max(shape.a.y, shape.b.y) + shape.radius - start.y;
    const float oldBottom = start.y + bottomOffset;
    Vector3 target = start + motion;
    // Ground is looked for below the higher of the capsule's old and new tops, so that a fast
    // fall cannot pass through a floor and a block taller than the step is seen as a wall.
    const float fromHeight = std::max(start.y, target.y) + topOffset;
    CollisionFlags flags = CollisionFlags::None;
    float ground = 0;
    bool hasGround = GroundAt(target, fromHeight, ground);
    // With the bottom at 0 and a step of 0.3, ground at 0.25 is climbed and ground at 0.5 blocks.
    // A purely vertical motion is never treated as walking into a wall.
    if (hasGround && ground > oldBottom + _stepOffset + Contact && (motion.x != 0 || motion.z != 0)) {
        // Too high to step onto: a wall. Only the height change goes through.
        flags = flags | CollisionFlags::Sides;
        target = {start.x, target.y, start.z};
        // The first probe was for the refused place, so the ground has to be found again at the
        // old x and z.
        hasGround = GroundAt(target, fromHeight, ground);
    }
    const float bottom = target.y + bottomOffset;
    _isGrounded = false;
    // A bottom below the ground is lifted onto it. One within Contact rests only if the motion is
    // not upward, so a small upward motion from the ground is not cancelled.
    if (hasGround && (bottom < ground || (bottom <= ground + Contact && motion.y <= 0))) {
        target.y = ground - bottomOffset;
        flags = flags | CollisionFlags::Below;
        _isGrounded = true;
    }
    t->SetPosition(target);
    const float dt = StepSeconds();
    // Measured from the final position, so blocked or lifted motion counts as it really happened.
    // A step of zero length gives zero velocity instead of a division by zero.
    _velocity = dt > 0 ? (target - start) / dt : Vector3{};
    _collisionFlags = flags;
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!isActiveAndEnabled()) {
        Console::LogError("CharacterController.SimpleMove called on inactive controller");
        return false;
    }
    const float dt = StepSeconds();
    // Each step on the ground starts with one step of gravity only. That slight downward motion
    // also lets Move keep the contact.
    if (_isGrounded) _fallSpeed = 0;
    // The speed is signed. With gravity -10 and steps of 0.1 s, two steps in the air reach -1 and
    // then -2, moving 0.1 and then 0.2 down.
    _fallSpeed += PhysicsWorld::Current().gravity().y * dt;
    Move({speed.x * dt, _fallSpeed * dt, speed.z * dt});
    // Landing drops the gathered speed at once, so walking off an edge later does not begin at the
    // old rate.
    if (_isGrounded) _fallSpeed = 0;
    return _isGrounded;
}

void CharacterController::Register(ComponentRegistry& registry) {
    registry.Register<CharacterController>("CharacterController", [](CharacterController& c, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        c.SetCenter(TJ::Vec3(j, "center", c.center()));
        c.SetRadius(TJ::Float(j, "radius", c.radius()));
        c.SetHeight(TJ::Float(j, "height", c.height()));
        c.SetStepOffset(TJ::Float(j, "stepOffset", c.stepOffset()));
        c.SetSlopeLimit(TJ::Float(j, "slopeLimit", c.slopeLimit()));
        c.SetSkinWidth(TJ::Float(j, "skinWidth", c.skinWidth()));
    });
}

} // namespace TesselEngine
