/*
 * Renders the scene again from a camera mirrored in this object's plane and publishes the images
 * as shader globals. The plane passes near the object's position with its up axis as normal.
 * LateUpdate drives RenderReflection, which prepares the mirror camera and textures, copies the
 * source camera's settings, renders, keeps a sharp copy and then blurs if asked. The globals are
 * shared, so with several reflections the one rendered last is what shaders see.
 */
#include "uikit/fx/PlanarReflection.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/Skybox.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"
#include "uikit/fx/LightEstimate.h"

#include <algorithm>

using namespace TesselEngine;

namespace {

constexpr const char* HeightAttenShader = "Realtime Planar Reflections/Height Atten";
// Blur compares these names with the shader of the current material. They must match the shaders
// of the materials it loads, or it would load one again on every blur.
constexpr const char* GossBlurShader = "Realtime Planar Reflections/Blur";
constexpr const char* NoiseBlurShader = "NOISEOFFSET";

// The reflections of one engine: the re-entrancy flag they share, their ids, who lives.
struct ReflectionState {
    bool insideRendering = false;
    int nextId = 0;
    std::vector<Ref<PlanarReflection>> live;
};

ReflectionState& State() { return Engine::Current().Service<ReflectionState>(); }

// Clears the flag and the mirrored culling on every way out of a render, so that one failed
// render does not stop reflections for good.
class RenderingScope final {
public:
    RenderingScope() { State().insideRendering = true; }
    ~RenderingScope() {
        GL::SetInvertCulling(false);
        State().insideRendering = false;
    }
    RenderingScope(const RenderingScope&) = delete;
    RenderingScope& operator=(const RenderingScope&) = delete;
};

// The side the textures are made with: authored sizes outside 1 to 1024 are clamped, so that
// a size of 0 still gives working textures and a working blur.
int TextureSide(int authored) { return std::clamp(authored, 1, 1024); }

// Gives a mirror texture's pixel memory back: the shader globals may still name it, but it
// holds nothing until it is drawn into again.
void Free(std::shared_ptr<RenderTexture>& texture) {
    if (texture != nullptr) texture->Release();
    texture = nullptr;
}

std::shared_ptr<RenderTexture> MirrorTexture(int size, const std::string& name) {
    auto rt = std::make_shared<RenderTexture>(size, size, 16);
    rt->SetName(name);
    rt->SetIsPowerOfTwo(true);
    return rt;
}

} // namespace

// Settings, the source camera and the blur material carry over. The mirror camera, textures and id
// do not: the copy takes an id in Awake and makes the rest at its first render, so neither
// instance destroys the other's.
PlanarReflection::PlanarReflection(const PlanarReflection& other)
    : Behaviour(other), m_Camera(other.m_Camera), m_CameraPath(other.m_CameraPath), m_TextureSize(other.m_TextureSize),
      m_ClipPlaneOffset(other.m_ClipPlaneOffset), m_ReflectionTint(other.m_ReflectionTint), m_UseLightMap(other.m_UseLightMap),
      m_ReflectLayers(other.m_ReflectLayers), B_EnableBlur(other.B_EnableBlur), blurtype(other.blurtype), m_Iterations(other.m_Iterations),
      m_Interpolation(other.m_Interpolation), m_BlurMat(other.m_BlurMat), m_EnableHeightSharp(other.m_EnableHeightSharp),
      m_HeightPower(other.m_HeightPower), m_HeightAdd(other.m_HeightAdd), IsOpenRenderProfilling(other.IsOpenRenderProfilling),
      RenderFrequncy(other.RenderFrequncy) {}

bool PlanarReflection::s_InsideRendering() { return State().insideRendering; }

// The oldest surviving reflection, disabled ones included, so its textures may be null.
PlanarReflection* PlanarReflection::First() {
    auto& live = State().live;
    std::erase_if(live, [](const Ref<PlanarReflection>& r) { return !r; });
    return live.empty() ? nullptr : live.front().Get();
}

void PlanarReflection::Awake() {
    auto& state = State();
    // Ids start at 1 and are not reused within an engine, which keeps the names of mirror cameras
    // and textures distinct.
    _instanceId = ++state.nextId;
    state.live.emplace_back(this);
}

void PlanarReflection::Start() { m_SdrHeightAtten = Shader::Find(HeightAttenShader); }

