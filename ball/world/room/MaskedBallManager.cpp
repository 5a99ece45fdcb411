/*
 * Keeps the members of the room on this client and turns notices from the host and the room server
 * into changes on them, toasts, chat lines and events. A join answer adds the members and opens
 * the server link; the link's connect sends the registration, and its answer lets the own position
 * go out. An exit stores its local reason first, and the host's answer then decides by that reason
 * whether to rejoin, open the call, edit the character or report offline. Walks for members not
 * yet created wait by seat until AddMember uses them.
 */
#include "ball/world/room/MaskedBallManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "ball/world/player/PlayerHead.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Resources/Resources.h"
#include "engine/Routines/Routine.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Utils/DateUtils.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Modules::MaskedBall {

using QuenFramework::API::Handlers::MaskedBallGrsReceivers;
using QuenFramework::API::Handlers::MaskedBallManagerHandlers;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::Log::QuenLogger;
using TesselEngine::Vector3;

namespace {

// Gives 0 without a master manager, in which case no member counts as the own user.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

std::string PositionText(Vector3 v) { return QuenFramework::Utils::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

// Events are dropped silently while the app has no event bus.
void Post(int32_t type, std::any data = {}) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get(key)); }

const char* ExitReasonName(MaskedBallManager::ExitReason reason) {
    using R = MaskedBallManager::ExitReason;
    // There is no default case: a number outside the listed reasons leaves the switch and gets the
    // name Unknown, which ExitReasonText relies on.
    switch (reason) {
    case R::Normal: return "Normal";
    case R::JoinRoom: return "JoinRoom";
    case R::Offline: return "Offline";
    case R::ServerOffline: return "ServerOffline";
    case R::MatchSuccess: return "MatchSuccess";
    case R::RefreshScene: return "RefreshScene";
    case R::ToEditCharacter: return "ToEditCharacter";
    }
    return "Unknown";
}

// The host may name a reason the room does not know; its number stands for it then.
std::string ExitReasonText(int32_t reason) {
    const std::string name = ExitReasonName(static_cast<MaskedBallManager::ExitReason>(reason));
    return name == "Unknown" ? std::to_string(reason) : name;
}

const char* UnloadReasonName(MaskedBallManager::UnloadReason reason) {
    using R = MaskedBallManager::UnloadReason;
    switch (reason) {
    case R::AndriodBack: return "AndriodBack";
    case R::ExitButton: return "ExitButton";
    case R::Dislike: return "Dislike";
    case R::Elope: return "Elope";
    case R::Offline: return "Offline";
    case R::AdminForbid: return "AdminForbid";
    }
    return "Unknown";
}

// Counts as not syncing when there is no client, so walks are then handled the normal way.
bool IsSync() {
    const auto* client = QuenFramework::App::Current().GrsClient();
    return client != nullptr && client->IsSync();
}

} // namespace

MaskedBallManager& MaskedBallManager::Get() { return MaskedBallSceneManager<MaskedBallManager>(); }

void MaskedBallManager::OnCreate() {
    _syncWalkPackets.clear();
    // Clear hands back the controllers it removes, and the caller has to unload them before they
    // are destroyed.
    for (auto& gone : _playerInfos.Clear()) gone->Unload();
}

void MaskedBallManager::OnStart() {
    MaskedBallGrsReceivers::SetRoomManager(this);
    QuenFramework::API::Handlers::FeatureRegistry<MaskedBallManagerHandlers>::Register(this);
    if (auto* client = QuenFramework::App::Current().GrsClient()) {
        // The tokens are kept because OnStop needs them to unsubscribe; the handlers capture this
        // and must not outlive the running scene.
        _connectToken = client->OnConnect.Subscribe([this] { OnGrsConnect(); });
        _disconnectToken = client->OnDisConnect.Subscribe([this] { OnGrsDisConnect(); });
    }
}

