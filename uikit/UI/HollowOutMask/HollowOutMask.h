// A cover over its whole rectangle, in its colour, with a rectangular or diamond-shaped hole
// over a target widget; touches inside the target's rectangle pass through to what lies below,
// all others are caught. The hole follows the target every frame and asks for a rebuild only
// when it moved.
//
//   mask->_target = nextButton->rectTransform();   // the guide's next step
//   mask->_RefreshView();
#pragma once

#include "engine/Objects/RectTransform.h"
#include "engine/UI/Graphic.h"

namespace QuenFramework::UI::HollowOutMask {

enum class mShape { Square = 0, Rhombus = 1 };

class HollowOutMask final : public TesselEngine::Graphic {
public:
    HollowOutMask() = default;
    HollowOutMask(const HollowOutMask& other) : Graphic(other), _target(other._target), MShape(other.MShape) {}

    TesselEngine::Ref<TesselEngine::RectTransform> _target;
    TesselEngine::Vector3 _targetMin;
    TesselEngine::Vector3 _targetMax;
    bool _canRefresh = true;
    TesselEngine::Ref<TesselEngine::RectTransform> _cacheTrans;
    mShape MShape = mShape::Square;

    // With a refresh pending: the hole from the target's bounds in the mask's space.
    void _RefreshView();
    // New hole bounds; a rebuild only when they differ from the stored ones.
    void _SetTarget(TesselEngine::Vector3 min, TesselEngine::Vector3 max);

    // The touch filter: caught without a target or outside the target's rectangle.
    [[nodiscard]] bool IsRaycastLocationValid(TesselEngine::Vector2 screenPoint) const;
    [[nodiscard]] bool Raycast(TesselEngine::Vector2 screenPoint) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(TesselEngine::VertexHelper& vh) override;
};

} // namespace QuenFramework::UI::HollowOutMask
