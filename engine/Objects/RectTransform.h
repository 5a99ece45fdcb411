// The transform of a UI element: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot, a size delta and the pivot's offset from the anchor reference point.
//
// size = parent size * (anchorMax - anchorMin) + sizeDelta
// local position = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
#pragma once

#include "engine/Objects/Rect.h"
#include "engine/Objects/Transform.h"

#include <array>

namespace TesselEngine {

class RectTransform final : public Transform {
public:
    RectTransform() = default;

    [[nodiscard]] Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    [[nodiscard]] Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    [[nodiscard]] Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    [[nodiscard]] Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
    [[nodiscard]] Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }

    // The upper right corner's offset from the upper right anchor; setting it keeps the lower
    // left corner where it is.
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (around the pivot).
    [[nodiscard]] Rect rect() const;
    // Sets sizeDelta so that the rectangle gets this size on the axis (0 x, 1 y).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners in local and world space: bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

    [[nodiscard]] Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    [[nodiscard]] Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition;
    float _localZ = 0;
};

} // namespace TesselEngine
