// Marks an object to glow: its renderers are drawn with its colour and scale into the glow
// texture of the scene's first active CustomBloom, while it is enabled.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/Color.h"

#include <vector>

class CustomBloom;

class GlowObject final : public TesselEngine::Behaviour {
public:
    GlowObject() = default;
    GlowObject(const GlowObject& other) : Behaviour(other), color(other.color), scale(other.scale) {}

    TesselEngine::Color color{1, 1, 1, 1};
    float scale = 1;
    std::vector<TesselEngine::Ref<TesselEngine::Renderer>> meshlist;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TesselEngine::Ref<CustomBloom> _bloom;  // the one it registered with
};
