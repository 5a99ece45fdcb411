#include "comm/Modules/Foundation/CommGlobalManagers.h"

#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/GlobalManagerCenter.h"

namespace QuenFramework::Modules::Foundation {

void RegisterCommGlobalManagers() {
    // The configuration-table, app, user, gift, ornament, bubble, sensitive-word and task-queue
    // managers follow MasterManager, in that order, as they come into the module.
    GlobalManagerCenter::Register<MasterManager>();
    GlobalManagerCenter::Register<::Modules::Foundation::ConfigTableManager>();
}

} // namespace QuenFramework::Modules::Foundation
