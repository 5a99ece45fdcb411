/*
 * Turns the host's notices about who has chosen whom into avatar walks, chat lines and events. A
 * choice sends the chooser's avatar to the chosen one, a cancel or refusal stops it, and a success
 * keeps the call that RouteToNativeCall later opens. The user's own request starts in
 * DoUserElopeRequest and is held back while LikeLeftDuration counts down. _chooseUsers gets one id
 * per choice, that of the chosen member, and shows whether a new chooser is only choosing back.
 * Members are looked up by id in each handler, as they may leave between two notices.
 */
#include "ball/world/room/ElopeManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/actions/MaskedBallMutexUtil.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneBehaviour.h"

#include <algorithm>

namespace Modules::MaskedBall {

using QuenFramework::API::Handlers::ElopeManagerHandlers;
using QuenFramework::Log::QuenLogger;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

// Gives 0 without a MasterManager, the same value _curLikeUser has when no one is chosen.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

void Post(int32_t type, std::any data) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get(key)); }

// Where the member's avatar stands; its spawn pose while it has no avatar.
TesselEngine::Vector3 PositionOf(const PlayerController& member) {
    if (const auto* behavior = member.PlayerBehavior()) return behavior->transform()->position();
    // The member must have a record here; its Position holds x, y and z in this order.
    const auto& spawn = member.Info()->Position;
    return {spawn[0], spawn[1], spawn[2]};
}

// Drops the first occurrence only: a member chosen twice stays chosen once.
void EraseFirst(std::vector<int32_t>& ids, int32_t id) {
    // With 7, 9, 7 in the list, erasing 7 leaves 9, 7. An id that is not listed changes nothing.
    if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) ids.erase(found);
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

ElopeManager& ElopeManager::Get() { return MaskedBallSceneManager<ElopeManager>(); }

void ElopeManager::OnCreate() { _chooseUsers.clear(); }

void ElopeManager::OnStart() { QuenFramework::API::Handlers::FeatureRegistry<ElopeManagerHandlers>::Register(this); }

void ElopeManager::OnStop() { QuenFramework::API::Handlers::FeatureRegistry<ElopeManagerHandlers>::Unregister(this); }

// LikeLeftDuration and its countdown are not touched, so a wait under way goes on.
void ElopeManager::ClearData() {
    _callInfo.reset();
    _curLikeUser = 0;
    _chooseUsers.clear();
}

bool ElopeManager::TryGetGameObjectWithMaskID(int32_t maskedID, PlayerController*& controller) const {
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller);
}

// Also false while the user has no avatar in the room.
bool ElopeManager::IsMasterElope() const {
    PlayerController* master = nullptr;
    if (!TryGetGameObjectWithMaskID(SignedInUserID(), master)) return false;
    const auto* behavior = master->PlayerBehavior();
    return behavior != nullptr && behavior->state.IsInElope;
}

void ElopeManager::DoUserElopeRequest(int32_t maskedID, std::function<void()> callback) {
    // While the wait after an earlier like still runs, the request is dropped without a toast and
    // before the callback is called.
    if (LikeLeftDuration != 0) return;
    PlayerController* target = nullptr;
    PlayerController* master = nullptr;
    if (!TryGetGameObjectWithMaskID(maskedID, target) || !TryGetGameObjectWithMaskID(SignedInUserID(), master)) {
        QuenLogger::Info("MaskedBall UserDataClickEloping User Invalid");
        return;
    }
    // Checked before the callback, so a conflicting action stops the request with no side effect
    // from the caller. The distance is checked after it, so the callback may have run for a
    // request that is then not sent.
    if (MaskedBallMutexUtil::IsMutex(*master, MaskedBallMutexUtil::Option::Elope)) return;
    if (callback) callback();
    // The callback may have changed the room; look the two up again.
    if (!TryGetGameObjectWithMaskID(maskedID, target) || !TryGetGameObjectWithMaskID(SignedInUserID(), master)) {
        QuenLogger::Info("MaskedBall UserDataClickEloping User Invalid");
        return;
    }
    // Exactly MaxLikeDistance is still near enough.
    if (TesselEngine::Vector3::Distance(PositionOf(*master), PositionOf(*target)) > MaxLikeDistance) {
        MaskedBallManager::Get().CancelSelectedMember();
        Toast("masked_ball_distance_too_large");
        return;
    }
    // The request is sent from StandUp's callback, by which time the user may have left the room,
    // so the own avatar is looked up once more. The target is not checked again; its id goes to
    // the host as it is.
    ActionManager::Get().StandUp([this, maskedID] {
        PlayerController* own = nullptr;
        if (!TryGetGameObjectWithMaskID(SignedInUserID(), own)) {
            QuenLogger::Info("MaskedBall Master User Invalid");
            return;
        }
        QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallLike(maskedID, QuenFramework::Modules::MaskedBall::LikeOpType::Accept);
    });
}

