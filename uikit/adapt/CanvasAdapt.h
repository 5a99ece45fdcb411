// Adapts a canvas scaler: its reference resolution, then its width-or-height match.
#pragma once

#include "engine/UI/CanvasScaler.h"
#include "uikit/adapt/AdaptBase.h"

namespace ScreenAdapt {

// These values reach the scaler as they stand when neither a template nor CopyProperty has
// replaced them.
struct CanvasAdaptConfig {
    TesselEngine::Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
};

class CanvasAdapt final : public AdaptBase<CanvasAdaptConfig, TesselEngine::CanvasScaler> {
public:
    CanvasAdapt() = default;
    CanvasAdapt(const CanvasAdapt&) = default;

    void ApplyConfig(CanvasAdaptConfig& config) override {
        AdaptBase::ApplyConfig(config);
        TesselEngine::CanvasScaler* scaler = mComponent();
        // With no scaler on the object there is nothing to adapt, and the configuration waits
        // unused.
        if (scaler == nullptr) return;
        scaler->SetReferenceResolution(config.referenceResolution);
        scaler->SetMatchWidthOrHeight(config.matchWidthOrHeight);
    }
    // Takes over the scaler's present settings, so applying the configuration later brings them
    // back. Without a scaler it leaves the configuration unchanged.
    void CopyProperty(CanvasAdaptConfig& config) override {
        AdaptBase::CopyProperty(config);
        TesselEngine::CanvasScaler* scaler = mComponent();
        if (scaler == nullptr) return;
        config.referenceResolution = scaler->referenceResolution();
        config.matchWidthOrHeight = scaler->matchWidthOrHeight();
    }
};

} // namespace ScreenAdapt
