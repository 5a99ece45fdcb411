/*
 * Keeps members' seats and paired actions in step with the server's messages. SitDown and StandUp
 * queue a task that sends a request; the broadcast then updates _memberSitStates and plays the
 * clip, and for the own member the clip's exit ends the task. Invites live in the members'
 * behavior state: an invite marks the inviter, and the answer pairs both members or cancels.
 * Answers that arrive before sync has finished wait in _cacheInviteData. Members are looked up by
 * id as messages arrive, since they may have left, and changes are announced on the event bus.
 */
#include "ball/world/actions/ActionManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/TaskQueueManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Routines/Routine.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Utils/Format.h"

#include <utility>

namespace Modules::MaskedBall {

using QuenFramework::GlobalManagerCenter;
using QuenFramework::API::Handlers::ActionManagerHandlers;
using QuenFramework::API::Handlers::MaskedBallGrsReceivers;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::MaskedBall::ActionInviteDealOpType;
using QuenFramework::Modules::MaskedBall::SendActionInviteOpType;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using SeatActionType = QuenFramework::API::GRSResponse::PacketDef::SeatActionType;
using TesselEngine::Quaternion;
using TesselEngine::Vector3;

namespace {

constexpr float WalkableSampleDistance = 0.12f;
constexpr int WalkableAreaMask = 1;
constexpr int TargetPosTries = 180;  // tries 0 to 179
constexpr int32_t MaleGender = 1;
constexpr const char* EmbraceCancelParameter = "embrace_cancel";

// Turns a side into a world direction: W is the rotation's forward, D its right, S and A their
// opposites. A value outside the four leaves the switch and throws.
Vector3 SideDirection(Quaternion rotation, ActionManager::Orientation orientation) {
    switch (orientation) {
    case ActionManager::Orientation::W: return rotation * Vector3::forward();
    case ActionManager::Orientation::A: return -(rotation * Vector3::right());
    case ActionManager::Orientation::S: return -(rotation * Vector3::forward());
    case ActionManager::Orientation::D: return rotation * Vector3::right();
    }
    throw QuenFramework::ArgumentOutOfRangeException("orientation");
}

// True when the nav mesh has a matching point within 0.12 of the candidate. The hit itself is
// dropped, so callers keep their own candidate, not the nearest mesh point.
bool Walkable(Vector3 candidate) {
    TesselEngine::NavMeshHit hit;
    return TesselEngine::NavMesh::SamplePosition(candidate, hit, WalkableSampleDistance, WalkableAreaMask);
}

int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

bool IsOwn(const PlayerController& member) { return member.Info() != nullptr && member.Info()->MaskedID == SignedInUserID(); }

int32_t MaskedIDOf(const PlayerController& member) { return member.Info() != nullptr ? member.Info()->MaskedID : 0; }

// 0 stands for a member without Info. It enters the gender sum of GetEmbraceDistance as it is.
int32_t GenderOf(const PlayerController& member) { return member.Info() != nullptr ? member.Info()->Gender : 0; }

void Post(int32_t type, std::any data) {
    // Without an event bus the event is dropped.
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get(key)); }

Foundation::TaskQueueManager& Tasks() { return GlobalManagerCenter::Get<Foundation::TaskQueueManager>(); }

// Uses the key QueueSitTask queues under, so it ends a pending sit and a pending stand alike.
void EndSitTask() { Tasks().RemoveTask(ActionManager::SitActionKey); }

PlayerController* MemberWithMaskID(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

PlayerController* MemberWithSeatID(int32_t seatID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithSeatID(seatID, member) ? member : nullptr;
}

TesselEngine::Transform* TransformOf(const PlayerController& member) {
    auto* go = member.GameObject();
    return go != nullptr ? go->transform() : nullptr;
}

void Play(PlayerController& member, int clipHash) {
    if (auto* behavior = member.PlayerBehavior()) behavior->PlayAnimation(clipHash);
}

void SetEmbraceCancel(PlayerController& member, bool value) {
    auto* behavior = member.PlayerBehavior();
    if (behavior != nullptr && behavior->animator) behavior->animator->SetBool(EmbraceCancelParameter, value);
}

void StopSync(PlayerController& member) {
    if (auto* ctrl = member.TransformCtrl()) ctrl->StopClientSync();
}

void CancelNav(PlayerController& member) {
    if (auto* ctrl = member.TransformCtrl()) ctrl->CancelAutoNav();
}

bool IsSyncFinished() {
    const auto* client = QuenFramework::App::Current().GrsClient();
    // A missing client counts as unfinished, so answers are cached and not applied.
    return client != nullptr && client->IsSyncFinished();
}

} // namespace

// Throws InvalidOperationException when the masked ball is not the current scene, so call it from
// room code.
ActionManager& ActionManager::Get() { return MaskedBallSceneManager<ActionManager>(); }

void ActionManager::OnCreate() {
    _memberSitStates.clear();
    _cacheInviteData.clear();
}

void ActionManager::OnStart() {
    MaskedBallGrsReceivers::SetActionManager(this);
    QuenFramework::API::Handlers::FeatureRegistry<ActionManagerHandlers>::Register(this);
}

void ActionManager::OnStop() {
    // Cleared only while it still points here, so a manager that has registered since keeps its
    // place.
    if (MaskedBallGrsReceivers::ActionManager() == this) MaskedBallGrsReceivers::SetActionManager(nullptr);
    QuenFramework::API::Handlers::FeatureRegistry<ActionManagerHandlers>::Unregister(this);
}

// The cool time is zeroed through the shared pointer, not replaced, so a countdown already running
// sees the change and ends after its present wait.
void ActionManager::ClearData() {
    _memberSitStates.clear();
    *_sitCoolTime = 0;
    _cacheInviteData.clear();
    // From here on invite answers are cached again until the next sync has finished.
    if (auto* client = QuenFramework::App::Current().GrsClient()) client->SetIsSyncFinished(false);
}

uint32_t ActionManager::GetSitObjID(int32_t maskedID) const {
    const auto found = _memberSitStates.find(maskedID);
    // 0 means no recorded seat; StandUp takes it as nothing to leave.
    return found == _memberSitStates.end() ? 0 : found->second.ObjID;
}

// Asks the task queue, not the seat table. Standing up uses the same key, so it counts here as
// well.
bool ActionManager::IsMasterInSitAction() const { return Tasks().IsExitTask(SitActionKey); }

void ActionManager::QueueSitTask(std::function<void()> task, std::function<void()> callback) {
    // Calling an empty std::function throws, so the wrapper gives the queue something callable
    // even when no callback was passed.
    auto done = [callback = std::move(callback)] {
        if (callback) callback();
    };
    Tasks().DoTaskInQueue(SitActionKey, std::move(task), std::move(done));
}

// Sends the request and leaves the member where it is; the seat is recorded and the clip played
// when the broadcast or dice message arrives. Dice seats go to the dice game by their SeatID,
// other objects go out as a seat action with objID. The choice between them is made when the task
// runs, not when it is queued.
void ActionManager::SitDown(uint32_t objID, std::function<void()> callback) {
    auto task = [this, objID] {
        const auto* diceSeat = MaskedBallConfigManager::Get().TryGetDiceSeatInfo(static_cast<int32_t>(objID));
        if (diceSeat != nullptr) {
            // During a cool-down the task stays pending until it expires: presses meanwhile do nothing.
            if (*_sitCoolTime >= 1) {
                ShowCoolDownToast();
                return;
            }
            QuenFramework::API::CppResponse::DiceGameCppRequest::EnterDiceGame(diceSeat->SeatID);
            return;
        }
        QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendSeatAction(SeatActionType::Sit, objID);
    };
    QueueSitTask(std::move(task), std::move(callback));
}

void ActionManager::StandUp(std::function<void()> callback) {
    // Read now and captured by value, so the task leaves the seat held at the time of the call.
    const uint32_t objID = GetSitObjID(SignedInUserID());
    if (objID == 0) {
        // Nothing to leave: the callback runs at once and no task is queued.
        if (callback) callback();
        return;
    }
    auto task = [objID] {
        const auto* diceSeat = MaskedBallConfigManager::Get().TryGetDiceSeatInfo(static_cast<int32_t>(objID));
        if (diceSeat != nullptr) {
            QuenFramework::API::CppResponse::DiceGameCppRequest::ExitDiceGame();
            return;
        }
        QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendSeatAction(SeatActionType::Stand, objID);
    };
    QueueSitTask(std::move(task), std::move(callback));
}

// This overload just plays the stool clip for a member. It sends no request and leaves
// _memberSitStates and IsSitDown alone.
void ActionManager::StandUp(int32_t maskedID) {
    auto* member = MemberWithMaskID(maskedID);
    if (member == nullptr) {
        QuenLogger::Info("MaskedBall Stand NULL ID={0}", maskedID);
        return;
    }
    Play(*member, PlayerClip::HashStoolStand);
}

// Up to 60 the text is in seconds, so 45 gives "45S" and the tip. Above that it is minutes and
// seconds: 125 / 60 = 2 and 125 % 60 = 5 give "2:5" and the tip.
std::string ActionManager::CoolDownText(int32_t seconds) {
    const std::string tip = QuenFramework::LocalizedString::Get("masked_ball_dice_sit_cool_tip");
    if (seconds <= 60) return QuenFramework::Utils::Format("{0}S{1}", seconds, tip);
    return QuenFramework::Utils::Format("{0}:{1}{2}", seconds / 60, seconds % 60, tip);
}

void ActionManager::ShowCoolDownToast() const { TesselEngine::Kits::Toast::Show(CoolDownText(*_sitCoolTime)); }

void ActionManager::OnEnterDiceGame(int32_t result, int32_t duration) {
    // A failed entry ends the seat task here; on success it is left for the sit clip's exit to
    // end.
    if (result != 0) EndSitTask();
    // A positive duration starts the cool-down whatever the result was; 0 or less leaves the
    // present cool time unchanged.
    if (duration <= 0) return;
    *_sitCoolTime = duration;
    auto* controller = MaskedBallSceneController();
    auto* owner = controller != nullptr ? controller->SceneBehaviour() : nullptr;
    if (owner == nullptr) return;
    // The counter is passed as a parameter because parameters are copied into the coroutine's
    // frame, while captures would die with this temporary lambda. The weak pointer ends the loop
    // once the manager and its counter are gone. Left alone, a duration of 3 reaches 0 after three
    // waits.
    owner->StartCoroutine([](std::weak_ptr<int32_t> coolTime) -> TesselEngine::Routine {
        for (auto left = coolTime.lock(); left != nullptr && *left > 0; left = coolTime.lock()) {
            // Let go before the wait, or the coroutine would itself keep the counter alive through
            // it.
            left.reset();
            co_await TesselEngine::WaitForSeconds(1.0f);
            if (auto now = coolTime.lock()) --*now;
        }
    }(_sitCoolTime));
}

void ActionManager::OnSendSeatAction(int32_t result, const SeatActionPacket& packet) {
    if (result == SeatNotIdle) {
        Toast("masked_ball_set_not_idle");
        // Ended here so that the user can try another seat.
        EndSitTask();
        return;
    }
    // Success is merely announced; the seat itself changes with the broadcast.
    if (result == 0) Post(Events::OnSendSeatAction, packet);
}

void ActionManager::SeatMember(PlayerController& member, uint32_t objID) {
    // Recorded before the clip is tried, so the member counts as seated even when PlaySitAnimation
    // finds no seat object and returns early.
    _memberSitStates[MaskedIDOf(member)] = MemberSitState{objID};
    if (auto* behavior = member.PlayerBehavior()) behavior->state.IsSitDown = true;
    PlaySitAnimation(member, objID);
}

void ActionManager::UnseatMember(PlayerController& member) {
    const int32_t maskedID = MaskedIDOf(member);
    // Read before the erase: the stand clip is chosen by this id, and afterwards the lookup would
    // give 0.
    const uint32_t objID = GetSitObjID(maskedID);
    _memberSitStates.erase(maskedID);
    if (auto* behavior = member.PlayerBehavior()) behavior->state.IsSitDown = false;
    PlayStandAnimation(member, objID, nullptr);
}

void ActionManager::OnBroadcastMemberSeatAction(const MemberSeatActionPacket& packet) {
    for (const auto& action : packet.List) {
        auto* member = MemberWithSeatID(action.SeatID);
        // An absent member or unknown object skips its own entry; the rest of the list is still
        // applied.
        if (member == nullptr || MaskedBallConfigManager::Get().TryGetSeatInfo(action.ObjectID) == nullptr) continue;
        if (action.ActionType == static_cast<int32_t>(SeatActionType::Sit)) {
            SeatMember(*member, action.ObjectID);
        } else {
            _memberSitStates.erase(MaskedIDOf(*member));
            if (auto* behavior = member->PlayerBehavior()) behavior->state.IsSitDown = false;
            // The clip follows the object in the packet, not the recorded seat, so it also plays
            // for a member whose sitting was not recorded here.
            PlayStandAnimation(*member, action.ObjectID, nullptr);
        }
        if (IsOwn(*member)) Post(Events::OnUpdateSeatAction, static_cast<SeatActionType>(action.ActionType));
    }
}

void ActionManager::OnMemberDiceGameSitAction(int32_t userID, int32_t seatID) {
    auto* member = MemberWithMaskID(userID);
    // The dice game names seats by SeatID, while the seat table and the clips use the config's ID,
    // so it is translated first.
    const auto* diceSeat = MaskedBallConfigManager::Get().TryGetDiceSeatWithSeatID(seatID);
    if (member == nullptr || diceSeat == nullptr) return;
    SeatMember(*member, static_cast<uint32_t>(diceSeat->ID));
    if (IsOwn(*member)) Post(Events::OnUpdateSeatAction, SeatActionType::Sit);
}

void ActionManager::OnMemberDiceGameStandAction(int32_t userID) {
    auto* member = MemberWithMaskID(userID);
    // A member who is not sitting is skipped, so no stand clip plays and no event goes out.
    if (member == nullptr || !IsSit(userID)) return;
    UnseatMember(*member);
    if (IsOwn(*member)) Post(Events::OnUpdateSeatAction, SeatActionType::Stand);
}

// The seat task belongs to the signed-in user, so another member's clip must not end it; for
// others the hook is null.
std::function<void()> ActionManager::EndTaskFor(const PlayerController& member) const {
    if (!IsOwn(member)) return nullptr;
    return [] { EndSitTask(); };
}

void ActionManager::PlaySitAnimation(PlayerController& member, uint32_t objID) {
    const auto* seat = MaskedBallConfigManager::Get().TryGetSeatInfo(objID);
    if (seat == nullptr) return;
    auto* behavior = member.PlayerBehavior();
    if (behavior == nullptr) return;
    behavior->UpdateCharacterController(false);
    // The seat is found in the scene by its configured name and needs a SitPos child. Without one
    // the member is not moved and no sit clip plays.
    auto* seatObject = TesselEngine::GameObject::Find(seat->Name);
    auto* sitPos = seatObject != nullptr ? seatObject->transform()->Find("SitPos") : nullptr;
    if (sitPos == nullptr) {
        QuenLogger::Info("MaskedBall Scene Sit={0} NULL", objID);
        return;
    }
    auto* sitPosMan = seatObject->transform()->Find("SitPosMan");
    // SitPosMan is optional and used for men; everyone else, and men at a seat without it, take
    // SitPos.
    Vector3 point = (sitPosMan != nullptr && GenderOf(member) == MaleGender) ? sitPosMan->position() : sitPos->position();
    // A seat point at height 0.5 with a base offset of 0.1 places the member at 0.6.
    if (behavior->navMeshAgent) point.y += behavior->navMeshAgent->baseOffset();
    if (auto* ctrl = member.TransformCtrl()) {
        ctrl->StopClientSync();
        ctrl->ForceModifyPosition(point, seat->Rotation, IsOwn(member));
        ctrl->isWalking = false;
    }
    auto sit = behavior->GetContext<SitContext>();
    // Set before PlayAnimation takes the context, as this hook is what ends the own member's seat
    // task.
    sit->OnStateExit = EndTaskFor(member);
    behavior->PlayAnimation(seat->SitAnimaiton, sit);
}

// Unlike sitting, this neither moves the member nor needs the seat object in the scene; the config
// alone supplies the clip.
void ActionManager::PlayStandAnimation(PlayerController& member, uint32_t objID, const std::function<void()>& /*callback*/) {
    const auto* seat = MaskedBallConfigManager::Get().TryGetSeatInfo(objID);
    if (seat == nullptr) return;
    auto* behavior = member.PlayerBehavior();
    if (behavior == nullptr) return;
    behavior->UpdateCharacterController(false);
    auto stand = behavior->GetContext<StandContext>();
    stand->OnStateExit = EndTaskFor(member);
    behavior->PlayAnimation(seat->StandAnimaiton, stand);
}

void ActionManager::OnBroadcastMemberRoleAction(const MemberActionPacket& data) {
    auto* actor = MemberWithSeatID(data.SeatID);
    if (actor == nullptr || actor->PlayerBehavior() == nullptr) {
        QuenLogger::Error("GrsClient MaskedBall OnBroadcastRoleAction GameObj NULL");
        return;
    }
    auto& config = MaskedBallConfigManager::Get();
    // Interact actions are tried first and involve two members. PeerId names the config entry with
    // the partner's clip, not a member; the partner is found through the actor's state.PeerID,
    // which an accepted invite has set.
    if (const auto* interact = config.TryGetInteractAction(data.ActionID)) {
        const auto* partnerAction = config.TryGetInteractAction(interact->PeerId);
        if (partnerAction == nullptr) {
            QuenLogger::Error("GrsClient MaskedBall OnBroadcastRoleAction Config NULL");
            return;
        }
        auto* partner = MemberWithMaskID(actor->PlayerBehavior()->state.PeerID);
        if (partner == nullptr) {
            QuenLogger::Info("MaskedBall Missing member.");
            return;
        }
        const auto* follow = actor->PlayerFollow();
        // When the follow component declines the clip neither member plays, so the pair does not
        // fall out of step.
        if (follow == nullptr || !follow->IfPlayChanceAnim(PlayerClip::Hash(interact->AnimName))) return;
        actor->PlayerBehavior()->PlayAnimation(interact->AnimName);
        if (auto* behavior = partner->PlayerBehavior()) behavior->PlayAnimation(partnerAction->AnimName);
        return;
    }
    if (const auto* action = config.TryGetAction(data.ActionID)) {
        actor->PlayerBehavior()->PlayAction(MaskedBallManager::Get().Players(), data.PeerSeatID, action->Animaiton, action->ID);
        // An action without a target, such as PeerSeatID 0, plays but leaves no message.
        if (data.PeerSeatID >= 1) MaskedBallSmsManager::Get().InsertActionMessage(data);
        return;
    }
    QuenLogger::Error("GrsClient MaskedBall OnBroadcastRoleAction Config NULL");
}

void ActionManager::OnMaskedBallActionInvite(int32_t result) {
    if (result == InviteUserBusy) Toast("masked_ball_action_user_busy");
}

// Here UserID is the inviter and PeerID the invited member. The inviter's state changes; the
// invited member must be present but is otherwise used just as the point to face.
void ActionManager::OnMemberMaskedBallActionInvite(int32_t /*result*/, ActionInviteInfo data) {
    auto* inviter = MemberWithMaskID(data.UserID);
    auto* invited = MemberWithMaskID(data.PeerID);
    if (inviter == nullptr || invited == nullptr || inviter->PlayerBehavior() == nullptr) {
        QuenLogger::Info("MaskedBall OnMemberSendActionInvite Error");
        return;
    }
    auto& state = inviter->PlayerBehavior()->state;
    switch (data.OpType) {
    case SendActionInviteOpType::Invite: {
        StopSync(*inviter);
        // Marks an invite still waiting for its answer. CancelAction reads it to tell a withdrawn
        // invite from an accepted action.
        state.IsInInvite = true;
        state.ActionInviteID = data.ActionID;
        state.PeerID = data.PeerID;
        auto* from = TransformOf(*inviter);
        auto* to = TransformOf(*invited);
        if (from != nullptr && to != nullptr) LookAt(*from, *to);
        // An id other than Embrace gets the hand-holding gesture.
        Play(*inviter, data.ActionID == ActionInviteID::Embrace ? PlayerClip::HashEmbraceInvite : PlayerClip::HashHoldHandsInvite);
        break;
    }
    case SendActionInviteOpType::Timeout:
        if (IsOwn(*inviter)) Toast("masked_ball_action_invite_timeout");
        // The id comes from the inviter's state, not the packet, so the action cancelled is the
        // one that was begun.
        CancelAction(state.ActionInviteID, *inviter);
        break;
    // Other operations cancel in the same way, without the timeout toast.
    default: CancelAction(state.ActionInviteID, *inviter); break;
    }
    Post(Events::OnMemberMaskedBallActionInvite, data);
}

void ActionManager::OnMemberMaskedBallDealActionInvite(int32_t /*result*/, ActionInviteDealInfo data) {
    if (MemberWithMaskID(data.PeerID) == nullptr || MemberWithMaskID(data.UserID) == nullptr) {
        QuenLogger::Info("MaskedBall OnMemberAcceptInvite Error");
        return;
    }
    if (!IsSyncFinished()) {
        // Kept in order of arrival; OnGRSSyncFinished applies them once sync is done.
        _cacheInviteData.push_back(data);
        return;
    }
    ApplyDealActionInvite(data);
}

void ActionManager::OnGRSSyncFinished() {
    // Moved out first: an answer applied now may clear the room, and with it this cache.
    auto cached = std::move(_cacheInviteData);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    _cacheInviteData.clear();
    for (const auto& data : cached) {
        // Members may have left since the answer was cached. A missing one skips that answer and
        // the loop goes on.
        if (MemberWithMaskID(data.PeerID) == nullptr || MemberWithMaskID(data.UserID) == nullptr) {
            QuenLogger::Info("MaskedBall OnMemberAcceptInvite Error");
            continue;
        }
        ApplyDealActionInvite(data);
    }
}

// In an answer the roles turn round: UserID is the member who answers, the dealer, and PeerID is
// the inviter.
void ActionManager::ApplyDealActionInvite(const ActionInviteDealInfo& data) {
    auto* inviter = MemberWithMaskID(data.PeerID);
    auto* dealer = MemberWithMaskID(data.UserID);
    if (inviter == nullptr || dealer == nullptr || inviter->PlayerBehavior() == nullptr || dealer->PlayerBehavior() == nullptr) {
        QuenLogger::Info("MaskedBall OnMemberAcceptInvite Error");
        return;
    }
    auto& inviterState = inviter->PlayerBehavior()->state;
    auto& dealerState = dealer->PlayerBehavior()->state;
    // Whatever is not a refusal counts as acceptance.
    if (data.OpType != ActionInviteDealOpType::Refuse) {
        // CancelAction sets this parameter to end an embrace, so it may still be true from an
        // earlier one; it is reset before a new one plays.
        SetEmbraceCancel(*dealer, false);
        SetEmbraceCancel(*inviter, false);
        for (auto* state : {&inviterState, &dealerState}) {
            // Both flags are assigned from a comparison, so going from hands to an embrace clears
            // the old flag as the new one is set.
            state->IsInEmbrace = data.ActionID == ActionInviteID::Embrace;
            state->IsInHoldHands = data.ActionID == ActionInviteID::Hands;
            state->ActionInviteID = data.ActionID;
        }
        // The two PeerIDs now point at each other, which is how role actions later find the
        // partner.
        dealerState.PeerID = data.PeerID;
        inviterState.IsInInvite = false;
        inviterState.PeerID = data.UserID;
        StopSync(*dealer);
        StopSync(*inviter);
        if (data.ActionID == ActionInviteID::Embrace) {
            auto* inviterTransform = TransformOf(*inviter);
            auto* dealerCtrl = dealer->TransformCtrl();
            const auto distance = GetEmbraceDistance(*dealer, *inviter);
            if (inviterTransform != nullptr && dealerCtrl != nullptr && distance) {
                // The dealer walks to a point in front of the inviter: with the inviter at the
                // origin facing +z and a distance of 0.6, the target is (0, 0, 0.6).
                const Vector3 target = inviterTransform->position() + inviterTransform->forward() * *distance;
                const int32_t dealerID = data.UserID;
                const int32_t inviterID = data.PeerID;
                // The callback captures ids, not pointers, because either member may leave during
                // the walk; it looks both up again on arrival.
                dealerCtrl->AutoNavToPosition(target, EmbraceStoppingDistance, [dealerID, inviterID, target] {
                    auto* dealerNow = MemberWithMaskID(dealerID);
                    auto* inviterNow = MemberWithMaskID(inviterID);
                    if (dealerNow == nullptr || inviterNow == nullptr) return;
                    auto* d = TransformOf(*dealerNow);
                    auto* i = TransformOf(*inviterNow);
                    if (d == nullptr || i == nullptr) return;
                    // The walk may stop short by the stopping distance, so x and z are set exactly
                    // while the dealer keeps its own height.
                    d->SetPosition(Vector3{target.x, d->position().y, target.z});
                    LookAt(*d, *i);
                    LookAt(*i, *d);
                    // Equal genders play two different clips, one for each role; otherwise both
                    // play the mutual one.
                    if (GenderOf(*dealerNow) == GenderOf(*inviterNow)) {
                        Play(*dealerNow, PlayerClip::HashEmbrace);
                        Play(*inviterNow, PlayerClip::HashEmbraceSweet);
                    } else {
                        Play(*dealerNow, PlayerClip::HashEmbraceMutual);
                        Play(*inviterNow, PlayerClip::HashEmbraceMutual);
                    }
                });
            } else if (dealerCtrl != nullptr) {
                // No distance for this pair: the dealer does not walk to a guessed point.
                dealerCtrl->CancelAutoNav();
            }
        } else if (data.ActionID == ActionInviteID::Hands) {
            Play(*inviter, PlayerClip::HashIdle);
            // The inviter stays idle and leads, while the dealer follows.
            if (auto* follow = dealer->PlayerFollow()) follow->SetFollowTarget(inviter->PlayerBehavior());
        }
    } else {
        // An answer with action id 0 falls back to the inviter's recorded one. It is copied here
        // because CancelAction sets the recorded id to 0.
        const int32_t id = data.ActionID != 0 ? data.ActionID : inviterState.ActionInviteID;
        // Still in invite means the invite was refused: the inviter alone has something to cancel
        // and is told so. Otherwise an accepted action is being ended, so both members are
        // cancelled and either one, if own, sees the toast.
        if (inviterState.IsInInvite) {
            if (IsOwn(*inviter)) {
                const std::string what = QuenFramework::LocalizedString::Get(id == ActionInviteID::Embrace ? "masked_ball_action_embrace"
                                                                                                            : "masked_ball_action_hands");
                TesselEngine::Kits::Toast::Show(
                    QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("masked_ball_action_invite_be_refused"), what));
            }
            CancelAction(id, *inviter);
        } else {
            if (IsOwn(*inviter) || IsOwn(*dealer)) Toast("masked_ball_action_has_cancel");
            CancelAction(id, *inviter);
            CancelAction(id, *dealer);
        }
        // The dealer may still be walking to the embrace point, so navigation is cancelled as
        // well.
        CancelNav(*inviter);
        CancelNav(*dealer);
    }
    Post(Events::OnMemberMaskedBallDealActionInvite, data);
}

