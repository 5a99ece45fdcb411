// Children in a grid of equal cells: filled from startCorner along startAxis, wrapping by the
// constraint (as many columns as fit, a fixed number of columns, or of rows).
#pragma once

#include "engine/UI/LayoutGroup.h"

namespace TesselEngine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    [[nodiscard]] Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; SetDirty(); }
    [[nodiscard]] Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; SetDirty(); }
    [[nodiscard]] Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; SetDirty(); }
    [[nodiscard]] Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; SetDirty(); }
    [[nodiscard]] Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; SetDirty(); }
    // At least 1.
    [[nodiscard]] int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; SetDirty(); }

    [[nodiscard]] float PreferredSize(int axis) const override;
    void SetLayout() override;

private:
    // Columns and rows for count children in this group's current width and height.
    void Dimensions(int count, int& columns, int& rows) const;

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace TesselEngine
