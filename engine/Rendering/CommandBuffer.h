// A list of rendering commands, recorded now and run later: at a camera event of the cameras it
// is attached to, or at once through Graphics::ExecuteCommandBuffer. It keeps what it was asked,
// in order, so that a test can read it back; running it writes the same commands to the render
// system's frame log.
//
//   auto cmd = std::make_shared<CommandBuffer>("Blend Source command");
//   cmd->Blit(RenderTarget::CameraTarget(), RenderTarget::CameraTarget(), addMaterial);
//   camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, cmd);
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderTarget.h"
#include "engine/Rendering/Renderer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

class Camera;
class ComputeShader;

struct RenderCommand {
    enum class Kind {
        SetRenderTarget,
        ClearRenderTarget,
        SetViewProjectionMatrices,
        DrawRenderer,
        Blit,
        CopyTexture,
        GetTemporaryRT,
        ReleaseTemporaryRT,
        SetGlobal,
        Dispatch,
        RenderCamera,  // a camera drawing its scene (log only)
    };

    Kind kind = Kind::SetRenderTarget;
    RenderTarget target;                 // SetRenderTarget, Blit/CopyTexture destination, RenderCamera target
    RenderTarget source;                 // Blit/CopyTexture source
    Ref<Renderer> renderer;              // DrawRenderer
    std::shared_ptr<Material> material;  // DrawRenderer, Blit
    ShaderProperties materialValues;     // in the frame log: the material's values when it ran
    int submesh = 0;
    int pass = -1;                       // -1: every pass
    bool clearDepth = false;             // ClearRenderTarget
    bool clearColor = false;
    Color backgroundColor;
    Matrix4x4 view;                      // SetViewProjectionMatrices, RenderCamera
    Matrix4x4 projection;
    std::string name;                    // GetTemporaryRT / ReleaseTemporaryRT / SetGlobal property, kernel, camera
    ShaderProperties::Value value;       // SetGlobal
    int width = 0;                       // GetTemporaryRT
    int height = 0;
    int depth = 0;
    FilterMode filter = FilterMode::Point;
    std::shared_ptr<ComputeShader> compute;  // Dispatch
    std::array<int, 3> groups{0, 0, 0};
    int cullingMask = -1;                    // RenderCamera
    std::string replacementShader;           // RenderCamera
    bool invertCulling = false;              // RenderCamera
};

class CommandBuffer final {
public:
    explicit CommandBuffer(std::string name = {}) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::vector<RenderCommand>& commands() const { return _commands; }
    [[nodiscard]] int sizeInBytes() const { return static_cast<int>(_commands.size() * sizeof(RenderCommand)); }

    void Clear() { _commands.clear(); }
    void SetRenderTarget(RenderTarget target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor);
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int submeshIndex = 0, int shaderPass = -1);
    void Blit(RenderTarget source, RenderTarget destination, std::shared_ptr<Material> material = nullptr, int pass = -1);
    // Width and height -1 mean the camera's pixel size.
    void GetTemporaryRT(std::string name, int width, int height, int depth = 0, FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(std::string name);
    void SetGlobalFloat(std::string name, float value) { SetGlobal(std::move(name), value); }
    void SetGlobalVector(std::string name, Vector4 value) { SetGlobal(std::move(name), value); }
    void SetGlobalTexture(std::string name, RenderTarget texture);
    void DispatchCompute(std::shared_ptr<ComputeShader> compute, int kernel, int x, int y, int z);

private:
    void SetGlobal(std::string name, ShaderProperties::Value value);
    RenderCommand& Add(RenderCommand::Kind kind);

    std::string _name;
    std::vector<RenderCommand> _commands;
};

} // namespace TesselEngine
