/*
 * Passes the engine's frame callbacks on to the shared farm world and to the overlays this
 * component owns.
 */
#include "farm/QuenGame/FarmBehaviour.h"

#include "farm/Modules/Farm/FarmCreatureManager.h"

namespace QuenGame {

FarmBehaviour::FarmBehaviour() : Overlays(std::make_unique<FarmOverlays>()) {}

FarmBehaviour::FarmBehaviour(const FarmBehaviour& other) : Behaviour(other), Overlays(std::make_unique<FarmOverlays>()) {}

FarmBehaviour::~FarmBehaviour() = default;

void FarmBehaviour::Update() {
    if (!_detectsTaps) return;
    // Without a creature manager the frame's tap pass is skipped.
    if (auto* world = ::Modules::Farm::FarmCreatureManager::Find()) world->Update();
}

void FarmBehaviour::LateUpdate() { Overlays->UpdatePosition(); }

} // namespace QuenGame
