/*
 * Update copies two fields into the material each frame, so the blit through its pass 0 uses
 * current values.
 */
#include "uikit/fx/PostProcessing.h"

#include "engine/Rendering/Graphics.h"

using namespace TesselEngine;

void PostProcessing::Update() {
    if (bloom == nullptr) return;
    bloom->SetFloat("_dx", dx);
    bloom->SetFloat("_dy", dy);
}

void PostProcessing::OnRenderImage(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) {
    if (bloom == nullptr) {
        // The plain copy is still needed, or destination would receive no image.
        Graphics::Blit(source, destination);
        return;
    }
    Graphics::Blit(source, destination, bloom, 0);
}
