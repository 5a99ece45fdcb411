#include "comm/Modules/Foundation/MasterManager.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework::Modules::Foundation {

MasterManager* MasterManager::TryGet() {
    try {
        return &GlobalManagerCenter::Get<MasterManager>();
    } catch (const KeyNotFoundException&) {
        return nullptr;
    }
}

} // namespace QuenFramework::Modules::Foundation
