/*
 * Updates the list before calling the listener, so an enter listener already finds the collider
 * listed, and an exit listener runs after one entry for it has been removed.
 */
#include "ball/world/player/PlayerColliderTrigger.h"

#include <algorithm>

namespace Modules::MaskedBall {

void PlayerColliderTrigger::OnTriggerEnter(TesselEngine::Collider& other) {
    _colliders.emplace_back(&other);
    if (_onTriggerEnter) _onTriggerEnter(other);
}

void PlayerColliderTrigger::OnTriggerExit(TesselEngine::Collider& other) {
    const auto found = std::find_if(_colliders.begin(), _colliders.end(), [&](const auto& entry) { return entry.Get() == &other; });
    if (found != _colliders.end()) _colliders.erase(found);
    if (_onTriggerExit) _onTriggerExit(other);
}

} // namespace Modules::MaskedBall
