/*
 * Finds the signed-in user's manager by asking each global manager whether it also implements
 * MasterManagerHandlers.
 */
#include "comm/API/Handlers/MasterManagerHandlers.h"

#include "framework/GlobalManagerCenter.h"

namespace QuenFramework::API::Handlers {

MasterManagerHandlers* MasterManagerHandlers::Find() {
    MasterManagerHandlers* found = nullptr;
    GlobalManagerCenter::Managers.ForEach([&found](GlobalManagerCenter::GlobalManager& manager) {
        // ForEach gets no stop signal, so the null test keeps the first match when a later manager
        // would match too.
        if (found == nullptr) found = dynamic_cast<MasterManagerHandlers*>(&manager);
    });
    return found;
}

} // namespace QuenFramework::API::Handlers
