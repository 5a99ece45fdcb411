// Base of every record a list view shows, so one list can hold rows of any record type.
#pragma once

namespace QuenFramework::UI::RecyclerView {

class ItemData {
public:
    virtual ~ItemData() = default;

protected:
    ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData(ItemData&&) = default;
    ItemData& operator=(const ItemData&) = default;
    ItemData& operator=(ItemData&&) = default;
};

} // namespace QuenFramework::UI::RecyclerView
