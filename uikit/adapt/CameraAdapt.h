// Adapts a camera: its orthographic size per orientation.
#pragma once

#include "engine/Rendering/Camera.h"
#include "uikit/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct CameraAdaptConfig {
    float orthographicSize = 5;
};

class CameraAdapt final : public AdaptBase<CameraAdaptConfig, TesselEngine::Camera> {
public:
    CameraAdapt() = default;
    CameraAdapt(const CameraAdapt&) = default;

    // AdaptBase::OnChange calls this with the configuration for the screen's shape, at
    // registration and on each turn.
    void ApplyConfig(CameraAdaptConfig& config) override {
        AdaptBase::ApplyConfig(config);
        if (TesselEngine::Camera* camera = mComponent()) camera->SetOrthographicSize(config.orthographicSize);
    }
    // The way back: Reset and the two Copy2 methods use it to store the camera's size. Without a
    // camera the configuration keeps its value.
    void CopyProperty(CameraAdaptConfig& config) override {
        AdaptBase::CopyProperty(config);
        if (TesselEngine::Camera* camera = mComponent()) config.orthographicSize = camera->orthographicSize();
    }
};

} // namespace ScreenAdapt
