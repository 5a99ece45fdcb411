// Sizes its own rectangle to what its content asks for: per axis unconstrained (left alone),
// the minimum size or the preferred size (see LayoutUtility), in the canvas-layout phase
// before the layout groups place children.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/CanvasUpdateRegistry.h"

namespace TesselEngine {

class ContentSizeFitter final : public Behaviour, public ICanvasElement {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    [[nodiscard]] FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; SetDirty(); }
    [[nodiscard]] FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; SetDirty(); }

    void Rebuild(CanvasUpdate executing) override;
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override { SetDirty(); }

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace TesselEngine
