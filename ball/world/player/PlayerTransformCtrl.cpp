/*
 * Moves a room avatar by joystick, by navigation or by server packets, with the animator's root
 * motion supplying the steps in OnAnimatorMove. FixedUpdate corrects remote avatars, detects the
 * end of a navigated walk and sends the own avatar's pose. While _isNavWalking is set, navigation
 * has priority: joystick input and remote correction are both ignored. UpdateWalkState is the
 * shared switch between walking and standing for local movement, whereas packets set isWalking
 * directly.
 */
#include "ball/world/player/PlayerTransformCtrl.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"
#include "framework/Log/QuenLogger.h"
#include "uikit/Joystick/Runtime/Joystick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Modules::MaskedBall {

using QuenFramework::Log::QuenLogger;
using TesselEngine::Quaternion;
using TesselEngine::Vector3;

namespace {

constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float Rad2Deg = 57.29578f;

// fmod keeps the sign of its input, hence the correction: -90 stays -90 and becomes 270, while 450
// becomes 90 at once.
float Positive(float degrees) {
    float value = std::fmod(degrees, 360.0f);
    if (value < 0) value += 360.0f;
    return value;
}

// The yaw-only rotation that faces from `from` towards `to`; none when they share a column.
bool FacingYaw(Vector3 from, Vector3 to, Quaternion& facing) {
    Vector3 direction = to - from;
    direction.y = 0;
    // Height is dropped first, so a target straight above gives no direction either, and the
    // caller keeps its present rotation.
    if (direction.magnitude() < 1e-6f) return false;
    facing = Quaternion::LookRotation(direction);
    return true;
}

} // namespace

// The angle in degrees between two rotations. The absolute value is needed because q and -q
// describe the same rotation. For two yaws 90 degrees apart the dot is 0.7071, acos gives 0.7854,
// and doubling and converting gives 90.
float RotationAngle(Quaternion a, Quaternion b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Treats nearly equal rotations as equal: differences below about 0.16 degrees come back as 0,
    // so rounding noise does not look like a turn.
    if (dot > 0.999999f) return 0;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * Rad2Deg;
}

Vector3 PositiveEuler(Quaternion rotation) {
    const Vector3 euler = rotation.eulerAngles();
    return {Positive(euler.x), Positive(euler.y), Positive(euler.z)};
}

void PlayerTransformCtrl::Awake() {
    _playerBehavior = GetComponent<PlayerBehavior>();
    _animator = GetComponent<TesselEngine::Animator>();
    // Root motion places the avatar at the agent's next position; the agent only plans.
    if (auto* agent = GetComponent<TesselEngine::NavMeshAgent>()) {
        agent->SetUpdatePosition(false);
        agent->SetEnabled(false);
    }
}

// Takes the listener off the stick, which may live longer than this avatar.
void PlayerTransformCtrl::OnDestroy() { UpdateJoystick(nullptr); }

PlayerBehavior* PlayerTransformCtrl::Behavior() const { return _playerBehavior.Get(); }

TesselEngine::Transform* PlayerTransformCtrl::TargetComponent() const { return transform(); }

bool PlayerTransformCtrl::IsSeated() const {
    const auto* behavior = Behavior();
    return behavior != nullptr && behavior->state.IsSitDown;
}

void PlayerTransformCtrl::Initialize(const MaskedBallMemberInfo& info) {
    seatID = info.SeatID;
    gender = info.Gender;
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    isMaster = master != nullptr && info.MaskedID == master->UserID();
    // The avatar stands at its spawn point now: the first walk measures from here.
    _previousFramePos = transform()->position();
    if (!isMaster) return;
    auto* stickObject = TesselEngine::GameObject::Find("Joystick");
    UpdateJoystick(stickObject != nullptr ? stickObject->GetComponent<Joystick::Runtime::Joystick>() : nullptr);
}