void MaskedBallManager::OnStop() {
    // The slot is emptied only if it still points here, so a manager that has registered since
    // keeps its place.
    if (MaskedBallGrsReceivers::RoomManager() == this) MaskedBallGrsReceivers::SetRoomManager(nullptr);
    QuenFramework::API::Handlers::FeatureRegistry<MaskedBallManagerHandlers>::Unregister(this);
    if (auto* client = QuenFramework::App::Current().GrsClient()) {
        // Unsubscribing comes before Disconnect, so that the drop caused here does not reach
        // OnGrsDisConnect and get posted as going offline.
        client->OnConnect.Unsubscribe(_connectToken);
        client->OnDisConnect.Unsubscribe(_disconnectToken);
        // The room is left: its link to the room server goes with it.
        if (client->CurrentStatus() == QuenFramework::GrsClient::GrsClientManager::Status::Connected) client->Disconnect();
    }
    ClearData();
}

// Returns the room to its state before joining. It leaves _exitReason, _outfitInfos and the two
// link flags alone, because a refresh needs them after the clearing. During a refresh it runs
// twice, in RefreshScene and again at the exit answer, so it must also work on an empty room.
void MaskedBallManager::ClearData() {
    for (auto& gone : _playerInfos.Clear()) gone->Unload();
    _isGrsRegister = false;
    _syncWalkPackets.clear();
    _dislikeUsers.clear();
    _listenMembers.clear();
    _startInfo.reset();
    _curSelectedMember = 0;
    // With the state back at None, a link that opens late is ignored by OnGrsConnect instead of
    // registering for a room already left.
    _joinState = JoinState::None;
    DisableDragJoystick = false;
    ClearSeatData();
    if (auto* dice = DiceGameManager::TryGet()) dice->ClearData();
    TesselEngine::Resources::UnloadUnusedAssets();
}

void MaskedBallManager::ClearSeatData() {
    // The room is torn down after the scene has left its loaded stages, with the action
    // manager clearing itself then; only a room cleared while the scene runs reaches it here.
    try {
        ActionManager::Get().ClearData();
    } catch (const QuenFramework::InvalidOperationException&) {
    } catch (const QuenFramework::KeyNotFoundException&) {
    }
}

// Null when the scene has no controller; callers then skip the coroutine they wanted to start.
TesselEngine::Behaviour* MaskedBallManager::SceneBehaviour() const {
    auto* controller = MaskedBallSceneController();
    return controller != nullptr ? controller->SceneBehaviour() : nullptr;
}

std::vector<PlayerController*> MaskedBallManager::GetAllMemberGameObjects() const {
    std::vector<PlayerController*> controllers;
    for (const auto& info : _playerInfos.GetAllMemberInfos()) {
        PlayerController* controller = nullptr;
        // A member info whose controller cannot be found is left out, so the result can be shorter
        // than the member list.
        if (_playerInfos.TryGetValueWithMaskedID(info->MaskedID, controller)) controllers.push_back(controller);
    }
    return controllers;
}

// Gives an empty string for a member who is not in the room.
std::string MaskedBallManager::GetUserName(int32_t maskedID) const {
    PlayerController* controller = nullptr;
    if (!_playerInfos.TryGetValueWithMaskedID(maskedID, controller) || controller->Info() == nullptr) return "";
    return controller->Info()->GetName();
}

// Lists the listening members who are in the room, plus the own user even when not on the list,
// with dice players first. An empty listen list gives an empty result, without the own user.
// OrderIndex is written into the shared member infos, so each call overwrites the values of the
// one before.
std::vector<std::shared_ptr<MaskedBallManager::MaskedBallMemberInfo>> MaskedBallManager::GetListenMembers() const {
    std::vector<std::shared_ptr<MaskedBallMemberInfo>> dice;
    std::vector<std::shared_ptr<MaskedBallMemberInfo>> others;
    if (_listenMembers.empty()) return dice;
    const int32_t self = SignedInUserID();
    for (const auto& info : _playerInfos.GetAllMemberInfos()) {
        const bool listed = std::find(_listenMembers.begin(), _listenMembers.end(), info->MaskedID) != _listenMembers.end();
        if (!listed && info->MaskedID != self) continue;
        info->OrderIndex = 0;
        if (info->OrderID != 0) {
            dice.push_back(info);
        } else {
            // Those without an OrderID get 100 in the sofa area and 101 elsewhere, which puts sofa
            // guests ahead in the sort below.
            info->OrderIndex = info->IsInSofaArea ? 100 : 101;
            others.push_back(info);
        }
    }
    std::sort(dice.begin(), dice.end(), [](const auto& a, const auto& b) { return a->OrderID < b->OrderID; });
    // Dice players are renumbered from 1 without gaps: OrderIDs 7 and 3 become OrderIndex 2 and 1.
    for (size_t i = 0; i < dice.size(); ++i) dice[i]->OrderIndex = static_cast<int32_t>(i + 1);
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
    dice.insert(dice.end(), others.begin(), others.end());
    return dice;
}

