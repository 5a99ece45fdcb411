// A screen bloom on compute kernels at a fifth of the screen size, combined with the camera
// image through the Trans material. It tests the device first and stays off where compute
// shaders are missing or the test kernel writes nothing.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/CameraCallbacks.h"
#include "engine/Rendering/ComputeShader.h"
#include "engine/Rendering/GUI.h"
#include "engine/Rendering/Material.h"

#include <array>
#include <memory>
#include <string>

class Blur final : public TesselEngine::Behaviour, public TesselEngine::ImageEffect, public TesselEngine::GuiDrawer {
public:
    // One record of the support test's buffer, as the kernel lays it out: 19 floats.
    struct VecMatPair {
        std::array<float, 3> point;
        TesselEngine::Matrix4x4 matrix;
    };
    static_assert(sizeof(VecMatPair) == 76);

    Blur() = default;
    Blur(const Blur& other);

    [[nodiscard]] bool checkSupportComputeShader();
    [[nodiscard]] bool SOCcompute();
    void updateRTsize();
    void RequstRT();

    void OnRenderImage(const std::shared_ptr<TesselEngine::RenderTexture>& source,
                       const std::shared_ptr<TesselEngine::RenderTexture>& destination) override;
    void OnGUI() override;

    int sizex = 0;
    int sizey = 0;
    std::shared_ptr<TesselEngine::ComputeShader> compute;
    std::shared_ptr<TesselEngine::RenderTexture> rtInput;
    std::shared_ptr<TesselEngine::RenderTexture> BloomRT;
    TesselEngine::Ref<TesselEngine::Camera> camera;
    int _BlurLevel = 2;
    float _LuminanceThreshold = 0.5f;
    float BloomArea = 2;
    std::shared_ptr<TesselEngine::Material> Trans;
    std::array<VecMatPair, 5> output{};

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseTextures(bool toPool);
    std::string _lastPassLine;  // the per-pass line is written when it changes
};
