// A real-time mirror on a flat surface: the component's object gives the plane (its position
// and up axis); each frame, or at a set period, a hidden reflection camera renders the scene
// mirrored through that plane with an oblique near plane on it, optionally blurred and with a
// height mask, and the textures and a tint go to the floor's shader as globals.
//
//   {"type": "PlanarReflection", "m_Camera": "CameraControl/Main Camera"}
// A template names its camera by the path of the camera's object from the root of the
// reflection's own hierarchy (else from a scene's root object); the reflection looks it up
// when it renders without a camera, so every instance finds its own.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderTexture.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

class PlanarReflection final : public TesselEngine::Behaviour {
public:
    enum class Blurtype { NoiseBlur = 0, GossBlur = 1 };

    PlanarReflection() = default;
    PlanarReflection(const PlanarReflection& other);

    // The first live one in this engine, or null (the debug fly camera shows its textures).
    [[nodiscard]] static PlanarReflection* First();

    void RenderReflection();
    void CreateMirrorObjects();
    void UpdateCameraModes(TesselEngine::Camera* src, TesselEngine::Camera* dest);
    static void CalculateReflectionMatrix(TesselEngine::Matrix4x4& reflectionMat, TesselEngine::Vector4 plane);
    [[nodiscard]] TesselEngine::Vector4 CameraSpacePlane(const TesselEngine::Camera& cam, TesselEngine::Vector3 pos,
                                                         TesselEngine::Vector3 normal, float sideSign) const;
    static void CalculateObliqueMatrix(TesselEngine::Matrix4x4& projection, TesselEngine::Vector4 clipPlane);
    [[nodiscard]] static float sgn(float a) { return a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f); }

    [[nodiscard]] int InstanceId() const { return _instanceId; }

    TesselEngine::Ref<TesselEngine::Camera> m_Camera;
    std::string m_CameraPath;  // the template's m_Camera
    int m_TextureSize = 512;
    float m_ClipPlaneOffset = 0.07f;
    TesselEngine::Color m_ReflectionTint{1, 1, 1, 1};
    bool m_UseLightMap = false;
    int m_ReflectLayers = -1;
    bool B_EnableBlur = false;
    Blurtype blurtype = Blurtype::NoiseBlur;
    int m_Iterations = 1;
    float m_Interpolation = 1;
    std::shared_ptr<TesselEngine::Material> m_BlurMat;
    bool m_EnableHeightSharp = false;
    float m_HeightPower = 1;
    float m_HeightAdd = 1;
    std::shared_ptr<TesselEngine::RenderTexture> m_RTReflectionColor;
    std::shared_ptr<TesselEngine::RenderTexture> m_RTOriginalReflectionColor;
    std::shared_ptr<TesselEngine::RenderTexture> m_RTHeightAtten;
    std::shared_ptr<TesselEngine::Shader> m_SdrHeightAtten;
    TesselEngine::Ref<TesselEngine::Camera> m_ReflectionCamera;
    int m_OldReflectionTextureSize = 0;
    bool IsOpenRenderProfilling = false;
    float RenderFrequncy = 0.1f;
    float curtime = 0;

    // Set while any reflection of this engine renders.
    [[nodiscard]] static bool s_InsideRendering();

    void RemapReferences(const TesselEngine::ObjectMap& map) override { m_Camera = map.Remap(m_Camera); }
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindCamera();
    void Blur();
    int _instanceId = 0;
};
