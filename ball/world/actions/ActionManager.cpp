#include "ball/world/actions/ActionManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/TaskQueueManager.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Objects/Transform.h"
#include "framework/Core/Exceptions.h"
#include "framework/GlobalManagerCenter.h"

namespace Modules::MaskedBall {

using QuenFramework::GlobalManagerCenter;
using TesselEngine::Quaternion;
using TesselEngine::Vector3;

namespace {

constexpr float WalkableSampleDistance = 0.12f;
constexpr int WalkableAreaMask = 1;
constexpr int TargetPosTries = 180;  // tries 0 to 179

Vector3 SideDirection(Quaternion rotation, ActionManager::Orientation orientation) {
    switch (orientation) {
    case ActionManager::Orientation::W: return rotation * Vector3::forward();
    case ActionManager::Orientation::A: return -(rotation * Vector3::right());
    case ActionManager::Orientation::S: return -(rotation * Vector3::forward());
    case ActionManager::Orientation::D: return rotation * Vector3::right();
    }
    throw QuenFramework::ArgumentOutOfRangeException("orientation");
}

bool Walkable(Vector3 candidate) {
    TesselEngine::NavMeshHit hit;
    return TesselEngine::NavMesh::SamplePosition(candidate, hit, WalkableSampleDistance, WalkableAreaMask);
}

} // namespace

ActionManager& ActionManager::Get() { return MaskedBallSceneManager<ActionManager>(); }

uint32_t ActionManager::GetSitObjID(int32_t maskedID) const {
    const auto found = _memberSitStates.find(maskedID);
    return found == _memberSitStates.end() ? 0 : found->second.ObjID;
}

bool ActionManager::IsMasterInSitAction() const {
    return GlobalManagerCenter::Get<Foundation::TaskQueueManager>().IsExitTask(SitActionKey);
}

void ActionManager::StandUp(std::function<void()> callback) {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    const uint32_t objID = master == nullptr ? 0 : GetSitObjID(master->UserID());
    if (objID == 0) {
        if (callback) callback();
        return;
    }
    auto task = [objID] {
        const auto* diceSeat = MaskedBallConfigManager::Get().TryGetDiceSeatInfo(static_cast<int32_t>(objID));
        if (diceSeat != nullptr) {
            QuenFramework::API::CppResponse::DiceGameCppRequest::ExitDiceGame();
            return;
        }
        QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendSeatAction(
            QuenFramework::API::GRSResponse::PacketDef::SeatActionType::Stand, objID);
    };
    auto done = [callback = std::move(callback)] {
        if (callback) callback();
    };
    GlobalManagerCenter::Get<Foundation::TaskQueueManager>().DoTaskInQueue(SitActionKey, std::move(task), std::move(done));
}

bool ActionManager::GetTargetPos(const TesselEngine::Transform& target, float radius, Vector3& pos, Orientation orientation) {
    const Quaternion start = target.rotation();
    (void)SideDirection(start, orientation);  // an unknown side fails before any search
    Vector3 euler = start.eulerAngles();
    const auto candidateAt = [&](Vector3 angles) { return target.position() + SideDirection(Quaternion::Euler(angles), orientation) * radius; };
    for (int i = 0; i < TargetPosTries; ++i) {
        if (i > 0) euler.y += TargetPosTurnDegrees;
        pos = candidateAt(euler);
        if (!Walkable(pos)) continue;
        if (i == 0) return false;
        euler.y += TargetPosTurnDegrees;
        pos = candidateAt(euler);
        return true;
    }
    return true;
}

} // namespace Modules::MaskedBall
