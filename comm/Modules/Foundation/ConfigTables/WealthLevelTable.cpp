/*
 * Loads the wealth levels, sorts them by level and finds the first row whose half-open range holds
 * a value. Results point into the table's vector, so a reload or Clear invalidates them.
 */
#include "comm/Modules/Foundation/ConfigTables/WealthLevelTable.h"

#include "comm/Modules/Foundation/ConfigTables/detail/EntryAttributes.h"

#include <algorithm>

namespace Modules::Foundation::ConfigTables {

using Model::WealthLevel;

void WealthLevelTable::OnInitData(const pugi::xml_node& node) {
    detail::ForEachEntry(node, [this](const pugi::xml_node& entry) {
        WealthLevel row;
        row.SetLevel(detail::ReadInt32(entry, "level"));
        // The 32-bit number widens to the row's 64-bit bound without loss.
        row.SetStartInclude(detail::ReadInt32(entry, "startInclude"));
        row.SetEndInclude(detail::ReadInt32(entry, "endNotInclude", "2147483647"));
        _wealthLevels.push_back(row);
    });
    std::stable_sort(_wealthLevels.begin(), _wealthLevels.end(),
                     [](const WealthLevel& a, const WealthLevel& b) { return a.Level() < b.Level(); });
}

// With ranges 0 to 100 and 100 to 500, the value 100 gives the second.
const WealthLevel* WealthLevelTable::GetLevelByValue(int64_t value) const {
    for (const auto& row : _wealthLevels) {
        if (row.StartInclude() <= value && value < row.EndInclude()) return &row;
    }
    return nullptr;
}

} // namespace Modules::Foundation::ConfigTables
