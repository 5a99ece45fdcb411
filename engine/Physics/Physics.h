// Ray casts into the physics world of the running engine: every enabled collider on an active
// object whose layer is in the mask, trigger areas and character controllers included. Layer 2
// ("Ignore Raycast") is left out by default: trigger areas that must not catch taps go there.
//
//   RaycastHit hit;
//   if (Physics::Raycast(Camera::main()->ScreenPointToRay(touch), hit)) tapped = hit.gameObject();
#pragma once

#include "engine/Physics/RaycastHit.h"
#include "engine/Rendering/Ray.h"

#include <limits>
#include <vector>

namespace TesselEngine {

class Camera;

class Physics final {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance; on a tie, the collider enabled first.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    [[nodiscard]] static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // The ray from the camera's near plane through the screen point (pixels from the bottom-left).
    static bool RaycastFromScreenPoint(const Camera& camera, Vector3 screenPoint, RaycastHit& hitInfo, float maxDistance = Infinity,
                                       int layerMask = DefaultRaycastLayers);

    // The running engine's 3D gravity (metres per second squared), (0, -9.81, 0) at start.
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
};

} // namespace TesselEngine
