// The root of a UI: a root overlay canvas covers the screen, its rectangle sized to the screen
// divided by the scale factor (set by a CanvasScaler on the same object, else 1), so that
// world coordinates under it are screen pixels (origin bottom left).
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour {
public:
    [[nodiscard]] RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // Higher orders are drawn, and hit, above lower ones.
    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas() const;

    // Sizes and places the root overlay canvas's rectangle for the screen.
    void ApplyLayout();
    // Lays out every canvas now (the event system does this before each hit test).
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

} // namespace TesselEngine
