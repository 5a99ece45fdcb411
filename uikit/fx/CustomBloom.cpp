/*
 * Draws glow objects into rt and has the main camera blur that texture and blend it over its image
 * through recorded command lists. Awake registers the component, finds the camera and records the
 * lists; enabling and disabling attach and detach them. OnPostRender redraws rt and passes the
 * current blur settings to the material. Glow objects find a bloom through FirstActive and put
 * themselves into its drawRenderers, whose entries can go null and are checked before use.
 */
#include "uikit/fx/CustomBloom.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Graphics.h"
#include "uikit/fx/GlowObject.h"

#include <algorithm>

using namespace TesselEngine;

namespace {

// The live blooms of one engine, in creation order, for glow objects to find.
struct BloomRegistry {
    std::vector<Ref<CustomBloom>> blooms;
};

BloomRegistry& Registry() { return Engine::Current().Service<BloomRegistry>(); }

// Compares by pointer, so another component's list with the same name does not count as this one.
bool Attached(const Camera& camera, const std::shared_ptr<CommandBuffer>& buffer) {
    const auto lists = camera.GetCommandBuffers(CameraEvent::BeforeImageEffects);
    return std::find(lists.begin(), lists.end(), buffer) != lists.end();
}

} // namespace

// Only settings and shaders are copied. The glow objects stay registered with the original, and
// the copy records its own lists in Awake.
CustomBloom::CustomBloom(const CustomBloom& other)
    : Behaviour(other), samplingIteration(other.samplingIteration), glowStrength(other.glowStrength), glowWidth(other.glowWidth),
      glowAdd(other.glowAdd), postRenderColor(other.postRenderColor), add(other.add), blur(other.blur), _isUseDepth(other._isUseDepth) {}

// Drops references to destroyed blooms before searching, so the loop can dereference each entry.
// The earliest created bloom wins when several are active.
CustomBloom* CustomBloom::FirstActive() {
    auto& blooms = Registry().blooms;
    std::erase_if(blooms, [](const Ref<CustomBloom>& b) { return !b; });
    for (const auto& b : blooms) {
        if (b->isActiveAndEnabled()) return b.Get();
    }
    return nullptr;
}

void CustomBloom::Awake() {
    // Registration comes before the camera check, so a bloom without a camera is listed too;
    // FirstActive passes over it because it is disabled.
    Registry().blooms.emplace_back(this);
    _maincamera = Camera::main();
    if (!_maincamera) {
        Console::LogWarning("CustomBloom on \"" + name() + "\" found no main camera and is disabled");
        SetEnabled(false);
        return;
    }
    // Adding the bit with OR keeps the depth modes that other effects have requested.
    _maincamera->SetDepthTextureMode(_maincamera->depthTextureMode() | DepthTextureDepth);
    InitCmdBuf();
}

void CustomBloom::InitCmdBuf() {
    _blurMat = std::make_shared<Material>(blur);
    _addMat = std::make_shared<Material>(add);
    // The texture has to exist before recording, because the blits below are given rt.
    InitRT();

    _blurCmd = std::make_shared<CommandBuffer>(BlurListName);
    _blurCmd->GetTemporaryRT("_TempImage", -1, -1, 0, FilterMode::Bilinear);
    // Each round blurs vertically into the temporary image and horizontally back, so the result
    // ends in rt. With 3 iterations and glowAdd 1 the offsets are 1, 2 and 3, in six blits. They
    // are fixed at recording time: changing samplingIteration or glowAdd later does not alter the
    // rounds in this list.
    float x = 1;
    for (int i = 0; i < samplingIteration; ++i) {
        // The direction is set inside the list, so it changes between blits when the list runs; a
        // value set on the shared material here would be the same for all of them.
        _blurCmd->SetGlobalVector("_Dir", {0, x, 0, 0});
        _blurCmd->Blit(rt, RenderTarget::Named("_TempImage"), _blurMat);
        _blurCmd->SetGlobalVector("_Dir", {x, 0, 0, 0});
        _blurCmd->Blit(RenderTarget::Named("_TempImage"), rt, _blurMat);
        x += glowAdd;
    }
    _blurCmd->SetGlobalTexture("_AddTex", rt);

    _blendCmd = std::make_shared<CommandBuffer>(BlendListName);
    _blendCmd->Blit(RenderTarget::CameraTarget(), RenderTarget::CameraTarget(), _addMat);
    _drawObjsCmd = std::make_shared<CommandBuffer>(DrawListName);
    Attach();
}

