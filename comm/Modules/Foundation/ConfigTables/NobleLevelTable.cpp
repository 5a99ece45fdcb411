/*
 * Loads the noble level rows from XML, sorts them by level and finds a row by noble value or by
 * level number. Both lookups scan the sorted rows and return a pointer into the table's vector,
 * which stays valid only until the next load or Clear.
 */
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"

#include "comm/Modules/Foundation/ConfigTables/detail/EntryAttributes.h"

#include <algorithm>

namespace Modules::Foundation::ConfigTables {

using Model::NobleLevel;

void NobleLevelTable::OnInitData(const pugi::xml_node& node) {
    detail::ForEachEntry(node, [this](const pugi::xml_node& entry) {
        NobleLevel row;
        row.SetLevel(detail::ReadInt32(entry, "level"));
        row.SetTitle(detail::ReadText(entry, "title"));
        row.SetStartInclude(detail::ReadInt32(entry, "startInclude"));
        // An empty end takes the largest int32, which leaves the top level open.
        row.SetEndInclude(detail::ReadInt32(entry, "endNotInclude", "2147483647"));
        row.SetGuaranteed(detail::ReadInt32(entry, "guaranteed", "0"));
        row.SetPrivilege(detail::ReadInt32(entry, "privilege"));
        _nobleLevels.push_back(std::move(row));
    });
    // Rows are appended, so a reload without Clear keeps the old ones; equal levels stay in load
    // order.
    std::stable_sort(_nobleLevels.begin(), _nobleLevels.end(),
                     [](const NobleLevel& a, const NobleLevel& b) { return a.Level() < b.Level(); });
}

const NobleLevel* NobleLevelTable::GetNobleLevelByValue(int32_t nobleValue) const {
    for (const auto& row : _nobleLevels) {
        if (row.StartInclude() <= nobleValue && nobleValue < row.EndInclude()) return &row;
    }
    return nullptr;
}

const NobleLevel* NobleLevelTable::GetNobleLevelByLevel(int32_t level) const {
    for (const auto& row : _nobleLevels) {
        if (row.Level() == level) return &row;
    }
    return nullptr;
}

} // namespace Modules::Foundation::ConfigTables
