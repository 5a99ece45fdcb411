/*
 * Lists the comm/ managers for the framework's registry; the sequence of the lines is itself the
 * start-up and teardown order, so moving a line changes both.
 */
#include "comm/Modules/Foundation/CommGlobalManagers.h"

#include "comm/Modules/Foundation/AppManager.h"
#include "comm/Modules/Foundation/BubbleManager.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/OrnamentManager.h"
#include "comm/Modules/Foundation/SensitiveWordManager.h"
#include "comm/Modules/Foundation/TaskQueueManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "framework/GlobalManagerCenter.h"

namespace QuenFramework::Modules::Foundation {

void RegisterCommGlobalManagers() {
    // Creation order; teardown runs in reverse.
    GlobalManagerCenter::Register<MasterManager>();
    // The leading colons are needed: inside this namespace a plain Modules would be looked up as
    // QuenFramework::Modules, and this manager lives in the global Modules.
    GlobalManagerCenter::Register<::Modules::Foundation::ConfigTableManager>();
    // Follows MasterManager, which its login handler looks up, and is therefore torn down before
    // it.
    GlobalManagerCenter::Register<AppManager>();
    GlobalManagerCenter::Register<UserManager>();
    GlobalManagerCenter::Register<GiftManager>();
    GlobalManagerCenter::Register<OrnamentManager>();
    GlobalManagerCenter::Register<BubbleManager>();
    GlobalManagerCenter::Register<::Modules::Foundation::SensitiveWordManager>();
    GlobalManagerCenter::Register<::Modules::Foundation::TaskQueueManager>();
}

} // namespace QuenFramework::Modules::Foundation
