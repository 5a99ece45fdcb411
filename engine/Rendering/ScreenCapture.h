// What the screen shows, drawn on demand into a texture that a test or a tool reads back:
// black, then each camera without a target texture (by depth) clears its pixel rectangle to
// its background colour when it clears to a solid colour, then every overlay canvas (by sorting
// order) draws its graphics' meshes in hierarchy order: vertex colour times the sprite's texel
// (nearest), blended over what is below by alpha. Nothing else is shaded.
#pragma once

#include "engine/Rendering/RenderTexture.h"

#include <memory>

namespace TesselEngine {

class ScreenCapture final {
public:
    [[nodiscard]] static std::shared_ptr<RenderTexture> CaptureScreenshotAsTexture();
};

} // namespace TesselEngine
