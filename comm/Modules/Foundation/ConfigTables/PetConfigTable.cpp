/*
 * Builds a two-step map from XML, pet type to config and tip kind to text, and answers tip lookups
 * from it. A tip's kind comes from its position in the entry, not from an attribute.
 */
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"

#include "comm/Modules/Foundation/ConfigTables/detail/EntryAttributes.h"

namespace Modules::Foundation::ConfigTables {

using Model::PetTipsConfig;

void PetConfigTable::OnInitData(const pugi::xml_node& node) {
    detail::ForEachEntry(node, [this](const pugi::xml_node& entry) {
        PetTipsConfig config;
        config.SetType(detail::ReadInt32(entry, "type"));
        config.SetName(detail::ReadText(entry, "name"));
        // The k-th tip element is the text of tips type k.
        int32_t index = 0;
        // Only element nodes count, so comments between tips shift nothing: three tips fill kinds
        // 0, 1 and 2.
        detail::ForEachEntry(entry, [&](const pugi::xml_node& tip) {
            config.Tips()[static_cast<PetTipsConfig::TipsType>(index)] = detail::ReadText(tip, "text");
            ++index;
        });
        const int32_t type = config.Type();
        // A later entry of the same pet type replaces the earlier one whole.
        _petConfigs.insert_or_assign(type, std::move(config));
    });
}

std::string PetConfigTable::GetTip(int32_t petType, PetTipsConfig::TipsType type) const {
    const auto config = _petConfigs.find(petType);
    if (config == _petConfigs.end()) return {};
    const auto tip = config->second.Tips().find(type);
    if (tip == config->second.Tips().end()) return {};
    return tip->second;
}

} // namespace Modules::Foundation::ConfigTables
