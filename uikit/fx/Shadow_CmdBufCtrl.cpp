/*
 * Draws one object's renderers into a cookie texture and keeps a projector throwing that cookie
 * along the light. LateUpdate drives it in a fixed order: the drawer gathers renderers and fills
 * the texture, the light direction is estimated from the first renderer, the syncer places camera
 * and projector by it, and the projector's material gets the texture. Both helpers are built on
 * the first LateUpdate and point back at their controller, so a copied controller starts without
 * them and builds its own.
 */
#include "uikit/fx/Shadow_CmdBufCtrl.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Shader.h"
#include "engine/UI/Screen.h"
#include "uikit/fx/LightEstimate.h"

#include <string>

using namespace TesselEngine;

// ---- the cookie drawer ----

_Shadow_CmdBuf::_Shadow_CmdBuf(Shadow_CmdBufCtrl& owner_) : owner(&owner_), cam(owner_.shadowProjectorCookieCamera) {
    InitCmdBuf();
    RetrieveRenderers();
}

void _Shadow_CmdBuf::InitCmdBuf() {
    cmdBuf = std::make_unique<CommandBuffer>(CommandBufferName);
    // The shader is read when the drawer is built; assigning another one to the controller later
    // does not change this material.
    cmdBufMat = std::make_shared<Material>(owner->draw2ProjectCookieRtShader);
}

void _Shadow_CmdBuf::Step() {
    if (owner == nullptr) return;
    // The camera may be assigned after the drawer was built, so an empty reference is looked up
    // again on each step.
    if (!cam) cam = owner->shadowProjectorCookieCamera;
    if (!cam) return;
    // The texture comes first because PushCmdBuf records it as the render target.
    UpdateRT();
    RetrieveRenderers();
    PushCmdBuf();
    DrawCmdBuf();
}

void _Shadow_CmdBuf::UpdateRT() {
    if (!cam) return;
    if (NeedUpdateRT()) lastUsingRT = usingRT;
}

// Despite its name this does the swap itself: it releases the old texture, takes the new one and
// returns true if it did. A null texture is tried again on every call, so an authored texture
// assigned late is still picked up.
bool _Shadow_CmdBuf::NeedUpdateRT() {
    const int wanted = static_cast<int>(owner->rtSizeType);
    if (usingRT != nullptr && lastCookieRtSize == wanted) return false;
    // Must run before lastCookieRtSize changes, since ReleaseRT uses the old size to tell a pooled
    // texture from the authored one. Going from High to Custom, it still sees 512 and returns the
    // texture to the pool.
    ReleaseRT();
    if (wanted > 0) {
        usingRT = RenderTexture::GetTemporary(wanted, wanted, 0, RenderTextureFormat::RGB565);
    } else {
        usingRT = owner->renderTex;
    }
    if (usingRT != nullptr) usingRT->SetName("ShadowProjectorRT_" + std::to_string(wanted) + "x" + std::to_string(wanted));
    lastCookieRtSize = wanted;
    return true;
}

void _Shadow_CmdBuf::ReleaseRT() {
    // The authored texture (Custom) is not the pool's to take back.
    if (usingRT != nullptr && lastCookieRtSize != -1) RenderTexture::ReleaseTemporary(usingRT);
    usingRT = nullptr;
}

void _Shadow_CmdBuf::RetrieveRenderers() {
    drawRenderers.clear();
    if (owner == nullptr || !owner->draw2ProjectCookieGO) return;
    for (auto* renderer : owner->draw2ProjectCookieGO->GetComponentsInChildren<Renderer>()) drawRenderers.emplace_back(renderer);
    // Walks backwards so that erasing an entry does not shift those still to be checked.
    for (auto i = drawRenderers.size(); i-- > 0;) {
        if (dynamic_cast<ParticleSystemRenderer*>(drawRenderers[i].Get()) == nullptr) continue;
        drawRenderers.erase(drawRenderers.begin() + static_cast<std::ptrdiff_t>(i));
        Console::Log(ParticleSkipLine);
    }
}

