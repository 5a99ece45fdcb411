// What the cells of one list share: the selection a screen marks and the callbacks through
// which a cell reports a tap or which record it shows.
#pragma once

#include <functional>
#include <memory>

namespace TesselEngine {
class GameObject;
}

namespace QuenFramework::UI::RecyclerView {

class ItemData;
class BaseViewCell;

class DataContext final {
public:
    // The selected record as the screen defines it (an index or a key); -1: none.
    int SelectedTag = -1;
    // A tapped cell calls it with itself and its record index.
    std::function<void(BaseViewCell*, int)> OnCellClicked;
    // A cell may call it while filling itself, so the screen can track which cell shows what.
    std::function<void(BaseViewCell*, const std::shared_ptr<ItemData>&)> OnCellUpdateContent;
};

// For cells with several tappable parts: the cell passes the part that was tapped.
class GameObjectContext final {
public:
    int SelectedIndex = -1;  // not read by the list itself
    std::function<void(BaseViewCell*, TesselEngine::GameObject*, int)> OnCellClicked;
};

} // namespace QuenFramework::UI::RecyclerView
