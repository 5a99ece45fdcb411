// Reads the avatar's two XML files into their tables. Each section reader parses its text by
// itself; a text that does not parse is logged and read as an empty document; a missing root or
// section, a missing attribute, a bad number or a duplicate key raises XmlSyntaxException, with
// the rows read before it left in the table. Shared by the config manager and the fuzz target.
//
//   CharacterXmlConfigTables tables;
//   CharacterXmlConfigReader::ReadAnimator(configsText, tables);   // may throw XmlSyntaxException
#pragma once

#include "character/avatar/CharacterXmlConfigs.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace Modules::Character {

struct CharacterXmlConfigTables final {
    std::map<int32_t, CharacterAnimConfig> _characterAnimConfig;                                 // by outfit id
    std::map<int32_t, std::map<int32_t, CharacterCameraStandConfig>> _characterCameraStandConfig; // by gender, then type
    std::map<int32_t, CharacterShoeTypeConfig> _characterAnimStateConfig;                        // by shoes id, or minus the gender
    std::vector<int32_t> _partId;                                                                // special parts, in file order
    std::map<int32_t, CharacterRepelConfig> _characterRepelConfig;                               // by outfit id
};

class CharacterXmlConfigReader final {
public:
    CharacterXmlConfigReader() = delete;

    // "configs.xml", root "configs".
    static void ReadAnimator(std::string_view text, CharacterXmlConfigTables& tables);
    static void ReadCameraPos(std::string_view text, CharacterXmlConfigTables& tables);
    static void ReadShoeType(std::string_view text, CharacterXmlConfigTables& tables);
    static void ReadSpecialPart(std::string_view text, CharacterXmlConfigTables& tables);
    // "repel_configs.xml", root "repel_configs".
    static void ReadRepel(std::string_view text, CharacterXmlConfigTables& tables);
};

} // namespace Modules::Character
