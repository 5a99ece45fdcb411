// Adapts a UI rectangle: active flag (when useIsActive), anchors, size, anchored position (x, y),
// rotation, scale and pivot per orientation; other code may hang callbacks on the turns.
#pragma once

#include "engine/Objects/RectTransform.h"
#include "uikit/adapt/AdaptBase.h"

#include <functional>

namespace ScreenAdapt {

struct RectTransformAdaptConfig {
    bool useIsActive = false;
    bool isActive = true;
    TesselEngine::Vector2 anchorMin;
    TesselEngine::Vector2 anchorMax;
    TesselEngine::Vector2 sizeDelta;
    TesselEngine::Vector3 localPosition;     // copied, never applied
    TesselEngine::Vector3 anchoredPosition;  // x and y applied; z stored as 0
    TesselEngine::Vector3 localEulerAngles;
    TesselEngine::Vector3 localScale{1, 1, 1};
    TesselEngine::Vector2 pivot{0.5f, 0.5f};
};

class RectTransformAdapt final : public AdaptBase<RectTransformAdaptConfig, TesselEngine::RectTransform> {
public:
    RectTransformAdapt() = default;
    // Callbacks belong to whoever set them on the original.
    RectTransformAdapt(const RectTransformAdapt& other) : AdaptBase(other) {}

    std::function<void()> onLandscapeAction;
    std::function<void()> onPortraitAction;

    void OnLandscape() override {
        if (onLandscapeAction) onLandscapeAction();
    }
    void OnPortrait() override {
        if (onPortraitAction) onPortraitAction();
    }

    void ApplyConfig(RectTransformAdaptConfig& config) override {
        AdaptBase::ApplyConfig(config);
        if (config.useIsActive) gameObject()->SetActive(config.isActive);
        TesselEngine::RectTransform* rect = mComponent();
        if (rect == nullptr) return;
        rect->SetAnchorMin(config.anchorMin);
        rect->SetAnchorMax(config.anchorMax);
        rect->SetSizeDelta(config.sizeDelta);
        rect->SetAnchoredPosition({config.anchoredPosition.x, config.anchoredPosition.y});
        rect->SetLocalEulerAngles(config.localEulerAngles);
        rect->SetLocalScale(config.localScale);
        rect->SetPivot(config.pivot);
    }
    void CopyProperty(RectTransformAdaptConfig& config) override {
        AdaptBase::CopyProperty(config);
        config.isActive = gameObject()->activeSelf();
        TesselEngine::RectTransform* rect = mComponent();
        if (rect == nullptr) return;
        config.anchorMin = rect->anchorMin();
        config.anchorMax = rect->anchorMax();
        config.sizeDelta = rect->sizeDelta();
        config.localPosition = rect->localPosition();
        config.anchoredPosition = {rect->anchoredPosition().x, rect->anchoredPosition().y, 0};
        config.localEulerAngles = rect->localEulerAngles();
        config.localScale = rect->localScale();
        config.pivot = rect->pivot();
    }
};

} // namespace ScreenAdapt
