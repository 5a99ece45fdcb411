// Two steps every torn-down scene piece shares: stopping a behaviour, and letting go of an
// object that may still be running further up the call stack.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "framework/PlayerLoopHooker.h"

#include <memory>

namespace QuenFramework::Scenes::detail {

// Stops the behaviour's timed routines and disables it; a destroyed one is left alone.
inline void StopBehaviour(TesselEngine::Behaviour* behaviour) {
    if (behaviour == nullptr || !behaviour->IsAlive()) return;
    behaviour->StopAllCoroutines();
    behaviour->SetEnabled(false);
}

// A view or view controller is often closed from its own button handler, which is still on the
// stack when the close returns; its memory goes in the per-frame hook's next pass instead.
template <typename T>
void ReleaseLater(std::unique_ptr<T> object) {
    if (object == nullptr) return;
    auto held = std::make_shared<std::unique_ptr<T>>(std::move(object));
    PlayerLoopHooker::Add([held] { held->reset(); });
}

} // namespace QuenFramework::Scenes::detail