void PlanarReflection::LateUpdate() {
    if (!IsOpenRenderProfilling) {
        RenderReflection();
        return;
    }
    // RenderFrequncy is an interval, not a rate. With 0.1 and frames of 0.04, a render resets
    // curtime and the line below makes it 0.04; it then grows to 0.08 and 0.12, so every third
    // frame renders.
    if (curtime > RenderFrequncy) {
        RenderReflection();
        curtime = 0;
    }
    curtime += static_cast<float>(Time::deltaTime());
}

void PlanarReflection::OnDisable() {
    // The colour texture stands for the whole set, which CreateMirrorObjects makes together. It
    // builds everything again at the next render after enabling.
    if (m_RTReflectionColor == nullptr) return;
    Free(m_RTReflectionColor);
    Free(m_RTOriginalReflectionColor);
    Free(m_RTHeightAtten);
    if (m_ReflectionCamera) Object::DestroyImmediate(m_ReflectionCamera->gameObject());
    m_ReflectionCamera = nullptr;
}

// Handles a mirror camera that is still there; OnDisable clears the reference when it has already
// destroyed it.
void PlanarReflection::OnDestroy() {
    if (m_ReflectionCamera) Object::DestroyImmediate(m_ReflectionCamera->gameObject());
}

// The path is tried under this object's own root first and then across the scene, so a copied
// hierarchy prefers its own camera. A camera not found is searched for again at each render
// attempt.
void PlanarReflection::FindCamera() {
    if (m_Camera || m_CameraPath.empty()) return;
    Transform* found = transform()->root()->Find(m_CameraPath);
    if (found == nullptr) {
        GameObject* object = GameObject::Find(m_CameraPath);
        found = object != nullptr ? object->transform() : nullptr;
    }
    if (found != nullptr) m_Camera = found->gameObject()->GetComponent<Camera>();
}

void PlanarReflection::RenderReflection() {
    FindCamera();
    if (!m_Camera || s_InsideRendering()) return;
    // Must come after the check above: the scope clears the shared flag when it ends, so a nested
    // call that made one would unlock the outer render too early.
    const RenderingScope scope;

    CreateMirrorObjects();
    Camera* reflection = m_ReflectionCamera.Get();
    UpdateCameraModes(m_Camera.Get(), reflection);

    const Vector3 p = transform()->position();
    const Vector3 n = transform()->up();
    // Solves dot(n, x) + d = 0 for a plane raised by the offset. For a floor at height 2 facing up
    // with offset 0.1, d is -2.1, and a camera at height 5 is mirrored to -0.8.
    const float d = -Vector3::Dot(n, p) - m_ClipPlaneOffset;
    const Vector4 plane(n, d);

    Matrix4x4 R = Matrix4x4::zero();
    CalculateReflectionMatrix(R, plane);
    const Vector3 mirrored = R.MultiplyPoint3x4(m_Camera->transform()->position());
    // The mirror applies first and the source camera's view second, so world points are reflected
    // and then seen from the original viewpoint.
    reflection->SetWorldToCameraMatrix(m_Camera->worldToCameraMatrix() * R);

    // Reads the view matrix set just above, so the order of these two steps matters.
    const Vector4 clip = CameraSpacePlane(*reflection, p, n, 1);
    // Tilting the near plane onto the mirror cuts away geometry behind the surface, which would
    // otherwise cover the reflection.
    Matrix4x4 projection = m_Camera->projectionMatrix();
    CalculateObliqueMatrix(projection, clip);
    reflection->SetProjectionMatrix(projection);

    // Layer 4 is left out whatever m_ReflectLayers contains.
    reflection->SetCullingMask(~(1 << 4) & m_ReflectLayers);
    reflection->SetTargetTexture(m_RTReflectionColor);

    // Mirroring reverses triangle winding, so without this the front faces would be culled instead
    // of the back faces.
    GL::SetInvertCulling(true);
    const Vector3 euler = m_Camera->transform()->eulerAngles();
    reflection->transform()->SetPosition(mirrored);
    reflection->transform()->SetRotation(Quaternion::Euler(0, euler.y, euler.z));
    reflection->Render();

    // A second render with the same matrices fills the height texture over black. The changed
    // clear settings do not last: UpdateCameraModes copies the source's again at the next render.
    if (m_EnableHeightSharp) {
        reflection->SetClearFlags(CameraClearFlags::SolidColor);
        reflection->SetBackgroundColor({0, 0, 0, 1});
        reflection->SetTargetTexture(m_RTHeightAtten);
        reflection->RenderWithShader(m_SdrHeightAtten != nullptr ? m_SdrHeightAtten->name() : std::string(), "");
    }
    reflection->transform()->SetPosition(m_Camera->transform()->position());
    GL::SetInvertCulling(false);

    // Has to precede Blur, which overwrites m_RTReflectionColor; this copy is what shaders get as
    // the sharp image.
    Graphics::Blit(m_RTReflectionColor, m_RTOriginalReflectionColor);
    if (B_EnableBlur) Blur();

    if (m_EnableHeightSharp) {
        Shader::SetGlobalTexture("_HeightAttenTex", m_RTHeightAtten);
        Shader::EnableKeyword("RPR_HEIGHT_ATTEN");
        Shader::SetGlobalFloat("_HPower", m_HeightPower);
        Shader::SetGlobalFloat("_HADD", m_HeightAdd);
    } else {
        // The keyword is global and stays on until disabled, so switching m_EnableHeightSharp off
        // needs this branch.
        Shader::DisableKeyword("RPR_HEIGHT_ATTEN");
    }
    Shader::SetGlobalTexture("_ReflectionTex", m_RTReflectionColor);
    Shader::SetGlobalTexture("_SharpReflectionTex", m_RTOriginalReflectionColor);
    Shader::SetGlobalColor("_ReflectionTint", m_ReflectionTint);
}