// Moves the selection effect from the old member to the new one. Switching the old effect off
// first matters when the same member is selected again, since the effect must end up on. The ID is
// stored even if that member is not in the room.
void MaskedBallManager::SelectedMember(int32_t maskedID) {
    PlayerController* controller = nullptr;
    if (_playerInfos.TryGetValueWithMaskedID(_curSelectedMember, controller)) {
        if (auto* effect = controller->SelectedEffect()) effect->SetActive(false);
    }
    if (_playerInfos.TryGetValueWithMaskedID(maskedID, controller)) {
        if (auto* effect = controller->SelectedEffect()) effect->SetActive(true);
    }
    _curSelectedMember = maskedID;
}

void MaskedBallManager::CancelSelectedMember() {
    PlayerController* controller = nullptr;
    if (_playerInfos.TryGetValueWithMaskedID(_curSelectedMember, controller)) {
        if (auto* effect = controller->SelectedEffect()) effect->SetActive(false);
    }
    _curSelectedMember = 0;
}

// Both times come from DateUtils::GetTimestamp, the clock OnJoinMaskedBall uses for _joinDt, so
// they can be compared.
bool MaskedBallManager::EnableDislike() const { return EnableDislike(_joinDt, QuenFramework::Utils::DateUtils::GetTimestamp()); }

void MaskedBallManager::MaskedBallDislike(int32_t peerID) {
    // The vote is noted before the request goes out, so that a member notice arriving before the
    // answer already counts as the own vote.
    _dislikeUsers.push_back(peerID);
    QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallDislike(peerID);
}

void MaskedBallManager::OnMaskedBallDislike(int32_t result, int32_t peerID) {
    if (result == 0) {
        Toast("masked_ball_send_dislike");
        Post(Events::OnMaskedBallDislike, peerID);
        return;
    }
    if (result == 1110004) Toast("masked_ball_forbid_kickout");
    // A failed request takes the noted vote back; otherwise later notices about this member would
    // be suppressed as the own user's.
    std::erase(_dislikeUsers, peerID);
}

// Handles a vote against a member. If the member has left or the vote has timed out, the own vote
// is forgotten. Otherwise the event is posted only when the own user did not vote, since
// OnMaskedBallDislike covers the own vote.
void MaskedBallManager::OnMemberMaskedBallDislike(int32_t, const QuenFramework::API::CppResponse::Model::MaskedBallDislikeInfo& info) {
    const bool votedByMaster = std::find(_dislikeUsers.begin(), _dislikeUsers.end(), info.MaskedID) != _dislikeUsers.end();
    if (!_playerInfos.ContainsUser(info.MaskedID)) {
        std::erase(_dislikeUsers, info.MaskedID);
        QuenLogger::Info("MaskedBall OnMemberMaskedBallDislike User Invalid");
        return;
    }
    if (info.Reason == QuenFramework::Modules::MaskedBall::MemberDislikedReason::Timeout) {
        std::erase(_dislikeUsers, info.MaskedID);
        TesselEngine::Kits::Toast::Show(
            QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("masked_ball_kick_out_failure_reason_of_timeout"), info.TotalDuration));
        return;
    }
    if (votedByMaster) {
        QuenLogger::Info("MaskedBall masterDislike");
        return;
    }
    // The notice is const, so a copy carries the broadcast mark to the listeners.
    auto broadcast = info;
    broadcast.IsBroadcast = true;
    Post(Events::OnMemberMaskedBallDislike, broadcast);
}

