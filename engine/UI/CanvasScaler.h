// Scales a root canvas for the screen: constant pixel size (a fixed factor), or with the
// screen size against a reference resolution, matching width (0), height (1) or between them
// (the factor is 2 ^ lerp(log2(w / refW), log2(h / refH), match)).
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {

class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    [[nodiscard]] ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; Relayout(); }
    [[nodiscard]] Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; Relayout(); }
    [[nodiscard]] ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; Relayout(); }
    [[nodiscard]] float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; Relayout(); }
    [[nodiscard]] float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; Relayout(); }

    [[nodiscard]] float ComputeScaleFactor() const;

protected:
    void OnEnable() override { Relayout(); }

private:
    void Relayout();

    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _scaleFactor = 1;  // ConstantPixelSize
};

} // namespace TesselEngine
