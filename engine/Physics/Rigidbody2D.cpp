/*
 * Moves an object by a stored velocity each fixed step and reads the component's settings from
 * template JSON. The body type decides how much of the step runs, and it also guards the velocity,
 * so the type has to be set before the velocity.
 */
#include "engine/Physics/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <string>

namespace TesselEngine {

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    // SetVelocity refuses static bodies, so the old velocity is cleared here; a body made dynamic
    // again later starts from rest.
    if (type == RigidbodyType2D::Static) _velocity = {};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_bodyType == RigidbodyType2D::Static) return;
    _velocity = velocity;
}

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::FixedUpdate() {
    if (_bodyType == RigidbodyType2D::Static) return;
    const auto dt = static_cast<float>(Engine::Current().FixedDeltaTime());
    if (dt <= 0) return;
    if (_bodyType == RigidbodyType2D::Dynamic) {
        _velocity = _velocity + Physics2D::gravity() * (_gravityScale * dt);
        // Dividing by 1 + dt * drag keeps the factor above 0 and at most 1, so even a huge drag
        // cannot reverse the motion. With dt 0.02 and drag 50 the velocity halves.
        _velocity = _velocity * (1.0f / (1.0f + dt * _drag));
    }
    Transform* t = transform();
    const Vector3 p = t->position();
    // Uses the velocity just updated above; z is passed through unchanged.
    t->SetPosition({p.x + _velocity.x * dt, p.y + _velocity.y * dt, p.z});
}

void Rigidbody2D::Register(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& body, const nlohmann::json& json) {
        namespace TJ = TemplateJson;
        const std::string type = TJ::String(json, "bodyType", "Dynamic");
        if (type == "Dynamic") {
            body.SetBodyType(RigidbodyType2D::Dynamic);
        } else if (type == "Kinematic") {
            body.SetBodyType(RigidbodyType2D::Kinematic);
        } else if (type == "Static") {
            body.SetBodyType(RigidbodyType2D::Static);
        } else {
            throw TemplateException("Rigidbody2D.bodyType must be Dynamic, Kinematic or Static, not " + type);
        }
        body.SetGravityScale(TJ::Float(json, "gravityScale", body.gravityScale()));
        body.SetDrag(TJ::Float(json, "drag", body.drag()));
        // Comes after the body type, so a velocity given for a Static body is ignored.
        body.SetVelocity(TJ::Vec2(json, "velocity", body.velocity()));
    });
}

} // namespace TesselEngine