void MaskedBallManager::OnMemberMaskedBallListenList(
    int32_t, const std::optional<std::vector<QuenFramework::API::CppResponse::Model::MaskedBallListenMemberInfo>>& list) {
    // Each notice replaces the whole list, and one without a list leaves it empty.
    _listenMembers.clear();
    for (const auto& member : list.value_or(std::vector<QuenFramework::API::CppResponse::Model::MaskedBallListenMemberInfo>{})) {
        _listenMembers.push_back(member.MaskedID);
    }
    Post(Events::OnMemberMaskedBallListenList);
}

void MaskedBallManager::OnShieldMaskedBallSpeaker(int32_t result, const QuenFramework::API::CppResponse::Model::MaskedBallShieldInfo& info) {
    PlayerController* controller = nullptr;
    // The member is checked before the result, so a failure concerning someone who has left is
    // only logged and shows no toast.
    if (!_playerInfos.TryGetValueWithMaskedID(info.UserID, controller) || controller->Info() == nullptr) {
        QuenLogger::Info("MaskedBall onShieldMaskedBallSpeaker info Error");
        return;
    }
    if (result != 0) {
        Toast("masked_ball_op_fail");
        return;
    }
    const bool shield = info.OpType == QuenFramework::Modules::MaskedBall::ShieldState::Shield;
    Toast(shield ? "masked_ball_has_shield" : "masked_ball_has_shield_cancel");
    // The flag in the member info and the icon over the head are changed together, before the
    // event, so listeners read the new state.
    controller->Info()->IsShield = shield;
    if (auto* head = controller->PlayerHead()) head->SetShieldIcon(shield);
    Post(Events::OnShieldMaskedBallSpeaker);
}

void MaskedBallManager::OnMemberMaskedBallInfo(int32_t, const QuenFramework::API::CppResponse::Model::MaskedBallInitInfo& info) {
    ElopeManager::Get().OnMemberMaskedBallInfo(0, info);
}

void MaskedBallManager::OnMaskedBallStartMedia(int32_t, const std::string&) { Post(Events::OnMaskedBallStartMedia); }

namespace {

// The dress-up scene for the signed-in user, opened as from the host app's settings.
void OpenCharacterScene() {
    using namespace QuenFramework::Scenes::Splash;
    using QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
    // The scene is found through the registry, so a build without the character feature logs an
    // error and stays where it is.
    const SceneFeature* feature = SceneFeatureRegistry::Find(QuenFramework::API::FromNative::Model::Init::SceneType::Character);
    if (feature == nullptr || !feature->loadScene) {
        QuenLogger::Error("MaskedBall: the character scene is not part of this module");
        return;
    }
    OpenSceneParams params;
    params.Type = QuenFramework::API::FromNative::Model::Init::SceneType::Character;
    params.Module = OpenSceneParams::FromModule::Setting;
    feature->loadScene(std::shared_ptr<SceneAssetPreLoader>(std::make_shared<CharacterAssetPreLoader>(params)));
}

} // namespace

void MaskedBallManager::ExitMaskedBall(ExitReason reason) {
    // Stored before the request, because OnExitMaskedBall chooses its next step from it.
    _exitReason = reason;
    QuenFramework::API::CppRequest::MaskedBallCppRequest::ExitMaskedBall(0);
}

