/*
 * Tests single bits of a noble level's privilege mask.
 */
#include "comm/Modules/Foundation/ConfigTables/Model/NobleLevel.h"

namespace Modules::Foundation::ConfigTables::Model {

bool NobleLevel::HasPrivilege(PrivilegeIndex privilegeIndex) const {
    const auto bit = static_cast<int32_t>(privilegeIndex);
    // Shifting a 32-bit word by a negative count or by 32 or more is undefined.
    if (bit < 0 || bit > 31) return false;
    return (static_cast<uint32_t>(_privilege) & (uint32_t{1} << bit)) != 0;
}

} // namespace Modules::Foundation::ConfigTables::Model
