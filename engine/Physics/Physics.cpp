/*
 * Answers ray queries by testing the current world's colliders one after another, with no spatial
 * index, so a cast costs one exact test for each collider that passes the filters. Active state
 * and layer are checked here, while the geometry is left to each collider's own Raycast. The
 * shorter overload and the screen point version both end in the first Raycast.
 */
#include "engine/Physics/Physics.h"

#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Rendering/Camera.h"

#include <algorithm>

namespace TesselEngine {

namespace {

bool InMask(const Collider& collider, int layerMask) {
    const int layer = collider.gameObject()->layer();
    // The range test comes before the shift, since shifting by a negative count or by 32 is
    // undefined; a layer outside 0 to 31 matches no mask.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    bool found = false;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        if (!collider->isActiveAndEnabled() || !InMask(*collider, layerMask)) continue;
        RaycastHit hit;
        if (!collider->Raycast(ray, hit, maxDistance)) continue;
        // Strictly nearer hits replace the kept one, so ties stay with the earlier collider.
        // hitInfo is untouched on a miss.
        if (found && hit.distance >= hitInfo.distance) continue;
        hitInfo = hit;
        found = true;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        if (!collider->isActiveAndEnabled() || !InMask(*collider, layerMask)) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // Stable, so hits at equal distance stay in collider order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::RaycastFromScreenPoint(const Camera& camera, Vector3 screenPoint, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return Raycast(camera.ScreenPointToRay(screenPoint), hitInfo, maxDistance, layerMask);
}

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

} // namespace TesselEngine