void ElopeManager::AddLikeLeftDurationListener(std::function<void(uint32_t)> action) {
    _leftDurationAction = std::move(action);
    // Tells a new listener the current value at once, so it need not wait for the next second; 0
    // means that no wait runs. There is one slot: a new listener replaces the old one, and an
    // empty function removes it.
    if (_leftDurationAction) _leftDurationAction(LikeLeftDuration);
}

void ElopeManager::OnMaskedBallLike(int32_t result, const MaskedBallPeerInfo& info) {
    if (result != 0) return;
    UpdateLikeLeftDuration(info.Duration);
}

void ElopeManager::UpdateLikeLeftDuration(uint32_t duration) {
    // A countdown under way wins over a new duration: with 12 seconds left, a notice of 30 is
    // ignored.
    if (LikeLeftDuration != 0) return;
    LikeLeftDuration = duration;
    auto* controller = MaskedBallSceneController();
    auto* owner = controller != nullptr ? controller->SceneBehaviour() : nullptr;
    if (owner == nullptr) return;
    if (_timer.IsValid()) owner->StopCoroutine(_timer);
    _timer = owner->StartCoroutine(LikeCountdown());
}

TesselEngine::Routine ElopeManager::LikeCountdown() {
    // Waits first and counts after, so a duration of 3 tells the listener 2, 1 and 0 after one,
    // two and three seconds.
    while (LikeLeftDuration != 0) {
        co_await TesselEngine::WaitForSeconds(1.0);
        --LikeLeftDuration;
        if (_leftDurationAction) _leftDurationAction(LikeLeftDuration);
    }
    // Empties the handle so that the next UpdateLikeLeftDuration does not try to stop a coroutine
    // that has ended.
    _timer = {};
}

void ElopeManager::OnMemberMaskedBallSelected(int32_t, const MaskedBallSelectedInfo& info) {
    PlayerController* chooser = nullptr;
    PlayerController* chosen = nullptr;
    // Both members must be in the room; otherwise no walk starts and no event is posted.
    if (!TryGetGameObjectWithMaskID(info.UserID, chooser) || !TryGetGameObjectWithMaskID(info.ChooseUserID, chosen)) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallSelected User Invalid");
        return;
    }
    const int32_t self = SignedInUserID();
    if (info.UserID == self) _curLikeUser = info.ChooseUserID;
    StartElope(*chooser, *chosen);
    // A chooser who was itself waiting for an answer is choosing back: no request, no line.
    const bool chooserWaiting = Contains(_chooseUsers, info.UserID);
    // Say 5 chooses 8: 8 is put into _chooseUsers. When 8 then chooses 5, it is found there, so no
    // chat line is added and IsBroadcast is not set for 5. The event is posted both times, from a
    // copy because info is const.
    auto posted = info;
    if (info.ChooseUserID == self && !chooserWaiting) posted.IsBroadcast = true;
    if (!chooserWaiting) MaskedBallSmsManager::Get().InsertLikeSelectedMessage(info);
    _chooseUsers.push_back(info.ChooseUserID);
    Post(Events::OnMemberMaskedBallSelected, posted);
}

void ElopeManager::StartElope(PlayerController& chooser, const PlayerController& chosen) {
    auto* behavior = chooser.PlayerBehavior();
    if (behavior == nullptr) return;
    // Set before the walk begins, because the arrival callback tests it.
    behavior->state.IsInElope = true;
    if (auto* ctrl = chooser.TransformCtrl()) {
        TesselEngine::Ref<PlayerBehavior> walker(behavior);
        // The goal is where the chosen member stands now; one who walks on is not followed. The
        // avatar may be gone or the choice cancelled before arrival, so the callback checks both,
        // or the invitation and its effect would start after StopElope.
        ctrl->AutoNavToPosition(PositionOf(chosen), ElopeStoppingDistance, [walker] {
            auto* arrived = walker.Get();
            if (arrived == nullptr || !arrived->state.IsInElope) return;
            arrived->PlayAnimation(PlayerClip::HashInvitation);
            if (auto* effect = arrived->elopeEffect.Get()) effect->SetActive(true);
        });
    }
    // Keeps the user from steering the own avatar during the walk; StopElope gives the joystick
    // back.
    if (chooser.Info()->MaskedID == SignedInUserID()) MaskedBallManager::Get().DisableDragJoystick = true;
}

