#include "ball/world/room/MaskedBallManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/Format.h"

namespace Modules::MaskedBall {

using QuenFramework::API::Handlers::MaskedBallGrsReceivers;
using QuenFramework::API::Handlers::MaskedBallManagerHandlers;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::Log::QuenLogger;
using TesselEngine::Vector3;

namespace {

int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

std::string PositionText(Vector3 v) { return QuenFramework::Utils::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

void Post(int32_t type, std::any data = {}) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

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

void MaskedBallManager::OnStart() {
    MaskedBallGrsReceivers::SetRoomManager(this);
    QuenFramework::API::Handlers::FeatureRegistry<MaskedBallManagerHandlers>::Register(this);
    if (auto* client = QuenFramework::App::Current().GrsClient()) {
        _connectToken = client->OnConnect.Subscribe([this] { OnGrsConnect(); });
        _disconnectToken = client->OnDisConnect.Subscribe([this] { OnGrsDisConnect(); });
    }
}

void MaskedBallManager::OnStop() {
    if (MaskedBallGrsReceivers::RoomManager() == this) MaskedBallGrsReceivers::SetRoomManager(nullptr);
    QuenFramework::API::Handlers::FeatureRegistry<MaskedBallManagerHandlers>::Unregister(this);
    if (auto* client = QuenFramework::App::Current().GrsClient()) {
        client->OnConnect.Unsubscribe(_connectToken);
        client->OnDisConnect.Unsubscribe(_disconnectToken);
        // The room is left: its link to the room server goes with it.
        if (client->CurrentStatus() == QuenFramework::GrsClient::GrsClientManager::Status::Connected) client->Disconnect();
    }
    ClearData();
}

void MaskedBallManager::ClearData() {
    for (auto& gone : _playerInfos.Clear()) gone->Unload();
    _isGrsRegister = false;
    _syncWalkPackets.clear();
    _startInfo.reset();
    _joinState = JoinState::None;
    DisableDragJoystick = false;
}

void MaskedBallManager::OnJoinMaskedBall(int32_t result, const MaskedBallInitJoinInfo& info) {
    if (result != 0) {
        Post(Events::OnJoinMaskedBallFailure, result);
        return;
    }
    _joinState = JoinState::Joined;
    _startInfo = info;
    const int32_t self = SignedInUserID();
    for (const auto& member : info.MemberInfos.value_or(std::vector<MaskedBallMemberInfo>{})) {
        AddMember(std::make_shared<MaskedBallMemberInfo>(member), member.MaskedID == self);
    }
    QuenFramework::API::ToNative::UserOpToNative::InitMaskedBall();
    if (auto* client = QuenFramework::App::Current().GrsClient()) client->Connect(info.GrsIP.value_or(""), info.GrsPort);
    Post(Events::OnJoinMaskedBall);
}

void MaskedBallManager::OnMemberMaskedBallJoin(int32_t, const MaskedBallMemberInfo& info) {
    auto member = std::make_shared<MaskedBallMemberInfo>(info);
    AddMember(member, true);
    Post(Events::OnMemberMaskedBallJoin, member);
}

void MaskedBallManager::OnMemberMaskedBallLeave(int32_t, const QuenFramework::API::CppResponse::Model::MaskedBallMemberLeaveInfo& info) {
    if (!_playerInfos.ContainsUser(info.MaskedID)) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallLeave User Invalid");
        return;
    }
    if (auto gone = _playerInfos.Remove(info.MaskedID)) gone->Unload();
    Post(Events::OnMemberMaskedBallLeave, info);
}

void MaskedBallManager::OnGrsConnect() {
    if (_joinState != JoinState::Joined || !_startInfo) {
        QuenLogger::Info("MaskedBall Has Exit On Grs Connect");
        return;
    }
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendRegister(_startInfo->GrsChannelID, _startInfo->SeatID);
}

void MaskedBallManager::OnGrsDisConnect() {
    QuenLogger::Info("GrsClient MaskedBall OnOffline");
    Post(Events::OnOffline);
}

PlayerController* MaskedBallManager::AddMember(std::shared_ptr<MaskedBallMemberInfo> info, bool appearEffect) {
    if (info == nullptr || _playerInfos.ContainsSeat(info->SeatID)) return nullptr;
    const bool own = info->MaskedID == SignedInUserID();
    if (own) info->OutfitInfos = _outfitInfos;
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
    if (appearEffect) {
        if (auto* behavior = controller->PlayerBehavior()) behavior->PlayMemberAppearEffect();
    }
    if (own) {
        if (!_isMasterInit) {
            _isMasterInit = true;
            Post(Events::OnMasterInitFinished);
        }
        SendMasterInitPosition();
    }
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