void MaskedBallManager::OnExitMaskedBall(int32_t, int32_t reason) {
    // Read and reset in one step, so an exit that comes later without a local reason is treated as
    // Normal.
    const ExitReason local = std::exchange(_exitReason, ExitReason::Normal);
    // The clearing must come before a rejoin: members still in their seats would make AddMember
    // ignore the new ones.
    ClearData();
    MaskedBallSmsManager::Get().ClearSend();
    QuenLogger::Info("MaskedBall OnExitMaskedBall localReason={0} reason={1}", ExitReasonName(local), ExitReasonText(reason));
    switch (local) {
    case ExitReason::RefreshScene: QuenFramework::API::CppRequest::MaskedBallCppRequest::JoinMaskedBall(_outfitInfos); return;
    // ClearData above does not touch the ElopeManager, so the match it holds is still there for
    // the call.
    case ExitReason::MatchSuccess: ElopeManager::Get().RouteToNativeCall(); return;
    case ExitReason::ToEditCharacter: OpenCharacterScene(); return;
    default: break;
    }
    // Reached only without a special local reason. A positive host reason is passed on as going
    // offline, while 0 or less ends quietly.
    if (reason > 0) Post(Events::OnOffline, reason);
}

// Leaves the room and joins it again: the reason set here makes OnExitMaskedBall send the join
// once the host confirms the exit. The elope data is cleared separately because the room's
// ClearData does not cover it.
void MaskedBallManager::RefreshScene() {
    _exitReason = ExitReason::RefreshScene;
    ClearData();
    ElopeManager::Get().ClearData();
    if (auto* client = QuenFramework::App::Current().GrsClient();
        client != nullptr && client->CurrentStatus() == QuenFramework::GrsClient::GrsClientManager::Status::Connected) {
        // The drop it reports later, perhaps after the exit answer, is this one, not a lost room.
        _droppingLinkOnPurpose = true;
        client->Disconnect();
    }
    QuenFramework::API::CppRequest::MaskedBallCppRequest::ExitMaskedBall(0);
    Post(Events::OnRefreshSceneNotify);
}

void MaskedBallManager::OnMaskedBallShutDown(int32_t, int32_t reason) {
    ClearData();
    if (reason != 0) Toast("masked_ball_connect_failure");
    // The room has already ended on the host's side, so hasExit is true and no exit request is
    // sent.
    Unload(UnloadReason::Offline, true);
}

// Closes the room module from a coroutine on the scene's behaviour. Without that behaviour it only
// logs and returns.
void MaskedBallManager::Unload(UnloadReason reason, bool hasExit) {
    QuenLogger::Info(std::string("MaskedBall Unload Reason=") + UnloadReasonName(reason));
    auto* owner = SceneBehaviour();
    if (owner == nullptr) return;
    // Whole metres walked: the host counts no fractions.
    const auto metres = static_cast<int64_t>(std::trunc(_displacementDistance));
    // The values are passed as parameters, not captured: parameters are copied into the
    // coroutine's frame, while captures would be gone with the temporary lambda at the first wait.
    owner->StartCoroutine([](int64_t walked, bool exited) -> TesselEngine::Routine {
        QuenFramework::API::ToNative::UserOpToNative::UnloadMaskedBall();
        QuenFramework::API::ToNative::UserOpToNative::LogMaskedBallWalk(walked);
        if (!exited) QuenFramework::API::CppRequest::MaskedBallCppRequest::ExitMaskedBall(0);
        // The host calls are made before this wait, and the app unloads 0.1 seconds after them.
        co_await TesselEngine::WaitForSeconds(0.1f);
        QuenFramework::App::Current().Unload();
    }(metres, hasExit));
}

void MaskedBallManager::OnJoinMaskedBall(int32_t result, const MaskedBallInitJoinInfo& info) {
    if (result != 0) {
        Post(Events::OnJoinMaskedBallFailure, result);
        return;
    }
    // The state and _startInfo must be set before Connect, because OnGrsConnect refuses to
    // register without them.
    _joinState = JoinState::Joined;
    _startInfo = info;
    _joinDt = QuenFramework::Utils::DateUtils::GetTimestamp();
    _dislikeUsers.clear();
    const int32_t self = SignedInUserID();
    for (const auto& member : info.MemberInfos.value_or(std::vector<MaskedBallMemberInfo>{})) {
        // Only the own user appears with the effect; the others were in the room already.
        AddMember(std::make_shared<MaskedBallMemberInfo>(member), member.MaskedID == self);
    }
    QuenFramework::API::ToNative::UserOpToNative::InitMaskedBall();
    if (auto* client = QuenFramework::App::Current().GrsClient()) {
        // After a refresh the old link may still be closing: the new one opens once it has.
        if (_droppingLinkOnPurpose && client->CurrentStatus() != QuenFramework::GrsClient::GrsClientManager::Status::Disconnected) {
            _connectAfterDrop = true;
        } else {
            client->Connect(info.GrsIP.value_or(""), info.GrsPort);
        }
    }
    Post(Events::OnJoinMaskedBall);
}

