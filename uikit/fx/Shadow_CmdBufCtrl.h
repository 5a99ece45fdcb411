// A projected shadow for one object: each frame its renderers are drawn into a small cookie
// texture as seen from a cookie camera looking along the light, the camera and a projector
// follow the object, and the projector's material throws the cookie onto the scene. The light
// direction comes from the light probes and is published as "_PropLightDir".
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/Projector.h"
#include "engine/Rendering/RenderTexture.h"

#include <memory>
#include <string>
#include <vector>

// Cookie texture side in pixels; Custom uses the authored texture.
enum class ERT_Size { Custom = -1, VeryLow = 32, Low = 64, Middle = 128, High = 512 };

class Shadow_CmdBufCtrl;

// The cookie drawer: owned by one controller, disposed with it.
class _Shadow_CmdBuf final {
public:
    static constexpr const char* CommandBufferName = "_ShadowProjectorCtrlDraw2CookieTex command buffer";
    static constexpr const char* ParticleSkipLine = "ShadowProjector draw 2 cookie tex.RetrieveRenderers skip particle system renderer";

    explicit _Shadow_CmdBuf(Shadow_CmdBufCtrl& owner);
    _Shadow_CmdBuf(const _Shadow_CmdBuf&) = delete;
    _Shadow_CmdBuf& operator=(const _Shadow_CmdBuf&) = delete;

    void Step();
    void RetrieveRenderers();
    void InitCmdBuf();
    void PushCmdBuf();
    void AddDrawRendererCmdBuf();
    void DrawCmdBuf();
    bool NeedUpdateRT();
    void UpdateRT();
    void ReleaseRT();
    void ReleaseCmdBuf();
    void ClearRenderers();
    [[nodiscard]] const std::shared_ptr<TesselEngine::RenderTexture>& GetUsingRT() const { return usingRT; }
    [[nodiscard]] TesselEngine::Vector4 lightDirection() const;
    void Dispose();

    [[nodiscard]] const TesselEngine::CommandBuffer& commandBuffer() const { return *cmdBuf; }
    [[nodiscard]] const std::vector<TesselEngine::Ref<TesselEngine::Renderer>>& renderers() const { return drawRenderers; }

private:
    Shadow_CmdBufCtrl* owner;
    std::shared_ptr<TesselEngine::RenderTexture> lastUsingRT;
    std::shared_ptr<TesselEngine::RenderTexture> usingRT;
    TesselEngine::Ref<TesselEngine::Camera> cam;
    int lastCookieRtSize = -1;
    std::unique_ptr<TesselEngine::CommandBuffer> cmdBuf;
    std::shared_ptr<TesselEngine::Material> cmdBufMat;
    std::vector<TesselEngine::Ref<TesselEngine::Renderer>> drawRenderers;
};

// The placement syncer: moves the cookie camera and the projector with the followed object.
class _ShadowSyncProps final {
public:
    explicit _ShadowSyncProps(Shadow_CmdBufCtrl& owner);
    _ShadowSyncProps(const _ShadowSyncProps&) = delete;
    _ShadowSyncProps& operator=(const _ShadowSyncProps&) = delete;

    void Step();
    void RetriveInfos();
    void SyncProps();
    void Dispose();

private:
    int _Color;
    Shadow_CmdBufCtrl* owner;
    TesselEngine::Ref<TesselEngine::Transform> camTrans;
    TesselEngine::Ref<TesselEngine::Transform> projTrans;
    TesselEngine::Color _initColor;
    std::shared_ptr<TesselEngine::Material> projectorMat;
    bool _infosTaken = false;
};

class Shadow_CmdBufCtrl final : public TesselEngine::Behaviour {
public:
    Shadow_CmdBufCtrl() = default;
    Shadow_CmdBufCtrl(const Shadow_CmdBufCtrl& other);

    void SetTarget(TesselEngine::GameObject* target);
    void RetrieveRenderers();
    [[nodiscard]] TesselEngine::Vector4 lightDirection() const;
    [[nodiscard]] _Shadow_CmdBuf* Drawer() const { return draw2CookieTexCtrl.get(); }

    TesselEngine::Ref<TesselEngine::Transform> followTarget;
    TesselEngine::Ref<TesselEngine::Camera> shadowProjectorCookieCamera;
    TesselEngine::Vector3 dirLight;
    float upDistance = 2;
    float backDistance = 2;
    TesselEngine::Ref<TesselEngine::Projector> shadowProjector;
    std::unique_ptr<_ShadowSyncProps> syncPropsCtrl;
    ERT_Size rtSizeType = ERT_Size::High;
    std::shared_ptr<TesselEngine::RenderTexture> renderTex;
    std::shared_ptr<TesselEngine::Shader> draw2ProjectCookieRtShader;
    TesselEngine::Ref<TesselEngine::GameObject> draw2ProjectCookieGO;
    std::unique_ptr<_Shadow_CmdBuf> draw2CookieTexCtrl;
    bool syncDirectionalLightShadowStrength = true;
    int _MainTex = 0;
    std::shared_ptr<TesselEngine::RenderTexture> usingCookieRT;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void DisposeParts();
};
