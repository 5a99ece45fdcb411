// Glow for selected objects: every enabled GlowObject is drawn into a glow texture after this
// component's camera renders; the main camera blurs that texture in widening rounds and adds it
// to its image before its image effects. The blur and blend lists are recorded once; the
// per-frame draw list and its materials are reused, so nothing grows from frame to frame.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/CameraCallbacks.h"
#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderTexture.h"

#include <memory>
#include <vector>

class GlowObject;

class CustomBloom final : public TesselEngine::Behaviour, public TesselEngine::CameraCallbacks {
public:
    static constexpr const char* BlurListName = "Zb_blur command buffer";
    static constexpr const char* DrawListName = "Draw Bloom GameObject";
    static constexpr const char* BlendListName = "Blend Source command";

    CustomBloom() = default;
    CustomBloom(const CustomBloom& other);

    // The scene's first CustomBloom that is active and enabled, or null.
    [[nodiscard]] static CustomBloom* FirstActive();

    void InitCmdBuf();
    void InitRT();
    void SetProperties();
    void ReleaseCmdBuf();

    int samplingIteration = 3;
    float glowStrength = 1;
    float glowWidth = 3;
    float glowAdd = 1;
    TesselEngine::Ref<TesselEngine::Camera> _maincamera;
    std::shared_ptr<TesselEngine::Material> _blurMat;
    std::shared_ptr<TesselEngine::Material> _addMat;
    std::shared_ptr<TesselEngine::Shader> postRenderColor;
    std::shared_ptr<TesselEngine::Shader> add;
    std::shared_ptr<TesselEngine::Shader> blur;
    std::vector<TesselEngine::Ref<GlowObject>> drawRenderers;
    std::shared_ptr<TesselEngine::RenderTexture> rt;
    bool _isUseDepth = true;
    std::shared_ptr<TesselEngine::CommandBuffer> _blurCmd;
    std::shared_ptr<TesselEngine::CommandBuffer> _drawObjsCmd;
    std::shared_ptr<TesselEngine::CommandBuffer> _blendCmd;
    bool _showEnable = true;

    void OnPostRender() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void DrawGlow();

    std::vector<std::shared_ptr<TesselEngine::Material>> _glowMaterials;  // one per draw, reused
};
