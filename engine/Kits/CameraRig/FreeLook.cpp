/*
 * Works out where an orbiting camera stands and where it looks. The setters keep both axis values
 * in range, CurrentOrbit turns the vertical one into a height and radius, and Place swings that
 * offset by the heading around the follow target. Register reads the same values from template
 * JSON.
 */
#include "engine/Kits/CameraRig/FreeLook.h"

#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine::Kits::CameraRig {

// Shifts by 180 so that fmod can wrap, then shifts back: 190 becomes 370, 10, then -170. fmod
// keeps the sign, hence the correction for negatives; exactly 180 ends as -180. Non-finite input
// keeps the old heading.
void FreeLook::SetXAxisValue(float degrees) {
    if (!std::isfinite(degrees)) return;
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    _xAxis = wrapped - 180.0f;
}

void FreeLook::SetYAxisValue(float value) {
    // std::clamp would let NaN through; infinities simply clamp to an end.
    if (std::isnan(value)) return;
    _yAxis = std::clamp(value, 0.0f, 1.0f);
}

FreeLook::Orbit FreeLook::CurrentOrbit() const {
    const auto blend = [](const Orbit& a, const Orbit& b, float t) { return Orbit{a.height + (b.height - a.height) * t, a.radius + (b.radius - a.radius) * t}; };
    // With the default orbits 0.75 gives t = 0.5, so height 3.5 and radius 2.375. At 0.5 both
    // branches yield the middle orbit, so there is no jump.
    if (_yAxis >= 0.5f) return blend(_orbits[MiddleRig], _orbits[TopRig], (_yAxis - 0.5f) * 2);
    return blend(_orbits[BottomRig], _orbits[MiddleRig], _yAxis * 2);
}

void FreeLook::Place() {
    Transform* follow = _follow.Get();
    if (follow == nullptr) return;
    const Orbit orbit = CurrentOrbit();
    const Vector3 position = follow->position() + Quaternion::Euler(0, _xAxis, 0) * Vector3{0, orbit.height, -orbit.radius};
    transform()->SetPosition(position);
    const Transform* lookAt = _lookAt.Get();
    if (lookAt == nullptr) return;
    const Vector3 towards = lookAt->position() - position;
    // When camera and target coincide there is no direction to face, so the old rotation stays.
    if (towards.magnitude() > 1e-6f) transform()->SetRotation(Quaternion::LookRotation(towards));
}

void FreeLook::Register(ComponentRegistry& registry) {
    registry.Register<FreeLook>("FreeLook", [](FreeLook& rig, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        // The current value is the fallback, so a missing field changes nothing.
        rig.SetXAxisValue(TJ::Float(j, "xAxis", rig.xAxisValue()));
        rig.SetYAxisValue(TJ::Float(j, "yAxis", rig.yAxisValue()));
        const auto orbits = j.find("orbits");
        if (orbits == j.end()) return;
        if (!orbits->is_array() || orbits->size() != 3) throw TemplateException("field \"orbits\" must hold three [height, radius] pairs");
        for (size_t i = 0; i < 3; ++i) {
            const auto& pair = (*orbits)[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
                throw TemplateException("field \"orbits\" must hold three [height, radius] pairs");
            }
            rig.orbits()[i] = {pair[0].get<float>(), pair[1].get<float>()};
        }
    });
}

} // namespace TesselEngine::Kits::CameraRig