// Ends an action for one member; a pair needs a call for each. The way out depends on IsInInvite,
// so the state is cleared last. An id that is neither Hands nor Embrace changes no animation but
// still clears the state.
void ActionManager::CancelAction(int32_t actionID, PlayerController& target) {
    auto* behavior = target.PlayerBehavior();
    if (behavior == nullptr) return;
    auto& state = behavior->state;
    if (actionID == ActionInviteID::Hands) {
        // A pending invite has no follower yet, so there is nothing to let go of.
        if (!state.IsInInvite) {
            if (auto* follow = target.PlayerFollow()) follow->CancelHoldHands();
        }
        behavior->PlayAnimation(PlayerClip::HashIdle);
    } else if (actionID == ActionInviteID::Embrace) {
        if (state.IsInInvite) {
            behavior->PlayAnimation(PlayerClip::HashEmbraceInviteCancel);
        } else {
            // An accepted embrace is ended through the animator's parameter, while a withdrawn
            // invite plays a clip of its own.
            SetEmbraceCancel(target, true);
        }
    }
    state.IsInInvite = false;
    state.ActionInviteID = 0;
    state.PeerID = 0;
    state.IsInHoldHands = false;
    state.IsInEmbrace = false;
}

void ActionManager::LookAt(TesselEngine::Transform& from, const TesselEngine::Transform& to) {
    Vector3 toward = to.position() - from.position();
    // Height is dropped so that the member turns about the vertical axis without tilting toward a
    // higher or lower one.
    toward.y = 0;
    // Two members on the same spot give no direction to look in, so the rotation is left alone.
    if (toward.magnitude() <= 0) return;
    const Vector3 look = Quaternion::LookRotation(toward).eulerAngles();
    from.SetRotation(Quaternion::Euler(0, look.y, 0));
}

