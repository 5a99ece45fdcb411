/*
 * Forwards immediate drawing to the current render system. Blit and CopyTexture each do two things
 * in order: log a command, then have the system move the pixels. The culling switch is kept by the
 * render system, not here.
 */
#include "engine/Rendering/Graphics.h"

#include "engine/Rendering/RenderSystem.h"

namespace TesselEngine {

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) { RenderSystem::Current().Execute(buffer); }

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const std::shared_ptr<Material>& material, int pass) {
    auto& system = RenderSystem::Current();
    RenderCommand c;
    c.kind = RenderCommand::Kind::Blit;
    c.source = source != nullptr ? RenderTarget(source) : RenderTarget();
    // A null destination is logged as the camera target, while BlitPixels below still receives the
    // null pointer itself.
    c.target = destination != nullptr ? RenderTarget(destination) : RenderTarget::CameraTarget();
    c.material = material;
    c.pass = pass;
    system.Log("Graphics", std::move(c));
    system.BlitPixels(source, destination);
}

void Graphics::CopyTexture(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) {
    auto& system = RenderSystem::Current();
    RenderCommand c;
    c.kind = RenderCommand::Kind::CopyTexture;
    // Both textures are wrapped as they are, without the null handling that Blit has.
    c.source = RenderTarget(source);
    c.target = RenderTarget(destination);
    system.Log("Graphics", std::move(c));
    system.BlitPixels(source, destination);
}

bool GL::invertCulling() { return RenderSystem::Current().InvertCulling(); }
void GL::SetInvertCulling(bool invert) { RenderSystem::Current().SetInvertCulling(invert); }

} // namespace TesselEngine
