// The "grade-levels-new-new" table: online-time levels, ascending by level; bounds in hours.
#pragma once

#include "comm/Modules/Foundation/ConfigTables/BaseConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/Model/OnlineLevel.h"

#include <cstdint>
#include <vector>

namespace Modules::Foundation::ConfigTables {

class OnlineLevelTable final : public BaseConfigTable {
public:
    [[nodiscard]] std::string GetNodeName() const override { return "grade-levels-new-new"; }
    void OnInitData(const pugi::xml_node& node) override;
    void Clear() override { _onlineLevels.clear(); }

    // value counts minutes: the first level with StartInclude * 60 <= value < EndInclude * 60,
    // in single precision; null when none.
    [[nodiscard]] const Model::OnlineLevel* GetLevelByValue(int64_t value) const;

    [[nodiscard]] const std::vector<Model::OnlineLevel>& OnlineLevels() const { return _onlineLevels; }

private:
    std::vector<Model::OnlineLevel> _onlineLevels;
};

} // namespace Modules::Foundation::ConfigTables
