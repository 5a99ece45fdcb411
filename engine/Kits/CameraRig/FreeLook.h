// The camera-rig kit's free-look camera: each frame after the scripts (LateUpdate) it puts its
// object on an orbit around its follow target and turns it to its look-at target. Three orbits
// (top, middle, bottom), each a height above the follow target and a radius around it; the
// vertical axis value (0 ... 1) slides the camera from the bottom orbit (0) through the middle
// (0.5) to the top (1), blending height and radius linearly between neighbours; the horizontal
// axis value is the heading in degrees around the world's up axis (wrapped to -180 ... 180; 0
// puts the camera behind the target, on -z). Without a follow target it stays where it is.
//
//   auto* rig = cameraRig->transform()->Find("FreeLook")->gameObject()->GetComponent<FreeLook>();
//   rig->SetFollow(follow); rig->SetLookAt(lookAt);
//   rig->orbits()[FreeLook::TopRig].height = 7;     // distance 7 on the top orbit
//   rig->SetYAxisValue(0.5f); rig->SetXAxisValue(rig->xAxisValue() + 10 * dx);
//   {"type": "FreeLook", "xAxis": 0, "yAxis": 0.5, "orbits": [[4.5, 1.75], [2.5, 3], [0.4, 1.3]]}
#pragma once

#include "engine/Objects/Behaviour.h"

#include <array>

namespace TesselEngine {
class ComponentRegistry;
}

namespace TesselEngine::Kits::CameraRig {

class FreeLook final : public Behaviour {
public:
    struct Orbit {
        float height = 0;
        float radius = 0;
    };
    static constexpr int TopRig = 0;
    static constexpr int MiddleRig = 1;
    static constexpr int BottomRig = 2;

    FreeLook() = default;
    FreeLook(const FreeLook& other)
        : Behaviour(other), _follow(other._follow), _lookAt(other._lookAt), _xAxis(other._xAxis), _yAxis(other._yAxis), _orbits(other._orbits) {}

    [[nodiscard]] Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    [[nodiscard]] Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }

    [[nodiscard]] float xAxisValue() const { return _xAxis; }
    void SetXAxisValue(float degrees);
    [[nodiscard]] float yAxisValue() const { return _yAxis; }
    // Clamped to 0 ... 1.
    void SetYAxisValue(float value);

    // Top, middle, bottom; written in place.
    [[nodiscard]] std::array<Orbit, 3>& orbits() { return _orbits; }
    [[nodiscard]] const std::array<Orbit, 3>& orbits() const { return _orbits; }
    // The height and radius the vertical axis value gives now.
    [[nodiscard]] Orbit CurrentOrbit() const;

    // Places the object now (LateUpdate does it each frame).
    void Place();

    void RemapReferences(const ObjectMap& map) override {
        _follow = map.Remap(_follow);
        _lookAt = map.Remap(_lookAt);
    }
    static void Register(ComponentRegistry& registry);

protected:
    void LateUpdate() override { Place(); }

private:
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    float _xAxis = 0;
    float _yAxis = 0.5f;
    std::array<Orbit, 3> _orbits{Orbit{4.5f, 1.75f}, Orbit{2.5f, 3}, Orbit{0.4f, 1.3f}};
};

} // namespace TesselEngine::Kits::CameraRig
