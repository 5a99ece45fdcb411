// A single full-screen pass through the bloom material with two tunable values.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/CameraCallbacks.h"
#include "engine/Rendering/Material.h"

#include <memory>

class PostProcessing final : public TesselEngine::Behaviour, public TesselEngine::ImageEffect {
public:
    std::shared_ptr<TesselEngine::Material> bloom;
    float dx = 0;
    float dy = 0;

    // Without a material the image passes through unchanged.
    void OnRenderImage(const std::shared_ptr<TesselEngine::RenderTexture>& source,
                       const std::shared_ptr<TesselEngine::RenderTexture>& destination) override;

protected:
    void Update() override;
};