// Blurs m_RTReflectionColor by way of a temporary texture, and both variants leave their result
// there. Without a material the image stays sharp and the rest of the render carries on.
void PlanarReflection::Blur() {
    const bool goss = blurtype == Blurtype::GossBlur;
    const char* wantedShader = goss ? GossBlurShader : NoiseBlurShader;
    // Also catches a change of blurtype at run time: the old material's shader name no longer
    // matches, so the other one is loaded.
    if (m_BlurMat == nullptr || m_BlurMat->shader() == nullptr || m_BlurMat->shader()->name() != wantedShader) {
        m_BlurMat = RenderSystem::Current().LoadMaterial(goss ? "Blur" : "BlurNoise");
    }
    if (m_BlurMat == nullptr) {
        Console::LogWarning(std::string("PlanarReflection has no blur material \"") + (goss ? "Blur" : "BlurNoise") + "\": not blurred");
        return;
    }
    const int side = TextureSide(m_TextureSize);
    auto temp = RenderTexture::GetTemporary(side, side, 0, m_RTReflectionColor->format());
    if (goss) {
        for (int i = 0; i < m_Iterations; ++i) {
            // The radius widens each round: an interpolation of 0.5 gives 0.5, 1 and 1.5 over
            // three iterations. Zero iterations leave the image unblurred.
            m_BlurMat->SetFloat("_Radius", m_Interpolation + m_Interpolation * static_cast<float>(i));
            Graphics::Blit(m_RTReflectionColor, temp, m_BlurMat, 0);
            Graphics::Blit(temp, m_RTReflectionColor, m_BlurMat, 1);
        }
    } else {
        // Here the iteration count sets the noise scale instead of repeating the blur: 3
        // iterations and an interpolation of 0.5 give scale 30 and strength 0.05 in one round.
        m_BlurMat->SetFloat("_NoiseScale", static_cast<float>(m_Iterations) * 10);
        m_BlurMat->SetFloat("_NoiseStrenth", m_Interpolation / 10);
        Graphics::Blit(m_RTReflectionColor, temp, m_BlurMat, -1);
        Graphics::Blit(temp, m_RTReflectionColor);
    }
    RenderTexture::ReleaseTemporary(temp);
}

// Creates what is missing and otherwise returns early, so calling it before each render is cheap.
void PlanarReflection::CreateMirrorObjects() {
    const std::string id = std::to_string(_instanceId);
    if (!m_ReflectionCamera) {
        GameObject* go = GameObject::Create("RPR_Camera_" + id);
        auto* camera = go->AddComponent<Camera>();
        go->AddComponent<Skybox>();
        // Disabled so that it draws only when RenderReflection calls Render, not as an ordinary
        // camera each frame.
        camera->SetEnabled(false);
        go->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
        m_ReflectionCamera = camera;
    }
    // Compares authored sizes, not clamped ones. A size of 4096 makes textures of 1024; checking
    // against 1024 would rebuild them at every render.
    if (m_RTReflectionColor != nullptr && m_OldReflectionTextureSize == m_TextureSize) return;
    const int size = TextureSide(m_TextureSize);
    Free(m_RTReflectionColor);
    Free(m_RTHeightAtten);
    Free(m_RTOriginalReflectionColor);
    m_RTReflectionColor = MirrorTexture(size, "RPR_RTColor_" + id);
    m_OldReflectionTextureSize = m_TextureSize;
    m_RTHeightAtten = MirrorTexture(size, "RPR_RTAtten_" + id);
    m_RTOriginalReflectionColor = MirrorTexture(size, "RPR_RTOrigColor_" + id);
}