void _Shadow_CmdBuf::PushCmdBuf() {
    // The buffer is reused each frame; without the clear, the draws of earlier frames would pile
    // up.
    cmdBuf->Clear();
    cmdBuf->SetRenderTarget(usingRT);
    // Clears colour only; the temporary texture is requested with 0 depth bits.
    cmdBuf->ClearRenderTarget(false, true, Color::clear());
    cmdBuf->SetViewProjectionMatrices(cam->worldToCameraMatrix(), cam->projectionMatrix());
    AddDrawRendererCmdBuf();
}

void _Shadow_CmdBuf::AddDrawRendererCmdBuf() {
    for (const auto& renderer : drawRenderers) {
        // Draws with the cookie material in place of the renderer's own, and skips references
        // whose renderer is gone.
        if (renderer) cmdBuf->DrawRenderer(renderer.Get(), cmdBufMat);
    }
}

void _Shadow_CmdBuf::DrawCmdBuf() { Graphics::ExecuteCommandBuffer(*cmdBuf); }

void _Shadow_CmdBuf::ReleaseCmdBuf() {
    if (cmdBuf != nullptr) cmdBuf->Clear();
}

void _Shadow_CmdBuf::ClearRenderers() { drawRenderers.clear(); }

Vector4 _Shadow_CmdBuf::lightDirection() const {
    if (drawRenderers.empty() || owner == nullptr || !owner->followTarget) return {};
    return LightEstimate::FromProbes(owner->followTarget->position(), drawRenderers.front().Get());
}

// A null owner marks the drawer as disposed: a second Dispose returns at once and Step does
// nothing. The texture is released while lastCookieRtSize still says whether it came from the
// pool.
void _Shadow_CmdBuf::Dispose() {
    if (owner == nullptr) return;
    ReleaseCmdBuf();
    ReleaseRT();
    ClearRenderers();
    owner = nullptr;
    lastUsingRT = nullptr;
    usingRT = nullptr;
}

// ---- the placement syncer ----

_ShadowSyncProps::_ShadowSyncProps(Shadow_CmdBufCtrl& owner_) : _Color(Shader::PropertyToID("_Color")), owner(&owner_) {}

void _ShadowSyncProps::Step() {
    if (owner == nullptr || !owner->shadowProjectorCookieCamera || !owner->followTarget || !owner->shadowProjector) return;
    RetriveInfos();
    SyncProps();
}

// Transforms are looked up until found, but the material and its colour are taken only once, so
// _initColor stays the colour from before the first sync.
void _ShadowSyncProps::RetriveInfos() {
    if (!camTrans) camTrans = owner->shadowProjectorCookieCamera->transform();
    if (!projTrans) projTrans = owner->shadowProjector->transform();
    if (_infosTaken) return;
    _infosTaken = true;
    projectorMat = owner->shadowProjector->material();
    if (projectorMat != nullptr) _initColor = projectorMat->GetColor("_Color");
}

