/*
 * Loads the online-time levels, whose bounds are in hours, and finds the level for a time in
 * minutes. The returned pointer refers to the table's own rows and lasts until the next load or
 * Clear.
 */
#include "comm/Modules/Foundation/ConfigTables/OnlineLevelTable.h"

#include "comm/Modules/Foundation/ConfigTables/detail/EntryAttributes.h"

#include <algorithm>

namespace Modules::Foundation::ConfigTables {

using Model::OnlineLevel;

void OnlineLevelTable::OnInitData(const pugi::xml_node& node) {
    detail::ForEachEntry(node, [this](const pugi::xml_node& entry) {
        OnlineLevel row;
        row.SetLevel(detail::ReadInt32(entry, "level"));
        row.SetStartInclude(detail::ReadSingle(entry, "startInclude"));
        // An open top level: the largest single-precision value.
        row.SetEndInclude(detail::ReadSingle(entry, "endNotInclude", "3.4028235e38"));
        _onlineLevels.push_back(row);
    });
    std::stable_sort(_onlineLevels.begin(), _onlineLevels.end(),
                     [](const OnlineLevel& a, const OnlineLevel& b) { return a.Level() < b.Level(); });
}

const OnlineLevel* OnlineLevelTable::GetLevelByValue(int64_t value) const {
    const auto minutes = static_cast<float>(value);
    for (const auto& row : _onlineLevels) {
        // A start of 1.5 hours becomes 90, so 90 minutes is already inside the level. The open top
        // end overflows to infinity here, which still compares above the minutes.
        const float start = row.StartInclude() * 60.0f;
        const float end = row.EndInclude() * 60.0f;
        if (start <= minutes && minutes < end) return &row;
    }
    return nullptr;
}

} // namespace Modules::Foundation::ConfigTables
