/*
 * Records rendering commands as plain data for a later run. Each recording method appends one
 * RenderCommand through Add and fills in just the fields its kind uses, so the rest keep their
 * defaults. Arguments are stored as given, without checks, and the order of the calls becomes the
 * order of the list.
 */
#include "engine/Rendering/CommandBuffer.h"

#include "engine/Rendering/ComputeShader.h"

namespace TesselEngine {

// The returned reference points into the vector and holds only until the next Add, which may
// reallocate, so finish filling one command before adding another.
RenderCommand& CommandBuffer::Add(RenderCommand::Kind kind) {
    auto& c = _commands.emplace_back();
    c.kind = kind;
    return c;
}

void CommandBuffer::SetRenderTarget(RenderTarget target) { Add(RenderCommand::Kind::SetRenderTarget).target = std::move(target); }

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor) {
    auto& c = Add(RenderCommand::Kind::ClearRenderTarget);
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.backgroundColor = backgroundColor;
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    auto& c = Add(RenderCommand::Kind::SetViewProjectionMatrices);
    c.view = view;
    c.projection = projection;
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int submeshIndex, int shaderPass) {
    auto& c = Add(RenderCommand::Kind::DrawRenderer);
    c.renderer = renderer;
    // Only the shared pointer is kept, so recording does not freeze the material's values.
    c.material = std::move(material);
    c.submesh = submeshIndex;
    c.pass = shaderPass;
}

void CommandBuffer::Blit(RenderTarget source, RenderTarget destination, std::shared_ptr<Material> material, int pass) {
    auto& c = Add(RenderCommand::Kind::Blit);
    c.source = std::move(source);
    c.target = std::move(destination);
    c.material = std::move(material);
    c.pass = pass;
}

void CommandBuffer::GetTemporaryRT(std::string name, int width, int height, int depth, FilterMode filter) {
    auto& c = Add(RenderCommand::Kind::GetTemporaryRT);
    c.name = std::move(name);
    c.width = width;
    c.height = height;
    c.depth = depth;
    c.filter = filter;
}

void CommandBuffer::ReleaseTemporaryRT(std::string name) { Add(RenderCommand::Kind::ReleaseTemporaryRT).name = std::move(name); }

void CommandBuffer::SetGlobal(std::string name, ShaderProperties::Value value) {
    auto& c = Add(RenderCommand::Kind::SetGlobal);
    c.name = std::move(name);
    c.value = std::move(value);
}

void CommandBuffer::SetGlobalTexture(std::string name, RenderTarget texture) {
    auto& c = Add(RenderCommand::Kind::SetGlobal);
    c.name = std::move(name);
    c.source = std::move(texture);
    // Shares the SetGlobal kind with plain values: the value is an empty ShaderTexture, and the
    // texture itself travels in source.
    c.value = ShaderTexture{};
}

void CommandBuffer::DispatchCompute(std::shared_ptr<ComputeShader> compute, int kernel, int x, int y, int z) {
    auto& c = Add(RenderCommand::Kind::Dispatch);
    // The name must be read before the next line moves compute away and leaves it null. A null
    // shader or an unknown kernel index records an empty name.
    c.name = compute != nullptr ? compute->KernelName(kernel) : std::string();
    c.compute = std::move(compute);
    c.groups = {x, y, z};
}

} // namespace TesselEngine
