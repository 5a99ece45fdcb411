// Adapts a grid layout: padding, cell size, spacing, start corner and axis, alignment and
// constraint per orientation.
#pragma once

#include "engine/UI/GridLayoutGroup.h"
#include "uikit/adapt/AdaptBase.h"

namespace ScreenAdapt {

// A full set of grid settings for one orientation. No field is optional: ApplyConfig writes them
// all, so one that was never filled in puts its default on the grid, such as a cell of 100 by 100,
// over what the grid had before.
struct GridLayoutGroupAdaptConfig {
    TesselEngine::RectOffset padding;
    TesselEngine::Vector2 cellSize{100, 100};
    TesselEngine::Vector2 spacing;
    TesselEngine::GridLayoutGroup::Corner startCorner = TesselEngine::GridLayoutGroup::Corner::UpperLeft;
    TesselEngine::GridLayoutGroup::Axis startAxis = TesselEngine::GridLayoutGroup::Axis::Horizontal;
    TesselEngine::TextAnchor childAlignment = TesselEngine::TextAnchor::UpperLeft;
    TesselEngine::GridLayoutGroup::Constraint constraint = TesselEngine::GridLayoutGroup::Constraint::Flexible;
    int constraintCount = 2;
};

class GridLayoutGroupAdapt final : public AdaptBase<GridLayoutGroupAdaptConfig, TesselEngine::GridLayoutGroup> {
public:
    GridLayoutGroupAdapt() = default;
    GridLayoutGroupAdapt(const GridLayoutGroupAdapt&) = default;

    // Overwrites the grid's settings as a whole, so a change made to them by other code lasts only
    // until the next turn.
    void ApplyConfig(GridLayoutGroupAdaptConfig& config) override {
        AdaptBase::ApplyConfig(config);
        TesselEngine::GridLayoutGroup* grid = mComponent();
        if (grid == nullptr) return;
        grid->SetPadding(config.padding);
        grid->SetCellSize(config.cellSize);
        grid->SetSpacing(config.spacing);
        grid->SetStartCorner(config.startCorner);
        grid->SetStartAxis(config.startAxis);
        grid->SetChildAlignment(config.childAlignment);
        grid->SetConstraint(config.constraint);
        // Handed over under each constraint, Flexible included.
        grid->SetConstraintCount(config.constraintCount);
    }
    // Mirrors ApplyConfig setting by setting. A field added to the struct has to go into both
    // methods and into the JSON reader, or it is lost on one of those paths.
    void CopyProperty(GridLayoutGroupAdaptConfig& config) override {
        AdaptBase::CopyProperty(config);
        TesselEngine::GridLayoutGroup* grid = mComponent();
        // Returning here leaves the configuration as it was, rather than filling it with blanks.
        if (grid == nullptr) return;
        config.padding = grid->padding();
        config.cellSize = grid->cellSize();
        config.spacing = grid->spacing();
        config.startCorner = grid->startCorner();
        config.startAxis = grid->startAxis();
        config.childAlignment = grid->childAlignment();
        config.constraint = grid->constraint();
        config.constraintCount = grid->constraintCount();
    }
};

} // namespace ScreenAdapt