void _ShadowSyncProps::SyncProps() {
    const Vector3 L = LightEstimate::SafeNormalize(owner->dirLight);
    const Vector3 P = owner->followTarget->position();
    // The rotation is set before up() is read, because the upward offset follows the camera's new
    // orientation.
    camTrans->SetRotation(Quaternion::LookRotation(L));
    const Vector3 U = camTrans->up();
    camTrans->SetPosition(P + L * (1 + owner->backDistance) + U * owner->upDistance);

    Projector* projector = owner->shadowProjector.Get();
    const Camera* camera = owner->shadowProjectorCookieCamera.Get();
    // The projector takes over the camera's pose, orthographic size and far plane, so the cookie
    // is thrown through the same volume it was drawn from.
    projTrans->SetPositionAndRotation(camTrans->position(), camTrans->rotation());
    projector->SetOrthographicSize(camera->orthographicSize());
    projector->SetFarClipPlane(camera->farClipPlane());
    // With the flag set, the captured colour is written back every frame, so a change made to it
    // elsewhere does not last.
    if (owner->syncDirectionalLightShadowStrength && projectorMat != nullptr) projectorMat->SetColor("_Color", _initColor);
    // The casts avoid integer division: 1920 by 1080 gives about 1.78 instead of 1.
    projector->SetAspectRatio(static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
}

void _ShadowSyncProps::Dispose() {
    owner = nullptr;
    camTrans = nullptr;
    projTrans = nullptr;
    projectorMat = nullptr;
}

// ---- the controller ----

Shadow_CmdBufCtrl::Shadow_CmdBufCtrl(const Shadow_CmdBufCtrl& other)
    : Behaviour(other), followTarget(other.followTarget), shadowProjectorCookieCamera(other.shadowProjectorCookieCamera),
      upDistance(other.upDistance), backDistance(other.backDistance), shadowProjector(other.shadowProjector), rtSizeType(other.rtSizeType),
      renderTex(other.renderTex), draw2ProjectCookieRtShader(other.draw2ProjectCookieRtShader), draw2ProjectCookieGO(other.draw2ProjectCookieGO),
      syncDirectionalLightShadowStrength(other.syncDirectionalLightShadowStrength) {}

void Shadow_CmdBufCtrl::Awake() { _MainTex = Shader::PropertyToID("_MainTex"); }

// Followed and drawn object change together and take effect at the next LateUpdate. Null clears
// both: the syncer then stands still and the cookie is cleared with nothing drawn into it.
void Shadow_CmdBufCtrl::SetTarget(GameObject* target) {
    followTarget = target != nullptr ? target->transform() : nullptr;
    draw2ProjectCookieGO = target;
}

void Shadow_CmdBufCtrl::RetrieveRenderers() {
    if (draw2CookieTexCtrl != nullptr) draw2CookieTexCtrl->RetrieveRenderers();
}

// Relies on the renderers the drawer gathered last; with none, or without an object, the result is
// a zero vector.
Vector4 Shadow_CmdBufCtrl::lightDirection() const {
    if (draw2CookieTexCtrl == nullptr || draw2CookieTexCtrl->renderers().empty() || !draw2ProjectCookieGO) return {};
    return LightEstimate::FromProbes(draw2ProjectCookieGO->transform()->position(), draw2CookieTexCtrl->renderers().front().Get());
}

void Shadow_CmdBufCtrl::LateUpdate() {
    if (draw2CookieTexCtrl == nullptr) draw2CookieTexCtrl = std::make_unique<_Shadow_CmdBuf>(*this);
    draw2CookieTexCtrl->Step();

    const Vector4 v = lightDirection();
    // The shader gets the estimate itself, the camera its opposite: an estimate of (0, 1, 0) makes
    // dirLight (0, -1, 0), so the camera looks down. This must be set before the syncer steps.
    dirLight = {-v.x, -v.y, -v.z};
    Shader::SetGlobalVector("_PropLightDir", {v.x, v.y, v.z, 0});

    if (syncPropsCtrl == nullptr) syncPropsCtrl = std::make_unique<_ShadowSyncProps>(*this);
    syncPropsCtrl->Step();

    usingCookieRT = draw2CookieTexCtrl->GetUsingRT();
    if (usingCookieRT != nullptr && shadowProjector && shadowProjector->material() != nullptr) {
        // Assigned every frame because a change of rtSizeType returns the old texture to the pool
        // and the material must not keep showing it.
        shadowProjector->material()->SetTexture("_MainTex", usingCookieRT);
    }
}

void Shadow_CmdBufCtrl::OnDestroy() { DisposeParts(); }

// Dispose has to come before reset: the drawer has no destructor of its own that would hand the
// pooled texture back.
void Shadow_CmdBufCtrl::DisposeParts() {
    if (syncPropsCtrl != nullptr) syncPropsCtrl->Dispose();
    syncPropsCtrl.reset();
    if (draw2CookieTexCtrl != nullptr) draw2CookieTexCtrl->Dispose();
    draw2CookieTexCtrl.reset();
}
