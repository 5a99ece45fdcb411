#include "ball/world/room/MaskedBallManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/Format.h"

namespace Modules::MaskedBall {

using QuenFramework::API::Handlers::MaskedBallGrsReceivers;
using QuenFramework::Log::QuenLogger;
using TesselEngine::Vector3;

namespace {

int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

std::string PositionText(Vector3 v) { return QuenFramework::Utils::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

bool IsSync() {
    const auto* client = QuenFramework::App::Current().GrsClient();
    return client != nullptr && client->IsSync();
}

} // namespace

MaskedBallManager& MaskedBallManager::Get() { return MaskedBallSceneManager<MaskedBallManager>(); }

void MaskedBallManager::OnCreate() {
    _syncWalkPackets.clear();
    for (auto& gone : _playerInfos.Clear()) gone->Unload();
}

void MaskedBallManager::OnStart() { MaskedBallGrsReceivers::SetRoomManager(this); }

void MaskedBallManager::OnStop() {
    if (MaskedBallGrsReceivers::RoomManager() == this) MaskedBallGrsReceivers::SetRoomManager(nullptr);
    ClearData();
}

void MaskedBallManager::ClearData() {
    for (auto& gone : _playerInfos.Clear()) gone->Unload();
    _isGrsRegister = false;
    _syncWalkPackets.clear();
    DisableDragJoystick = false;
}

PlayerController* MaskedBallManager::AddMember(std::shared_ptr<MaskedBallMemberInfo> info) {
    if (info == nullptr || _playerInfos.ContainsSeat(info->SeatID)) return nullptr;
    Vector3 position;
    Vector3 rotation;
    if (const auto cached = _syncWalkPackets.find(info->SeatID); cached != _syncWalkPackets.end()) {
        position = cached->second.Position;
        rotation = cached->second.Rotation;
        _syncWalkPackets.erase(cached);
    } else {
        const auto& config = MaskedBallConfigManager::Get();
        position = config.GetPosition(info->SeatID);
        rotation = config.GetRotation(info->SeatID);
    }
    info->Position = {position.x, position.y, position.z};
    info->Rotation = {rotation.x, rotation.y, rotation.z};

    auto made = std::make_unique<PlayerController>(info);
    PlayerController* controller = made.get();
    for (auto& replaced : _playerInfos.Add(std::move(made))) replaced->Unload();
    if (auto* ctrl = controller->TransformCtrl()) ctrl->OnServerToClientSync(SyncWalkPacket(position, rotation, info->SeatID, false, false, 0));
    if (info->MaskedID == SignedInUserID()) SendMasterInitPosition();
    QuenLogger::Info("MaskedBall AddMember MaskedID={0} SeatID={1} Name={2} position={3}", info->MaskedID, info->SeatID, info->GetName(),
                     PositionText(position));
    return controller;
}

bool MaskedBallManager::TryGetGameObjectWithSeatID(int32_t seatID, PlayerController*& controller) const {
    return _playerInfos.TryGetValueWithSeatID(seatID, controller);
}

bool MaskedBallManager::TryGetGameObjectWithMaskID(int32_t maskedID, PlayerController*& controller) const {
    return _playerInfos.TryGetValueWithMaskedID(maskedID, controller);
}

PlayerController* MaskedBallManager::Master() const {
    PlayerController* controller = nullptr;
    return _playerInfos.TryGetValueWithMaskedID(SignedInUserID(), controller) ? controller : nullptr;
}

const MaskedBallManager::SyncWalkPacket* MaskedBallManager::CachedWalk(int32_t seatID) const {
    const auto found = _syncWalkPackets.find(seatID);
    return found != _syncWalkPackets.end() ? &found->second : nullptr;
}

void MaskedBallManager::OnGRSRegister(int32_t result) {
    if (result != 0) return;
    _isGrsRegister = true;
    SendMasterInitPosition();
}

void MaskedBallManager::SendMasterInitPosition() {
    if (!_isGrsRegister) return;
    auto* master = Master();
    auto* behavior = master != nullptr ? master->PlayerBehavior() : nullptr;
    if (behavior == nullptr) return;
    const auto* self = behavior->transform();
    const Vector3 position = self->position();
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendTransform(position, PositiveEuler(self->rotation()), master->Info()->SeatID,
                                                                      false, behavior->state.IsInSofaArea, 0);
    QuenLogger::Info("MaskedBall GRSClient Send Pos = {0}", PositionText(position));
}

void MaskedBallManager::OnBroadcastMemberWalk(const WalkPacketList& packet) {
    for (const auto& walk : packet.List) {
        if (IsMaster(walk.SeatID)) continue;
        PlayerController* member = nullptr;
        auto* ctrl = TryGetGameObjectWithSeatID(walk.SeatID, member) ? member->TransformCtrl() : nullptr;
        if (ctrl == nullptr) {
            _syncWalkPackets.insert_or_assign(walk.SeatID, walk);
            QuenLogger::Info("GrsClient MaskedBall OnServerToClientSync GameObj NULL");
            continue;
        }
        if (IsSync()) {
            ctrl->OnServerStartSync(walk);
            ctrl->ForceModifyPosition(walk.Position, walk.Rotation, false);
            QuenLogger::Info("GrsClient MaskedBall Online Sync packet={0}", walk.ToString());
            continue;
        }
        ctrl->OnServerToClientSync(walk);
    }
}

bool MaskedBallManager::IsMaster(int32_t seatID) const {
    PlayerController* member = nullptr;
    if (!_playerInfos.TryGetValueWithSeatID(seatID, member)) return false;
    return member->Info() != nullptr && member->Info()->MaskedID == SignedInUserID();
}

} // namespace Modules::MaskedBall