void ElopeManager::StopElope(int32_t chooserID) {
    auto& room = MaskedBallManager::Get();
    // Done before the lookup, so the user gets the joystick back even if the avatar is no longer
    // found.
    if (chooserID == SignedInUserID()) {
        _curLikeUser = 0;
        room.CancelSelectedMember();
        room.DisableDragJoystick = false;
    }
    PlayerController* chooser = nullptr;
    if (!TryGetGameObjectWithMaskID(chooserID, chooser)) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallCancelLike User Invalid");
        return;
    }
    auto* behavior = chooser->PlayerBehavior();
    // Without the IsInElope test, a notice for an avatar that is not eloping would also cancel a
    // navigation begun for another purpose.
    if (behavior == nullptr || !behavior->state.IsInElope) return;
    // Cleared first, so an arrival callback that runs from here on does nothing.
    behavior->state.IsInElope = false;
    if (auto* effect = behavior->elopeEffect.Get()) effect->SetActive(false);
    if (auto* ctrl = chooser->TransformCtrl()) ctrl->CancelAutoNav();
}

void ElopeManager::OnMemberMaskedBallCancelLike(int32_t, const MaskedBallCancelLikeInfo& info) {
    StopElope(info.MaskedID);
    // One entry goes per cancel, as one was added per choice, so a member chosen by two others
    // stays listed for the second.
    EraseFirst(_chooseUsers, info.ChooseUserID);
    MaskedBallSmsManager::Get().InsertCancelLikeMessage(info);
    Post(Events::OnMemberMaskedBallCancelLike, info);
}

// Treats the avatar and the list as a cancel does; only the chat line and the event differ.
void ElopeManager::OnMemberMaskedBallRefuseLike(int32_t, const MaskedBallRefuseLikeInfo& info) {
    StopElope(info.MaskedID);
    MaskedBallSmsManager::Get().InsertRefuseLikeMessage(info);
    EraseFirst(_chooseUsers, info.ChooseUserID);
    Post(Events::OnMemberMaskedBallRefuseLike, info);
}

void ElopeManager::OnMemberMaskedBallSuccess(int32_t, const MaskedBallCallInfo& info) {
    PlayerController* accepted = nullptr;
    PlayerController* chooser = nullptr;
    if (!TryGetGameObjectWithMaskID(info.UserID, accepted) || !TryGetGameObjectWithMaskID(info.PeerID, chooser)) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallSuccess User Invalid");
        return;
    }
    // The copy takes in both members' records, so the chat line, the kept call and the event can
    // use them after a member has left.
    auto call = info;
    call.UserInfo = *accepted->Info();
    call.PeerInfo = *chooser->Info();
    // Both ids go, since either of the two may have been listed as chosen.
    EraseFirst(_chooseUsers, info.UserID);
    EraseFirst(_chooseUsers, info.PeerID);
    MaskedBallSmsManager::Get().InsertCallMessage(call);
    const int32_t self = SignedInUserID();
    // The call is kept only if the signed-in user is one of its two parties; for the others it
    // ends with the chat line and the event.
    if (self == info.TruePeerID || self == info.TrueUserID) _callInfo = call;
    Post(Events::OnMemberMaskedBallSuccess, call);
}

void ElopeManager::RouteToNativeCall() {
    if (!_callInfo) return;
    const int32_t self = SignedInUserID();
    // Either record may be absent, so each is tested before its id is read.
    const bool party = (_callInfo->UserInfo && _callInfo->UserInfo->MaskedID == self) || (_callInfo->PeerInfo && _callInfo->PeerInfo->MaskedID == self);
    if (!party) return;
    QuenFramework::API::ToNative::RouteOpToNative::OpenMaskedBallCall(*_callInfo);
    MaskedBallManager::Get().Unload(MaskedBallManager::UnloadReason::Elope, true);
}

// Starts the walks for choices already open when the room's state arrives. Each entry names a
// chosen member, and its inner list holds those who chose that member. No chat line or event is
// made for them.
void ElopeManager::OnMemberMaskedBallInfo(int32_t, const MaskedBallInitInfo& info) {
    UpdateLikeLeftDuration(info.LikeLeftDuration);
    // An absent list becomes an empty one. value_or returns a copy, which the loop keeps until its
    // end.
    for (const auto& entry : info.List.value_or(std::vector<QuenFramework::API::CppResponse::Model::MaskedBallChooseInfo>{})) {
        PlayerController* chosen = nullptr;
        if (!TryGetGameObjectWithMaskID(entry.UserID, chosen)) continue;
        for (const auto& choice : entry.List.value_or(std::vector<QuenFramework::API::CppResponse::Model::MaskedBallChooseInfo::Member>{})) {
            PlayerController* chooser = nullptr;
            // A choice whose time has run out starts no walk: CountDown 0 is skipped, 1 is not. A
            // chooser who is not in the room is passed over and the rest go on.
            if (choice.CountDown <= 0 || !TryGetGameObjectWithMaskID(choice.UserID, chooser)) continue;
            StartElope(*chooser, *chosen);
        }
    }
}

} // namespace Modules::MaskedBall
