// Children in a row (horizontal) or a column (vertical), spacing between them. With
// childControlWidth / childControlHeight the group sizes each child to its preferred size
// (stretched to the free space with childForceExpand...); otherwise a child keeps its size.
//
//   auto* column = content->AddComponent<VerticalLayoutGroup>();
//   column->SetSpacing(8);
#pragma once

#include "engine/UI/LayoutGroup.h"

namespace TesselEngine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; SetDirty(); }
    [[nodiscard]] bool childControlWidth() const { return _childControl[0]; }
    void SetChildControlWidth(bool on) { _childControl[0] = on; SetDirty(); }
    [[nodiscard]] bool childControlHeight() const { return _childControl[1]; }
    void SetChildControlHeight(bool on) { _childControl[1] = on; SetDirty(); }
    [[nodiscard]] bool childForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool on) { _forceExpand[0] = on; SetDirty(); }
    [[nodiscard]] bool childForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool on) { _forceExpand[1] = on; SetDirty(); }

    [[nodiscard]] float PreferredSize(int axis) const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    [[nodiscard]] float ChildSize(const RectTransform& child, int axis) const;

    int _mainAxis;
    float _spacing = 0;
    bool _childControl[2] = {false, false};
    bool _forceExpand[2] = {false, false};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

} // namespace TesselEngine