// Runs at each render, so changes to the source camera show up in the reflection.
void PlanarReflection::UpdateCameraModes(Camera* src, Camera* dest) {
    if (dest == nullptr || src == nullptr) return;
    dest->SetClearFlags(src->clearFlags());
    dest->SetBackgroundColor(src->backgroundColor());
    if (src->clearFlags() == CameraClearFlags::Skybox) {
        const auto* sky = src->GetComponent<Skybox>();
        auto* mysky = dest->GetComponent<Skybox>();
        if (mysky != nullptr) {
            // A source without a sky material of its own switches the mirror's skybox off, so one
            // copied earlier does not stay in use.
            if (sky == nullptr || sky->material() == nullptr) {
                mysky->SetEnabled(false);
            } else {
                mysky->SetEnabled(true);
                mysky->SetMaterial(sky->material());
            }
        }
    }
    dest->SetFarClipPlane(src->farClipPlane());
    dest->SetNearClipPlane(src->nearClipPlane());
    dest->SetOrthographic(src->orthographic());
    dest->SetFieldOfView(src->fieldOfView());
    dest->SetAspect(src->aspect());
    dest->SetOrthographicSize(src->orthographicSize());
}

// Builds x' = x - 2 * (dot(n, x) + d) * n, which needs a unit normal. For the plane (0, 1, 0, -2),
// row 1 is (0, -1, 0, 4), so a point at height 5 lands at -1, as far below height 2 as it was
// above.
void PlanarReflection::CalculateReflectionMatrix(Matrix4x4& m, Vector4 plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    m.SetRow(0, {1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * a * d});
    m.SetRow(1, {-2 * a * b, 1 - 2 * b * b, -2 * b * c, -2 * b * d});
    m.SetRow(2, {-2 * a * c, -2 * b * c, 1 - 2 * c * c, -2 * c * d});
    m.SetRow(3, {0, 0, 0, 1});
}

// Gives the plane in cam's view space, through the same offset point that d describes in
// RenderReflection. The normal is transformed as a direction, without translation, and w is chosen
// so that points on the plane evaluate to 0. A sideSign of -1 would face it the other way.
Vector4 PlanarReflection::CameraSpacePlane(const Camera& cam, Vector3 pos, Vector3 normal, float sideSign) const {
    const Vector3 q = pos + normal * m_ClipPlaneOffset;
    const Matrix4x4 m = cam.worldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(q);
    const Vector3 cnormal = LightEstimate::SafeNormalize(m.MultiplyVector(normal)) * sideSign;
    return {cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal)};
}

// Replaces the near plane with clipPlane, given in camera space. The signs of its x and y pick the
// frustum corner opposite the plane, and q is that corner in camera space. Scaling by 2 / dot
// makes the far plane pass through it, which keeps depth range. Only row 2 changes, so screen
// positions stay the same while depth values differ from the source camera's.
void PlanarReflection::CalculateObliqueMatrix(Matrix4x4& projection, Vector4 clipPlane) {
    const Vector4 q = projection.inverse() * Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1, 1);
    const float dot = Vector4::Dot(clipPlane, q);
    if (dot == 0) return;  // a plane through the eye: no oblique near plane to make
    const Vector4 c = clipPlane * (2.0f / dot);
    // The near plane is the sum of rows 2 and 3, so subtracting row 3 here makes that sum exactly
    // c.
    projection.SetRow(2, c - projection.GetRow(3));
}

// A repeated call returns without registering again. The key "m_Camera" holds a path, not a
// camera; FindCamera resolves it at render time, when the hierarchy exists. A missing key keeps
// the current path.
void PlanarReflection::Register(ComponentRegistry& registry) {
    if (registry.IsRegistered("PlanarReflection")) return;
    registry.Register<PlanarReflection>("PlanarReflection", [](PlanarReflection& reflection, const ComponentRegistry::Json& j) {
        reflection.m_CameraPath = TemplateJson::String(j, "m_Camera", reflection.m_CameraPath);
    });
}
