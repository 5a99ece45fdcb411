// The trigger colliders a room avatar stands in, with one enter and one exit listener. The room's
// interface reads it to find the seats and the dice-game sofa area next to the own avatar; the
// avatar's component feeds it the engine's trigger contacts.
//
//   trigger.AddOnTriggerEnterListener([](TesselEngine::Collider& area) { ... });
//   for (const auto& collider : trigger.Colliders()) if (collider != nullptr) ...
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Physics/Collider.h"

#include <functional>
#include <vector>

namespace Modules::MaskedBall {

class PlayerColliderTrigger final {
public:
    using Listener = std::function<void(TesselEngine::Collider&)>;

    // Each replaces the previous listener of its kind.
    void AddOnTriggerEnterListener(Listener listener) { _onTriggerEnter = std::move(listener); }
    void AddOnTriggerExitListener(Listener listener) { _onTriggerExit = std::move(listener); }

    // Appended without a duplicate check: entering the same area twice lists it twice.
    void OnTriggerEnter(TesselEngine::Collider& other);
    // Removes the first entry of that collider.
    void OnTriggerExit(TesselEngine::Collider& other);

    void Unload() { _colliders.clear(); }

    // Entered and not yet left, in entry order. A collider destroyed while the avatar stands in
    // it reads as null here: the engine ends its contacts without an exit.
    [[nodiscard]] const std::vector<TesselEngine::Ref<TesselEngine::Collider>>& Colliders() const { return _colliders; }

private:
    Listener _onTriggerEnter;
    Listener _onTriggerExit;
    std::vector<TesselEngine::Ref<TesselEngine::Collider>> _colliders;
};

} // namespace Modules::MaskedBall