void PlayerTransformCtrl::UpdateJoystick(Joystick::Runtime::Joystick* stick) {
    // The old listener goes first, while its token is still known. Passing the same stick again
    // therefore leaves one listener, not two.
    if (auto* old = _joystickRef.Get()) old->valueChanged.RemoveListener(_joystickToken);
    _joystickRef = stick;
    joystick = stick;
    _joystickToken = 0;
    if (stick == nullptr) return;
    TesselEngine::Ref<PlayerTransformCtrl> self(this);
    _joystickToken = stick->valueChanged.AddListener([self](TesselEngine::Vector2 value) {
        if (auto* ctrl = self.Get()) ctrl->OnJoystickValueChanged(value);
    });
}

void PlayerTransformCtrl::SetFilteredFinger(int fingerId) const {
    auto* cameraControl = TesselEngine::GameObject::Find("CameraControl");
    if (cameraControl == nullptr) return;
    if (auto* touch = cameraControl->GetComponent<TesselEngine::Kits::Cloth::TouchInput>()) touch->SetFilteredFingerId(fingerId);
}

void PlayerTransformCtrl::OnJoystickValueChanged(TesselEngine::Vector2 value) {
    bool walks = false;
    // Its destructor runs on each way out of the handler and reads walks at that moment. All the
    // early returns thus clear the filtered finger with -1, and only the branch that really walks
    // keeps it.
    struct FingerReset {
        const PlayerTransformCtrl& ctrl;
        const bool& walks;
        ~FingerReset() {
            if (!walks) ctrl.SetFilteredFinger(-1);
        }
    } reset{*this, walks};

    auto* behavior = Behavior();
    if (behavior == nullptr) return;
    const auto& state = behavior->state;
    if (MaskedBallManager::Get().DisableDragJoystick || _isNavWalking) return;
    if (state.IsInEmbrace || state.IsInInvite || state.IsFollowTarget) return;
    if (state.IsInHoldHands) {
        const auto* follow = GetComponent<PlayerFollow>();
        // A hand-holding initiator may not set off until IsTargetFollow reports that its partner
        // follows.
        if (follow != nullptr && follow->playerState == PlayerFollow::PlayerState::Initiator && !follow->IsTargetFollow()) return;
    }
    auto& actions = ActionManager::Get();
    if (actions.IsMasterInSitAction()) return;
    const bool pushed = value.magnitude() > 0;
    // A push on a seated avatar only asks to stand up; walking needs a later stick event, once
    // IsSitDown is cleared.
    if (state.IsSitDown) {
        if (pushed) actions.StandUp(nullptr);
        return;
    }
    if (!pushed) {
        UpdateWalkState(false);
        return;
    }
    walks = true;
    SetFilteredFinger(joystick != nullptr ? joystick->FingerID() : -1);
    _isEnableAnimatorMove = true;
    const float c = _cameraRotate;
    // Turns the stick's vector by the camera's yaw so that up means away from the camera. With a
    // yaw of 90 degrees, the stick at (0, 1) gives (1, 0, 0). The length does not matter, since
    // only the facing is taken from it and the speed comes from the walk clip.
    const Vector3 direction{value.y * std::sin(c) + value.x * std::cos(c), 0, value.y * std::cos(c) - value.x * std::sin(c)};
    transform()->SetRotation(Quaternion::LookRotation(direction));
    UpdateWalkState(true);
}

// Called repeatedly while the stick is held. The clip change and the stop packet depend on
// isWalking still holding the previous state, so it is assigned last.
void PlayerTransformCtrl::UpdateWalkState(bool walking) {
    auto* behavior = Behavior();
    if (isWalking && !walking) {
        // Idle replaces the walk clip only, so another clip that has already started is not cut
        // off.
        if (behavior != nullptr && behavior->IsPlayClip(PlayerClip::HashWalk)) behavior->PlayAnimation(PlayerClip::HashIdle);
        SendPacket(transform()->position(), PositiveEuler(transform()->rotation()), false);
    }
    if (walking) {
        if (!isWalking && behavior != nullptr) behavior->PlayAnimation(PlayerClip::HashWalk);
        const Vector3 position = transform()->position();
        // Only the own avatar's way counts towards the distance reported when the room is left.
        if (isMaster) MaskedBallManager::Get().AddDisplacementDistance(Vector3::Distance(_previousFramePos, position));
        _previousFramePos = position;
    }
    isWalking = walking;
}

