// One land plot of the farm scene: its object (hit by the pointer's ray), its glow, its land id
// and what a tap on it does.
#pragma once

#include "engine/Objects/GameObject.h"

#include <cstdint>
#include <functional>

namespace QuenGame {

class FarmLand final {
public:
    using ClickEvent = std::function<void(FarmLand&)>;

    FarmLand(uint32_t id, TesselEngine::GameObject* sceneObject, TesselEngine::GameObject* highlighter, ClickEvent onPointerClickEvent);

    [[nodiscard]] TesselEngine::GameObject* SceneObject() const { return _sceneObject.Get(); }
    [[nodiscard]] TesselEngine::GameObject* Highlighter() const { return _highlighter.Get(); }
    [[nodiscard]] uint32_t ID() const { return _id; }
    [[nodiscard]] const ClickEvent& OnPointerClickEvent() const { return _onPointerClickEvent; }

private:
    TesselEngine::Ref<TesselEngine::GameObject> _sceneObject;
    TesselEngine::Ref<TesselEngine::GameObject> _highlighter;
    uint32_t _id;
    ClickEvent _onPointerClickEvent;
};

} // namespace QuenGame
