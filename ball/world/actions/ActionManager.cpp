#include "ball/world/actions/ActionManager.h"

#include "ball/world/MaskedBallSceneManager.h"

namespace Modules::MaskedBall {

ActionManager& ActionManager::Get() { return MaskedBallSceneManager<ActionManager>(); }

uint32_t ActionManager::GetSitObjID(int32_t maskedID) const {
    const auto found = _memberSitStates.find(maskedID);
    return found == _memberSitStates.end() ? 0 : found->second.ObjID;
}

} // namespace Modules::MaskedBall
