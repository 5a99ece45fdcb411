// The "noble-levels" table: noble levels by noble value, ascending by level.
#pragma once

#include "comm/Modules/Foundation/ConfigTables/BaseConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/Model/NobleLevel.h"

#include <cstdint>
#include <vector>

namespace Modules::Foundation::ConfigTables {

class NobleLevelTable final : public BaseConfigTable {
public:
    [[nodiscard]] std::string GetNodeName() const override { return "noble-levels"; }
    void OnInitData(const pugi::xml_node& node) override;
    void Clear() override { _nobleLevels.clear(); }

    // The first level with StartInclude <= nobleValue < EndInclude; null when none.
    [[nodiscard]] const Model::NobleLevel* GetNobleLevelByValue(int32_t nobleValue) const;
    [[nodiscard]] const Model::NobleLevel* GetNobleLevelByLevel(int32_t level) const;

    [[nodiscard]] const std::vector<Model::NobleLevel>& NobleLevels() const { return _nobleLevels; }

private:
    std::vector<Model::NobleLevel> _nobleLevels;
};

} // namespace Modules::Foundation::ConfigTables