void MaskedBallManager::OnMemberMaskedBallJoin(int32_t, const MaskedBallMemberInfo& info) {
    auto member = std::make_shared<MaskedBallMemberInfo>(info);
    AddMember(member, true);
    // The welcome line and the event follow even when the seat was taken and the add ignored.
    MaskedBallSmsManager::Get().InsertMemberJoinMessage(info.MaskedID);
    Post(Events::OnMemberMaskedBallJoin, member);
}

void MaskedBallManager::OnMemberMaskedBallLeave(int32_t, const QuenFramework::API::CppResponse::Model::MaskedBallMemberLeaveInfo& info) {
    if (!_playerInfos.ContainsUser(info.MaskedID)) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallLeave User Invalid");
        return;
    }
    // Remove gives up ownership of the controller, which is unloaded here and destroyed at the end
    // of the statement.
    if (auto gone = _playerInfos.Remove(info.MaskedID)) gone->Unload();
    using QuenFramework::Modules::MaskedBall::MemberLeaveReason;
    const bool own = info.MaskedID == SignedInUserID();
    // A kicked-out own user gets a toast and, one second later, the unload. No leave event is
    // posted in this case.
    if (own && info.Reason == MemberLeaveReason::Dislike) {
        Toast("masked_ball_exit_reason_for_kicked_out");
        if (auto* owner = SceneBehaviour()) {
            owner->StartCoroutine([](MaskedBallManager* self) -> TesselEngine::Routine {
                co_await TesselEngine::WaitForSeconds(1.0f);
                // The member has already been removed from the room, hence no further exit
                // request.
                self->Unload(UnloadReason::Dislike, true);
            }(this));
        }
        return;
    }
    // An admin's ban of the own user posts two events, this one and then the general leave event.
    if (own && info.Reason == MemberLeaveReason::AdminForbid) Post(Events::OnAdminForbid, info);
    Post(Events::OnMemberMaskedBallLeave, info);
}

void MaskedBallManager::OnGrsConnect() {
    // The link may open after the room was left or cleared; registering then would use a room that
    // is no longer joined.
    if (_joinState != JoinState::Joined || !_startInfo) {
        QuenLogger::Info("MaskedBall Has Exit On Grs Connect");
        return;
    }
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendRegister(_startInfo->GrsChannelID, _startInfo->SeatID);
}

void MaskedBallManager::OnGrsDisConnect() {
    // A refresh drops the link on purpose and builds it again.
    if (std::exchange(_droppingLinkOnPurpose, false)) {
        // The connect delayed by OnJoinMaskedBall happens now, with the address of the new join.
        // If the join answer is not in yet, nothing is opened here and OnJoinMaskedBall connects
        // itself.
        if (std::exchange(_connectAfterDrop, false) && _startInfo) {
            if (auto* client = QuenFramework::App::Current().GrsClient()) client->Connect(_startInfo->GrsIP.value_or(""), _startInfo->GrsPort);
        }
        return;
    }
    // Covers a link lost by itself while a refresh waits for its exit answer: the rejoin opens a
    // new one, so no offline event is posted.
    if (_exitReason == ExitReason::RefreshScene) return;
    QuenLogger::Info("GrsClient MaskedBall OnOffline");
    Post(Events::OnOffline);
}

