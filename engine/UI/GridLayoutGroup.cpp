/*
 * Places children in equal cells. Dimensions turns the child count and the constraint into columns
 * and rows; PreferredSize uses it to report the space the grid wants, and SetLayout to turn each
 * child's index into a cell and then a position. The start axis decides which way the cells fill
 * up, the start corner where they begin.
 */
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

// Rounds up, so a partly filled line counts: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3
// lines.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

} // namespace

void GridLayoutGroup::Dimensions(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    if (_constraint == Constraint::FixedColumnCount) {
        // No more columns than children: with a fixed count of 3, two children give 2 columns and
        // 1 row.
        columns = std::min(_constraintCount, count);
        rows = CeilDiv(count, _constraintCount);
        return;
    }
    if (_constraint == Constraint::FixedRowCount) {
        rows = std::min(_constraintCount, count);
        columns = CeilDiv(count, _constraintCount);
        return;
    }
    const RectTransform* self = rectTransform();
    const float width = self != nullptr ? self->rect().width - static_cast<float>(padding().horizontal()) : 0;
    const float pitch = _cellSize.x + _spacing.x;
    // The last cell needs no gap after it, so one spacing is added to the width before dividing.
    // An inner width of 320 with 100-wide cells and spacing 10 gives 330 / 110 = 3 columns. The
    // 0.001 keeps a rounding error from losing a column on an exact fit. If the pitch is not
    // positive, all children go in one row.
    int fit = pitch > 0 ? static_cast<int>(std::floor((width + _spacing.x + 0.001f) / pitch)) : count;
    // Even a rectangle narrower than one cell gets a column, which also keeps the divisions by
    // columns in SetLayout valid.
    fit = std::clamp(fit, 1, count);
    columns = fit;
    rows = CeilDiv(count, fit);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    int columns = 0;
    int rows = 0;
    if (axis == 0 && _constraint == Constraint::Flexible) {
        columns = count;  // a flexible grid asks for one row
    } else {
        // For a flexible grid the row count comes from the rectangle's present width, so the
        // preferred height is only right once the width is settled.
        Dimensions(count, columns, rows);
    }
    const int cells = axis == 0 ? columns : rows;
    const float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    const float gap = axis == 0 ? _spacing.x : _spacing.y;
    const auto pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // There is one gap fewer than cells; the max keeps an empty grid at its padding alone.
    return pad + static_cast<float>(cells) * cell + static_cast<float>(std::max(cells - 1, 0)) * gap;
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    int columns = 0;
    int rows = 0;
    Dimensions(count, columns, rows);
    if (count == 0) return;
    // The corner's numeric value is split into two flags, so the order of its enumerators matters:
    // 3 gives right and bottom.
    const int cornerX = static_cast<int>(_startCorner) % 2;  // 1: starts at the right
    const int cornerY = static_cast<int>(_startCorner) / 2;  // 1: starts at the bottom
    // Filling by columns may need fewer than Dimensions allowed. With 9 children, 4 columns and 3
    // rows, a vertical fill uses only 3 columns, and the block is measured and aligned by those.
    const int usedColumns = _startAxis == Axis::Horizontal ? columns : CeilDiv(count, rows);
    const int usedRows = _startAxis == Axis::Horizontal ? CeilDiv(count, columns) : rows;
    const float requiredX = static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x;
    const float requiredY = static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        // Child 5 lands in column 2, row 1 when filling rows of 3 columns, and in column 1, row 2
        // when filling columns of 3 rows.
        int x = _startAxis == Axis::Horizontal ? i % columns : i / rows;
        int y = _startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the used cells, not the allowed ones, so the first child sits in the
        // block's corner: with 3 used columns, 0 becomes 2.
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

} // namespace TesselEngine
