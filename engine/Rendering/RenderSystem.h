// The rendering state of one engine (a service): the enabled cameras, which render each frame in
// the camera-render phase by depth; the declared shaders and material resources; the global
// shader values and keywords; the pool of temporary render textures with its counts; the light
// probes; and the frame log, in which every executed command,
// blit, copy, dispatch and camera render of the current frame is written in order, so that a
// test can read back what was drawn.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProperties.h"
#include "engine/Rendering/SphericalHarmonicsL2.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TesselEngine {

class Camera;
class Engine;
class Material;

class RenderSystem final {
public:
    struct LogEntry {
        std::string source;  // the command list's name, "Graphics", a compute shader's or camera's name
        RenderCommand command;
    };
    struct Probe {
        Vector3 position;
        SphericalHarmonicsL2 sh;
    };

    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    [[nodiscard]] static RenderSystem& Current();

    // Cameras.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // Live enabled cameras, in enable order.
    [[nodiscard]] std::vector<Camera*> Cameras() const;
    // Renders the enabled cameras by depth (equal depths in enable order).
    void RenderFrame();
    void Render(Camera& camera, const std::string& replacementShader = {});

    // Shaders, material resources, property ids.
    std::shared_ptr<Shader> AddShader(const std::string& name, int passCount = 1, int renderQueue = 2000);
    [[nodiscard]] std::shared_ptr<Shader> FindShader(const std::string& name) const;
    void AddMaterialResource(const std::string& name, std::shared_ptr<Material> material);
    // A fresh copy of the material resource, or null.
    [[nodiscard]] std::shared_ptr<Material> LoadMaterial(const std::string& name) const;
    [[nodiscard]] int PropertyToID(const std::string& name);

    // Global shader values and keywords.
    [[nodiscard]] ShaderProperties& Globals() { return _globals; }
    void EnableKeyword(const std::string& k) { _keywords.insert(k); }
    void DisableKeyword(const std::string& k) { _keywords.erase(k); }
    [[nodiscard]] bool IsKeywordEnabled(const std::string& k) const { return _keywords.contains(k); }

    // Materials alive now (made anywhere while this engine lives).
    [[nodiscard]] int LiveMaterialCount() const { return *_liveMaterials; }
    [[nodiscard]] const std::shared_ptr<int>& MaterialCounter() const { return _liveMaterials; }

    // Render textures holding pixel memory now (made anywhere while this engine lives): what a
    // screen that makes a texture per show must keep flat by releasing the one before.
    [[nodiscard]] int LiveTextureCount() const { return *_liveTextures; }
    [[nodiscard]] const std::shared_ptr<int>& TextureCounter() const { return _liveTextures; }

    // Temporary render textures: reused when a free one has the same size, depth and format.
    [[nodiscard]] std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth, RenderTextureFormat format);
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    [[nodiscard]] int TemporaryInUseCount() const { return static_cast<int>(_temporaryInUse.size()); }
    [[nodiscard]] int TemporaryFreeCount() const { return static_cast<int>(_temporaryFree.size()); }
    // Textures the pool ever made (reuse keeps this flat).
    [[nodiscard]] int TemporaryCreatedCount() const { return _temporaryCreated; }

    // Running command lists, logging.
    void Execute(const CommandBuffer& buffer, Camera* camera = nullptr);
    void Log(std::string source, RenderCommand command);
    [[nodiscard]] const std::vector<LogEntry>& FrameLog() const { return _log; }
    void ClearFrameLog() { _log.clear(); }
    void BlitPixels(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination);

    [[nodiscard]] bool InvertCulling() const { return _invertCulling; }
    void SetInvertCulling(bool invert) { _invertCulling = invert; }

    // Light probes.
    void AddProbe(Vector3 position, const SphericalHarmonicsL2& sh) { _probes.push_back({position, sh}); }
    void ClearProbes() { _probes.clear(); }
    void SetAmbientProbe(const SphericalHarmonicsL2& sh) { _ambientProbe = sh; }
    [[nodiscard]] SphericalHarmonicsL2 SampleProbe(Vector3 position) const;

private:
    [[nodiscard]] std::shared_ptr<RenderTexture> Resolve(const RenderTarget& target, Camera* camera) const;

    Engine& _engine;
    std::vector<Ref<Camera>> _cameras;
    std::map<std::string, std::shared_ptr<Shader>> _shaders;
    std::map<std::string, std::shared_ptr<Material>> _materials;
    std::map<std::string, int> _propertyIds;
    ShaderProperties _globals;
    std::set<std::string> _keywords;
    std::shared_ptr<int> _liveMaterials = std::make_shared<int>(0);
    std::shared_ptr<int> _liveTextures = std::make_shared<int>(0);
    std::vector<std::shared_ptr<RenderTexture>> _temporaryFree;
    std::vector<std::shared_ptr<RenderTexture>> _temporaryInUse;
    int _temporaryCreated = 0;
    std::map<std::string, std::shared_ptr<RenderTexture>> _namedTemporaries;  // command-list "_TempImage" and the like
    std::vector<LogEntry> _log;
    bool _invertCulling = false;
    std::vector<Probe> _probes;
    SphericalHarmonicsL2 _ambientProbe;
    EventToken _frameStart;
    EventToken _renderToken;
};

} // namespace TesselEngine