std::optional<float> ActionManager::GetEmbraceDistance(const PlayerController& from, const PlayerController& to) {
    // The sum does not depend on who is who: genders 1 and 2 give 3 either way, two of 1 give 2,
    // two of 2 give 4. The distance is taken from the controller of the member who walks.
    const int32_t key = GenderOf(from) + GenderOf(to);
    const auto* ctrl = from.TransformCtrl();
    if (ctrl != nullptr) {
        const auto found = ctrl->stopDistance.find(key);
        if (found != ctrl->stopDistance.end()) return found->second;
    }
    QuenLogger::Error("MaskedBall GetEmbraceDistance no distance for gender sum {0}", key);
    // No default distance is made up; the caller then cancels the walk.
    return std::nullopt;
}

// Looks for a walkable point at the given radius, first on the requested side and then turning
// step by step around the target. Returns false when the requested side itself is walkable, and
// true when pos lies at another angle.
bool ActionManager::GetTargetPos(const TesselEngine::Transform& target, float radius, Vector3& pos, Orientation orientation) {
    const Quaternion start = target.rotation();
    (void)SideDirection(start, orientation);  // an unknown side fails before any search
    Vector3 euler = start.eulerAngles();
    const auto candidateAt = [&](Vector3 angles) { return target.position() + SideDirection(Quaternion::Euler(angles), orientation) * radius; };
    for (int i = 0; i < TargetPosTries; ++i) {
        // Try 0 tests the requested side unturned; later tries add one turn each.
        if (i > 0) euler.y += TargetPosTurnDegrees;
        pos = candidateAt(euler);
        if (!Walkable(pos)) continue;
        if (i == 0) return false;
        // Goes one turn past the first walkable angle, away from the blocked edge: if tries 0 and
        // 1 fail and try 2 succeeds, pos lies three turns from the start.
        euler.y += TargetPosTurnDegrees;
        pos = candidateAt(euler);
        return true;
    }
    return true;
}

} // namespace Modules::MaskedBall
