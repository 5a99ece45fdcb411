// The "wealth-levels" table: wealth levels, ascending by level.
#pragma once

#include "comm/Modules/Foundation/ConfigTables/BaseConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/Model/WealthLevel.h"

#include <cstdint>
#include <vector>

namespace Modules::Foundation::ConfigTables {

class WealthLevelTable final : public BaseConfigTable {
public:
    [[nodiscard]] std::string GetNodeName() const override { return "wealth-levels"; }
    void OnInitData(const pugi::xml_node& node) override;
    void Clear() override { _wealthLevels.clear(); }

    // The first level with StartInclude <= value < EndInclude; null when none.
    [[nodiscard]] const Model::WealthLevel* GetLevelByValue(int64_t value) const;

    [[nodiscard]] const std::vector<Model::WealthLevel>& WealthLevels() const { return _wealthLevels; }

private:
    std::vector<Model::WealthLevel> _wealthLevels;
};

} // namespace Modules::Foundation::ConfigTables