// Needs _maincamera to be set. The minimum of 1 keeps the texture valid while the camera reports
// an empty pixel area.
void CustomBloom::InitRT() {
    if (rt != nullptr) rt->Release();
    rt = std::make_shared<RenderTexture>(std::max(1, _maincamera->pixelWidth()), std::max(1, _maincamera->pixelHeight()), 0);
}

// Attaching is idempotent: creation and the first enable both ask for it.
void CustomBloom::Attach() {
    // Covers an enable after Awake found no camera, and one after ReleaseCmdBuf dropped the lists.
    // The blur list is added first because it sets _AddTex before the blend list draws.
    if (!_maincamera || _blurCmd == nullptr) return;
    if (!Attached(*_maincamera, _blurCmd)) _maincamera->AddCommandBuffer(CameraEvent::BeforeImageEffects, _blurCmd);
    if (!Attached(*_maincamera, _blendCmd)) _maincamera->AddCommandBuffer(CameraEvent::BeforeImageEffects, _blendCmd);
}

void CustomBloom::Detach() {
    if (!_maincamera) return;
    _maincamera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, _blurCmd);
    _maincamera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, _blendCmd);
}

void CustomBloom::OnEnable() {
    Attach();
    _showEnable = true;
}

void CustomBloom::OnDisable() {
    Detach();
    _showEnable = false;
}

void CustomBloom::OnPostRender() {
    if (!_showEnable || rt == nullptr) return;
    DrawGlow();
    SetProperties();
}

// The list is executed at the end of this method, after all draws are recorded.
void CustomBloom::DrawGlow() {
    _drawObjsCmd->Clear();
    _drawObjsCmd->SetRenderTarget(rt);
    // Clearing to transparent removes last frame's glow, so an object that was disabled since
    // leaves no trace.
    _drawObjsCmd->ClearRenderTarget(true, true, Color::clear());
    size_t used = 0;
    // Goes backwards, so the object registered first is drawn last.
    for (auto it = drawRenderers.rbegin(); it != drawRenderers.rend(); ++it) {
        const GlowObject* glow = it->Get();
        if (glow == nullptr || !glow->enabled()) continue;
        for (const auto& renderer : glow->meshlist) {
            // Skips renderers destroyed since the glow object gathered them, and particle systems,
            // which do not glow.
            if (!renderer || dynamic_cast<const ParticleSystemRenderer*>(renderer.Get()) != nullptr) continue;
            // A material of its own for each draw keeps one object's scale and colour from
            // overwriting another's before the list executes. Objects with 3 and 2 renderers use
            // five materials; the pool stays at the largest count reached.
            if (used == _glowMaterials.size()) _glowMaterials.push_back(std::make_shared<Material>(postRenderColor));
            const auto& material = _glowMaterials[used++];
            material->SetFloat("_Scale", glow->scale);
            material->SetColor("_Color", glow->color);
            _drawObjsCmd->DrawRenderer(renderer.Get(), material, 0, 0);
        }
    }
    Graphics::ExecuteCommandBuffer(*_drawObjsCmd);
}

void CustomBloom::SetProperties() {
    if (_blurMat == nullptr) return;
    _blurMat->SetInt("_SamplingIteration", samplingIteration);
    _blurMat->SetFloat("_Width", glowWidth);
    _blurMat->SetFloat("_Strength", glowStrength);
}

// Only this component's own lists leave the camera; other effects keep theirs.
void CustomBloom::ReleaseCmdBuf() {
    // Detaching comes first, since the camera removes the lists by the pointers that are cleared
    // below.
    Detach();
    if (_blendCmd != nullptr) _blendCmd->Clear();
    if (_blurCmd != nullptr) _blurCmd->Clear();
    _blendCmd = nullptr;
    _blurCmd = nullptr;
}

void CustomBloom::OnDestroy() {
    ReleaseCmdBuf();
    drawRenderers.clear();
    if (rt != nullptr) rt->Release();
    rt = nullptr;
    _glowMaterials.clear();
}