void PlayerTransformCtrl::SendPacket(Vector3 postion, Vector3 rotation, bool walking) {
    if (!isMaster) return;
    // PeriodicSend compares against this, so a position sent from here does not count as a change
    // there.
    _lastSendPos = postion;
    const auto* behavior = Behavior();
    bool inSofaArea = false;
    uint8_t hands = 0;
    if (behavior != nullptr) {
        const auto& state = behavior->state;
        inSofaArea = state.IsInSofaArea;
        const auto* follow = GetComponent<PlayerFollow>();
        // Only the leading side of a pair reports its hand; a follower or a single avatar sends 0.
        if (state.IsInHoldHands && !state.IsFollowTarget && follow != nullptr) hands = static_cast<uint8_t>(follow->CutLeftAndRight());
    }
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendTransform(postion, rotation, seatID, walking, inSofaArea, hands);
}

void PlayerTransformCtrl::FixedUpdate() {
    // Converted to radians for the joystick handler. Without a main camera the last yaw stays in
    // use.
    if (auto* camera = TesselEngine::Camera::main()) _cameraRotate = camera->transform()->eulerAngles().y * Deg2Rad;
    CheckRemotePosition();
    CheckNavArrival();
    if (isMaster) PeriodicSend();
}

void PlayerTransformCtrl::PeriodicSend() {
    if (seatID == 0) return;
    auto* self = transform();
    const Vector3 position = self->position();
    const Quaternion rotation = self->rotation();
    // Compared with the last sent pose, not the last frame's, so a slow drift adds up until it
    // passes the threshold.
    const bool changed = Vector3::Distance(position, _lastSendPos) > PositionEpsilon || RotationAngle(rotation, _lastSendRot) > RotationEpsilon;
    if (!changed) return;
    // Counts changed steps only. After a send, an interval of N lets N - 1 of them pass and sends
    // on the Nth, with the pose of that moment.
    if (++_curTime < SendInterval) return;
    _curTime = 0;
    SendPacket(position, PositiveEuler(rotation), isWalking);
    _lastSendPos = position;
    _lastSendRot = rotation;
}

void PlayerTransformCtrl::CheckRemotePosition() {
    if (isMaster || _isStopSync || _isNavWalking || IsSeated()) return;
    auto* self = transform();
    const Quaternion target = Quaternion::Euler(_curPacket.Rotation);
    if (RotationAngle(self->rotation(), target) > RotationEpsilon) self->SetRotation(target);
    // The glide below waits for OnAnimatorMove to notice that the latest packet says the walk has
    // ended.
    if (!_isWalkWillStop) return;
    if (Vector3::Distance(self->position(), _curPacket.Position) > PositionEpsilon) {
        self->SetRotation(target);
        const float step = static_cast<float>(TesselEngine::Time::fixedDeltaTime());
        // Closes a fixed share of the remaining gap per step: with a product of 0.1, a gap of 1
        // shrinks to 0.9, then 0.81. It slows down towards the end, so arrival is judged by
        // PositionEpsilon and not by equality.
        self->SetPosition(self->position() + (_curPacket.Position - self->position()) * (GlideRate * step));
    }
    if (Vector3::Distance(self->position(), _curPacket.Position) > PositionEpsilon) return;
    if (auto* behavior = Behavior()) behavior->PlayAnimation(PlayerClip::HashIdle);
    // Holds the avatar where it stopped until the next packet that allows walking clears the flag.
    _isStopSync = true;
    _isWalkWillStop = false;
}

