// The base of every record a list shows: host answer models, configuration rows, view rows.
// Records are shared: the screen keeps its list of them and the list view holds references.
#pragma once

namespace QuenFramework::UI::RecyclerView {

class ItemData {
public:
    virtual ~ItemData() = default;

protected:
    ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;
};

} // namespace QuenFramework::UI::RecyclerView
