// The "pet-page-profile-tips" table: the pet profile page's tip texts by pet type.
#pragma once

#include "comm/Modules/Foundation/ConfigTables/BaseConfigTable.h"
#include "comm/Modules/Foundation/ConfigTables/Model/PetTipsConfig.h"

#include <cstdint>
#include <map>
#include <string>

namespace Modules::Foundation::ConfigTables {

class PetConfigTable final : public BaseConfigTable {
public:
    [[nodiscard]] std::string GetNodeName() const override { return "pet-page-profile-tips"; }
    void OnInitData(const pugi::xml_node& node) override;
    void Clear() override { _petConfigs.clear(); }

    // The tip of that pet type and kind; the empty text when the table has none.
    [[nodiscard]] std::string GetTip(int32_t petType, Model::PetTipsConfig::TipsType type) const;

    [[nodiscard]] const std::map<int32_t, Model::PetTipsConfig>& PetConfigs() const { return _petConfigs; }

private:
    std::map<int32_t, Model::PetTipsConfig> _petConfigs;
};

} // namespace Modules::Foundation::ConfigTables