void PlayerTransformCtrl::CheckNavArrival() {
    if (!_isNavWalking) return;
    auto* agent = GetComponent<TesselEngine::NavMeshAgent>();
    if (agent == nullptr || agent->isStopped()) return;
    const Vector3 position = transform()->position();
    // Very small stopping distances get some slack, because root motion seldom lands exactly on a
    // point: 0 becomes 0.1 and 0.1 becomes 0.2, while 0.5 stays 0.5.
    const float reach = curStopDistance <= 0.1f ? curStopDistance + 0.1f : curStopDistance;
    if (Vector3::Distance(agent->destination(), position) > reach) return;
    _isNavWalking = false;
    agent->SetIsStopped(true);
    UpdateWalkState(false);
    agent->SetDestination(position);
    if (auto* controller = GetComponent<TesselEngine::CharacterController>()) controller->SetEnabled(true);
    agent->SetEnabled(false);
    if (_callback) {
        // Moved out and cleared before the call, because the callback may start another walk and
        // store a new one, which clearing afterwards would erase. The agent and the controller are
        // already switched back by now for the same reason.
        auto callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
}

// A walk begun during another replaces its target and callback; the earlier callback is dropped
// without being run.
void PlayerTransformCtrl::AutoNavToPosition(Vector3 target, float stoppingDistance, std::function<void()> callback) {
    curStopDistance = stoppingDistance;
    _callback = std::move(callback);
    _isNavWalking = true;
    Quaternion facing;
    if (FacingYaw(transform()->position(), target, facing)) transform()->SetRotation(facing);
    UpdateWalkState(true);
    auto* agent = GetComponent<TesselEngine::NavMeshAgent>();
    if (auto* controller = GetComponent<TesselEngine::CharacterController>()) controller->SetEnabled(false);
    if (agent == nullptr) return;
    agent->SetStoppingDistance(stoppingDistance);
    // Awake and arrival leave the agent disabled, so it is enabled before it receives the
    // destination.
    agent->SetEnabled(true);
    agent->SetDestination(target);
    agent->SetIsStopped(false);
}

void PlayerTransformCtrl::AutoNavToPosition(const TesselEngine::GameObject& target, float stoppingDistance, std::function<void()> callback) {
    AutoNavToPosition(target.transform()->position(), stoppingDistance, std::move(callback));
}

void PlayerTransformCtrl::CancelAutoNav() {
    UpdateWalkState(false);
    auto* agent = GetComponent<TesselEngine::NavMeshAgent>();
    // A cancel may come when no walk is under way and the agent is off; the rest still restores
    // the controller and the idle clip. The callback of a cancelled walk is not run.
    if (agent != nullptr && agent->enabled()) {
        agent->SetIsStopped(true);
        agent->SetDestination(transform()->position());
        agent->SetEnabled(false);
    }
    if (auto* controller = GetComponent<TesselEngine::CharacterController>()) controller->SetEnabled(true);
    _isNavWalking = false;
    if (auto* behavior = Behavior()) behavior->PlayAnimation(PlayerClip::HashIdle);
}

void PlayerTransformCtrl::OnServerToClientSync(const SyncWalkPacket& packet) {
    _curPacket = packet;
    auto* behavior = Behavior();
    // An activity such as sitting or drinking outranks the packet: it is kept in _curPacket, but
    // the avatar stops following it.
    if (behavior != nullptr && !behavior->state.GetEnableWalk()) {
        _isStopSync = true;
        isWalking = false;
        return;
    }
    _isStopSync = false;
    isWalking = packet.IsWalking;
    // A stop packet does not play idle here. The walk clip runs on, OnAnimatorMove raises
    // _isWalkWillStop, and CheckRemotePosition glides to the final point before changing the clip.
    if (!isWalking) return;
    if (behavior != nullptr && !behavior->IsPlayClip(PlayerClip::HashWalk) && !behavior->IsPlayClip(PlayerClip::HashInvitation)) {
        behavior->PlayAnimation(PlayerClip::HashWalk);
    }
    _isEnableAnimatorMove = true;
}

void PlayerTransformCtrl::StopClientSync() {
    _isStopSync = true;
    isWalking = false;
}

void PlayerTransformCtrl::ForceModifyPosition(Vector3 pos, Vector3 ros, bool sendPacket) {
    transform()->SetPositionAndRotation(pos, Quaternion::Euler(ros));
    // Without sendPacket, a jump of the own avatar can still go out through PeriodicSend if seatID
    // is nonzero and the pose has changed enough.
    if (sendPacket) SendPacket(pos, PositiveEuler(transform()->rotation()), false);
}

int32_t PlayerTransformCtrl::GetLeftAndRight() const {
    switch (_curPacket.InHandsState) {
    case 1: return static_cast<int32_t>(PlayerFollow::LeftAndRight::Right);
    case 2: return static_cast<int32_t>(PlayerFollow::LeftAndRight::Left);
    default: return static_cast<int32_t>(PlayerFollow::LeftAndRight::Nan);
    }
}

void PlayerTransformCtrl::OnAnimatorMove() {
    auto* animator = _animator.Get();
    if (animator == nullptr) return;
    auto* self = transform();
    if (_isNavWalking) {
        // The controller is off while the agent plans the way, so the agent's point is the truth.
        if (auto* agent = GetComponent<TesselEngine::NavMeshAgent>()) {
            const double dt = TesselEngine::Time::deltaTime();
            // Matches the agent's speed to the clip so the feet do not slide: 0.03 units in a 0.02
            // second frame gives 1.5 units per second. A frame of zero length would divide by
            // zero, so it keeps the former speed.
            if (dt > 0) agent->SetSpeed(animator->deltaPosition().magnitude() / static_cast<float>(dt));
            self->SetPosition(agent->nextPosition());
        }
        return;
    }
    auto* behavior = Behavior();
    if (behavior == nullptr) return;
    const auto& state = behavior->state;
    if (state.IsInInvite || state.IsInEmbrace) return;
    auto* controller = GetComponent<TesselEngine::CharacterController>();
    if (behavior->IsPlayClip(PlayerClip::HashWalk)) {
        if (!isMaster) {
            if (_isStopSync) return;
            // Tested before the stop below, so a remote avatar that is too far off jumps to the
            // reported place even when its walk has ended.
            if (Vector3::Distance(self->position(), _curPacket.Position) > ForceSyncDistance) {
                self->SetPositionAndRotation(_curPacket.Position, Quaternion::Euler(_curPacket.Rotation));
                QuenLogger::Info("MaskedBall OnAnimatorMove Force Sync");
                return;
            }
            if (!_curPacket.IsWalking) {
                _isWalkWillStop = true;
                return;
            }
            // Having reached the reported point, the avatar waits for the next packet instead of
            // walking past it.
            if (Vector3::Distance(self->position(), _curPacket.Position) <= PositionEpsilon) return;
        }
        if (controller != nullptr && controller->enabled()) controller->SimpleMove(animator->velocity());
        return;
    }
    // Here the clip's displacement for this frame is applied, whereas SimpleMove above takes a
    // velocity. Seated avatars are left out so that their clips cannot push them off the seat.
    if (!state.IsSitDown && _isEnableAnimatorMove && controller != nullptr && controller->enabled()) controller->Move(animator->deltaPosition());
}

void PlayerTransformCtrl::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("PlayerTransformCtrl")) return;  // each load of the room registers its components
    registry.Register<PlayerTransformCtrl>("PlayerTransformCtrl", [](PlayerTransformCtrl& ctrl, const nlohmann::json& j) {
        const auto found = j.find("stopDistance");
        // Without a stopDistance object the component keeps the table it already has.
        if (found == j.end() || !found->is_object()) return;
        using Dict = decltype(ctrl.stopDistance);
        Dict::Keys keys;
        Dict::Values values;
        for (const auto& key : found->value("keys", nlohmann::json::array())) keys.emplace_back(key.get<int32_t>());
        for (const auto& value : found->value("values", nlohmann::json::array())) values.push_back(value.get<float>());
        ctrl.stopDistance.serializationKeys = std::move(keys);
        ctrl.stopDistance.serializationValues = std::move(values);
        // Builds the table from the two parallel arrays, so both must be assigned first.
        ctrl.stopDistance.Deserialize();
    });
}

} // namespace Modules::MaskedBall
