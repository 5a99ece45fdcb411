// Adapts a transform: always its object's active flag, then position, rotation and scale per
// orientation; with updateApply the pose is held at the configuration every frame.
#pragma once

#include "engine/Objects/Transform.h"
#include "uikit/adapt/AdaptBase.h"

namespace ScreenAdapt {

// The scale starts at ones, since a zero scale would collapse the object to a point when applied.
struct TransformAdaptConfig {
    bool updateApply = false;
    bool isActive = true;
    TesselEngine::Vector3 localPosition;
    TesselEngine::Vector3 localEulerAngles;
    TesselEngine::Vector3 localScale{1, 1, 1};
};

class TransformAdapt final : public AdaptBase<TransformAdaptConfig, TesselEngine::Transform> {
public:
    TransformAdapt() = default;
    TransformAdapt(const TransformAdapt&) = default;

    // The active flag is set before the component check, so it takes effect even when there is no
    // transform to pose. Position, angles and scale are local, relative to the parent.
    void ApplyConfig(TransformAdaptConfig& config) override {
        AdaptBase::ApplyConfig(config);
        gameObject()->SetActive(config.isActive);
        TesselEngine::Transform* t = mComponent();
        if (t == nullptr) return;
        t->SetLocalPosition(config.localPosition);
        t->SetLocalEulerAngles(config.localEulerAngles);
        t->SetLocalScale(config.localScale);
    }
    void CopyProperty(TransformAdaptConfig& config) override {
        AdaptBase::CopyProperty(config);
        config.isActive = gameObject()->activeSelf();
        TesselEngine::Transform* t = mComponent();
        if (t == nullptr) return;
        config.localPosition = t->localPosition();
        config.localEulerAngles = t->localEulerAngles();
        config.localScale = t->localScale();
    }

protected:
    // Running in LateUpdate, this overwrites pose changes that other scripts made in Update of the
    // same frame. The active flag is applied again too, not only the pose.
    void LateUpdate() override {
        TransformAdaptConfig* config = CurrentConfig();
        if (config != nullptr && config->updateApply) ApplyConfig(*config);
    }
};

} // namespace ScreenAdapt