// Creates the controller for a member and places it in the room. A null info or an occupied seat
// gives nullptr and changes nothing, so the first holder of a seat keeps it until removed.
PlayerController* MaskedBallManager::AddMember(std::shared_ptr<MaskedBallMemberInfo> info, bool appearEffect) {
    if (info == nullptr || _playerInfos.ContainsSeat(info->SeatID)) return nullptr;
    const bool own = info->MaskedID == SignedInUserID();
    // The own user's outfits come from the list held here, the same one a refresh sends with its
    // join, and replace those in the notice.
    if (own) info->OutfitInfos = _outfitInfos;
    Vector3 position;
    Vector3 rotation;
    // A walk received before the member existed is more recent than the seat's configured spot, so
    // it wins. It is erased after use, or the next person on this seat would start from it.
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
    // The plain pointer is taken before the move, since ownership passes to _playerInfos in the
    // next line.
    PlayerController* controller = made.get();
    // Add returns the controllers the new one has displaced, and these need the same Unload as
    // removed ones.
    for (auto& replaced : _playerInfos.Add(std::move(made))) replaced->Unload();
    if (auto* ctrl = controller->TransformCtrl()) ctrl->OnServerToClientSync(SyncWalkPacket(position, rotation, info->SeatID, false, false, 0));
    if (appearEffect) {
        if (auto* behavior = controller->PlayerBehavior()) behavior->PlayMemberAppearEffect();
    }
    // A member may arrive with a wine already in hand; without a known wine the lookup gives null
    // and no glass is shown.
    if (const auto* wine = MaskedBallConfigManager::Get().TryGetWineXmlConfig(info->WineID)) GetGlass(*controller, *wine);
    if (own) {
        // Posted for the first own controller only. ClearData keeps this flag, so rejoining after
        // a refresh does not post it again.
        if (!_isMasterInit) {
            _isMasterInit = true;
            Post(Events::OnMasterInitFinished);
        }
        // Has an effect only once the server registration is through; before that, OnGRSRegister
        // makes the same call later.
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

// Null until the own user has been added, and again after the room is cleared.
PlayerController* MaskedBallManager::Master() const {
    PlayerController* controller = nullptr;
    return _playerInfos.TryGetValueWithMaskedID(SignedInUserID(), controller) ? controller : nullptr;
}

// The pointer leads into the cache itself: it ends when AddMember uses the entry or the cache is
// cleared, so it should not be kept.
const MaskedBallManager::SyncWalkPacket* MaskedBallManager::CachedWalk(int32_t seatID) const {
    const auto found = _syncWalkPackets.find(seatID);
    return found != _syncWalkPackets.end() ? &found->second : nullptr;
}

void MaskedBallManager::OnGRSRegister(int32_t result) {
    if (result != 0) return;
    _isGrsRegister = true;
    // Registration and the own controller can be ready in either order; both places call this, and
    // the call that finds both ready sends the position.
    SendMasterInitPosition();
}

// Tells the server where the own user stands, with the rotation as positive angles. It returns
// quietly while the registration, the own controller or its behaviour is lacking.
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
        // The own avatar is not driven by server walks, so its packets are skipped.
        if (IsMaster(walk.SeatID)) continue;
        PlayerController* member = nullptr;
        auto* ctrl = TryGetGameObjectWithSeatID(walk.SeatID, member) ? member->TransformCtrl() : nullptr;
        if (ctrl == nullptr) {
            // Only the latest walk per seat is kept: of two packets for a seat still empty, the
            // second becomes the start position.
            _syncWalkPackets.insert_or_assign(walk.SeatID, walk);
            QuenLogger::Info("GrsClient MaskedBall OnServerToClientSync GameObj NULL");
            continue;
        }
        // While the client is syncing, the member is put straight at the received position, in
        // addition to the sync start, instead of taking the normal walk update.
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
    // An empty seat is not the own one, so its walks get past the check in OnBroadcastMemberWalk
    // and are cached.
    if (!_playerInfos.TryGetValueWithSeatID(seatID, member)) return false;
    return member->Info() != nullptr && member->Info()->MaskedID == SignedInUserID();
}

} // namespace Modules::MaskedBall
