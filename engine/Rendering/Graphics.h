// Immediate drawing: run a command list now, draw one texture into another through a material,
// copy a texture, and flip the face culling for mirrored renders. Everything lands in the render
// system's frame log; copies and plain blits move pixels.
#pragma once

#include "engine/Rendering/CommandBuffer.h"

#include <memory>

namespace TesselEngine {

class Graphics final {
public:
    static void ExecuteCommandBuffer(const CommandBuffer& buffer);
    // destination null: the screen. pass -1: every pass.
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const std::shared_ptr<Material>& material = nullptr, int pass = -1);
    static void CopyTexture(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination);
};

class GL final {
public:
    [[nodiscard]] static bool invertCulling();
    static void SetInvertCulling(bool invert);
};

} // namespace TesselEngine
