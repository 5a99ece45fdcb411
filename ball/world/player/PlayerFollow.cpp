/*
 * Lets two avatars hold hands and walk side by side. SetFollowTarget links the two components to
 * each other and makes this one the follower, which first walks to the leader's side (Start) and
 * then keeps its place there (Follow). FixedUpdate steers the navigation agent, OnAnimatorMove
 * copies the agent's position to the avatar, and OnAnimatorIK draws the joined hands to a point
 * between the two. Both partners share the choice of hand, kept mirrored, and the IK switch, so
 * changes go through the methods that update both. CancelHoldHands ends the pairing and restores
 * the agent's settings.
 */
#include "ball/world/player/PlayerFollow.h"

#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>

namespace Modules::MaskedBall {

using TesselEngine::AvatarIKGoal;
using TesselEngine::Quaternion;
using TesselEngine::Vector3;

namespace {

PlayerFollow* FollowOf(PlayerBehavior* behavior) { return behavior != nullptr ? behavior->GetComponent<PlayerFollow>() : nullptr; }
PlayerTransformCtrl* CtrlOf(PlayerBehavior* behavior) { return behavior != nullptr ? behavior->GetComponent<PlayerTransformCtrl>() : nullptr; }

// The partners stand side by side, so the left hand of one holds the right hand of the other. No
// side stays no side.
PlayerFollow::LeftAndRight Mirrored(PlayerFollow::LeftAndRight side) {
    switch (side) {
    case PlayerFollow::LeftAndRight::Left: return PlayerFollow::LeftAndRight::Right;
    case PlayerFollow::LeftAndRight::Right: return PlayerFollow::LeftAndRight::Left;
    default: return PlayerFollow::LeftAndRight::Nan;
    }
}

// Stops both hand layers, so the caller need not know which side was in use.
void PlayStops(PlayerBehavior* behavior) {
    if (behavior == nullptr) return;
    behavior->PlayAnimation(PlayerClip::HashMaskStopLeft);
    behavior->PlayAnimation(PlayerClip::HashMaskStopRight);
}

float SqrMagnitude(Vector3 v) { return Vector3::Dot(v, v); }

} // namespace

// Copies the tuning values and bone paths only. Peer, states and found transforms belong to one
// live avatar; a copy that took them over would steer or measure the wrong one. Awake fetches the
// copy's own components and targets.
PlayerFollow::PlayerFollow(const PlayerFollow& other)
    : Behaviour(other), maxDistance(other.maxDistance), rotationSpeed(other.rotationSpeed), handPosY(other.handPosY),
      isDistanceIk(other.isDistanceIk), hightBreak(other.hightBreak), chanceAnimRatio(other.chanceAnimRatio),
      chanceAnimGuardTime(other.chanceAnimGuardTime), isOpenIK(other.isOpenIK), _paths(other._paths) {}

void PlayerFollow::Awake() {
    _thisPlayerBehavior = GetComponent<PlayerBehavior>();
    _navMeshAgent = GetComponent<TesselEngine::NavMeshAgent>();
    _animator = GetComponent<TesselEngine::Animator>();
    FindTargets();
}

void PlayerFollow::FindTargets() {
    auto* root = transform();
    // An empty path is skipped and leaves its reference as it is. The four hand targets are looked
    // up under handIKTargetPos, so they are found only if that one is, and they move along with
    // it.
    if (!_paths.handIKTargetPos.empty()) handIKTargetPos = root->Find(_paths.handIKTargetPos);
    if (!_paths.leftHands.empty()) leftHands = root->Find(_paths.leftHands);
    if (!_paths.rightHands.empty()) rightHands = root->Find(_paths.rightHands);
    auto* targets = handIKTargetPos.Get();
    if (targets == nullptr) return;
    gayLeftTargetPos = targets->Find("Gay_left");
    gayRightTargetPos = targets->Find("Gay_right");
    mutualLeftTargetPos = targets->Find("Mutual_left");
    mutualRightTargetPos = targets->Find("Mutual_right");
}

PlayerFollow* PlayerFollow::PeerFollow() const { return FollowOf(_peerPlayerBehavior.Get()); }
PlayerTransformCtrl* PlayerFollow::OwnCtrl() const { return GetComponent<PlayerTransformCtrl>(); }

bool PlayerFollow::IsSameGender() const {
    const auto* own = OwnCtrl();
    const auto* peer = CtrlOf(_peerPlayerBehavior.Get());
    return own != nullptr && peer != nullptr && own->Gender() == peer->Gender();
}

// With a hand bone missing, the avatar's root position stands in, so the distance test still has a
// point to measure from.
Vector3 PlayerFollow::HandPosition(const TesselEngine::Ref<TesselEngine::Transform>& hand) const {
    if (const auto* bone = hand.Get()) return bone->position();
    return transform()->position();
}

void PlayerFollow::SetIsOpenIK(bool value) {
    // Only the change from off to on restarts the blend. Setting true again while it is on keeps
    // the weight, so the arm does not drop and rise anew.
    if (value && !isOpenIK) _weightValue = 0;
    isOpenIK = value;
}

void PlayerFollow::IKOnOffCtrl(bool isOpen) {
    auto* peer = PeerFollow();
    SetIsOpenIK(isOpen);
    if (peer != nullptr) peer->SetIsOpenIK(isOpen);
    // Opening plays nothing here, since OnAnimatorIK picks the holding clip for the current side.
    // Closing has to stop the hand clips on both partners.
    if (isOpen) return;
    PlayStops(_thisPlayerBehavior.Get());
    PlayStops(_peerPlayerBehavior.Get());
}

void PlayerFollow::SetIsDistanceIK(bool value) {
    isDistanceIk = value;
    if (auto* peer = PeerFollow()) peer->isDistanceIk = value;
}

// Looks at the peer's state, not its own: asked on the leader, it tells whether the follower has
// arrived and is keeping its place.
bool PlayerFollow::IsTargetFollow() const {
    const auto* peer = PeerFollow();
    return peer != nullptr && peer->followState == FollowState::Follow;
}

void PlayerFollow::SetFollowTarget(PlayerBehavior* targetBehavior) {
    auto* leaderFollow = FollowOf(targetBehavior);
    auto* self = _thisPlayerBehavior.Get();
    if (leaderFollow == nullptr || self == nullptr) return;
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    userID = master != nullptr ? master->UserID() : 0;
    // Both links are set before the IK is switched off below, because IKOnOffCtrl reaches the
    // partner through this reference.
    _peerPlayerBehavior = targetBehavior;
    leaderFollow->_peerPlayerBehavior = self;
    leaderFollow->playerState = PlayerState::Initiator;
    if (isOpenIK || leaderFollow->isOpenIK) IKOnOffCtrl(false);
    playerState = PlayerState::Follower;
    // The agent is enabled for the pairing and CancelHoldHands disables it. Its own turning is off
    // because StartStep and FollowStep set the rotation; the tiny stopping distance brings it
    // right up to the side point.
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetStoppingDistance(0.005f);
        agent->SetUpdateRotation(false);
        agent->SetAcceleration(10);
        agent->SetSpeed(3.5f);
    }
    followState = FollowState::Start;
    self->state.IsFollowTarget = true;
}

void PlayerFollow::CancelHoldHands() {
    auto* peerBehavior = _peerPlayerBehavior.Get();
    if (peerBehavior == nullptr) return;
    followState = FollowState::Nan;
    cutLeftAndRight = LeftAndRight::Nan;
    // The partner is handled before this component's link is cleared below; after that it could no
    // longer be reached from here.
    if (auto* peer = FollowOf(peerBehavior)) {
        peer->cutLeftAndRight = LeftAndRight::Nan;
        peer->playerState = PlayerState::Nan;
        peer->SetIsOpenIK(false);
    }
    if (auto* peerCtrl = CtrlOf(peerBehavior)) peerCtrl->CancelSpeed();
    SetIsOpenIK(false);
    playerState = PlayerState::Nan;
    _peerPlayerBehavior = nullptr;
    _isSyncRot = false;
    if (auto* agent = _navMeshAgent.Get()) {
        agent->SetStoppingDistance(1);
        agent->SetUpdateRotation(true);
        agent->SetAcceleration(6);
        agent->SetSpeed(3.5f);
        agent->SetEnabled(false);
    }
    auto* self = _thisPlayerBehavior.Get();
    if (self != nullptr) {
        PlayStops(self);
        self->PlayAnimation(PlayerClip::HashIdle);
        self->state.IsFollowTarget = false;
    }
    // OnAnimatorMove changes the playback speed while following, so it is put back to normal here.
    if (auto* animator = _animator.Get()) animator->SetSpeed(1);
    if (auto* ctrl = OwnCtrl()) ctrl->CancelSpeed();
}

void PlayerFollow::LeftAndRightHandWeight(LeftAndRight side) {
    cutLeftAndRight = side;
    if (auto* peer = PeerFollow()) peer->cutLeftAndRight = Mirrored(side);
}

// Returns the point maxDistance to the leader's right or left and records the matching hand on
// both partners as a side effect. Left means the follower uses the left hand and so stands on the
// leader's right. A side already reported by the leader's controller wins over the follower's
// present position.
std::optional<Vector3> PlayerFollow::GetFollowTarget() {
    auto* leader = _peerPlayerBehavior.Get();
    if (leader == nullptr) return std::nullopt;
    const auto* leaderTransform = leader->transform();
    const Vector3 leaderPos = leaderTransform->position();
    const Vector3 toRight = leaderTransform->right() * maxDistance;
    const auto* leaderCtrl = CtrlOf(leader);
    const auto held = leaderCtrl != nullptr ? static_cast<LeftAndRight>(leaderCtrl->GetLeftAndRight()) : LeftAndRight::Nan;
    if (held == LeftAndRight::Left) {
        LeftAndRightHandWeight(LeftAndRight::Left);
        return leaderPos + toRight;
    }
    if (held == LeftAndRight::Right) {
        LeftAndRightHandWeight(LeftAndRight::Right);
        return leaderPos - toRight;
    }
    Vector3 d = transform()->position() - leaderPos;
    if (d.magnitude() < 0.00001f) d = {};
    // The sign of c.y tells the side. With the leader facing (0,0,1) and the follower at offset
    // (1,0,0), c.y is -1, so the follower takes Left and stays at the leader's right. At offset
    // (0,0,2), straight ahead, the product is zero and no side results. If only the heights make
    // it non-zero, c.y is 0 and Left is taken.
    const Vector3 c = Vector3::Cross(d, leaderTransform->forward());
    if (SqrMagnitude(c) >= 1e-10f) {
        if (c.y > 0) {
            LeftAndRightHandWeight(LeftAndRight::Right);
            return leaderPos - toRight;
        }
        LeftAndRightHandWeight(LeftAndRight::Left);
        return leaderPos + toRight;
    }
    // In line with the leader's facing: no side, so no point to walk to.
    LeftAndRightHandWeight(LeftAndRight::Nan);
    return std::nullopt;
}

// No point stops the agent. A point also has to clear the stop, since FollowStep leaves the agent
// stopped after each arrival.
void PlayerFollow::HeadFor(const std::optional<Vector3>& point) {
    auto* agent = _navMeshAgent.Get();
    if (agent == nullptr) return;
    if (!point) {
        agent->SetIsStopped(true);
        return;
    }
    agent->SetDestination(*point);
    agent->SetIsStopped(false);
    if (auto* self = _thisPlayerBehavior.Get()) self->PlayAnimation(PlayerClip::HashWalk);
}

void PlayerFollow::FixedUpdate() {
    auto* leader = _peerPlayerBehavior.Get();
    auto* peer = PeerFollow();
    if (leader == nullptr || peer == nullptr) return;
    // Runs on both partners, whichever of them leads; only the follower goes on to the movement
    // below.
    HandIKStep(*peer);
    if (playerState != PlayerState::Follower) return;
    if (followState == FollowState::Start) {
        StartStep(*leader);
        return;
    }
    if (followState == FollowState::Follow) FollowStep(*leader);
}

void PlayerFollow::HandIKStep(PlayerFollow& peer) {
    const float heightGap = std::fabs(transform()->position().y - peer.transform()->position().y);
    // Too great a height difference lets go of the hands whatever the distance setting says, and
    // does so on every step while it lasts.
    if (heightGap >= hightBreak) {
        IKOnOffCtrl(false);
        return;
    }
    if (!isDistanceIk) return;
    // Left is measured against right because the partners hold opposite hands; the nearer of the
    // two pairs decides.
    const float leftToRight = Vector3::Distance(HandPosition(leftHands), peer.HandPosition(peer.rightHands));
    const float rightToLeft = Vector3::Distance(HandPosition(rightHands), peer.HandPosition(peer.leftHands));
    const bool reach = std::min(leftToRight, rightToLeft) < HandReachIK;
    // Acts only when one partner's switch differs from the result, so the stop clips are not
    // replayed on every step while the hands are apart.
    if (reach == isOpenIK && reach == peer.isOpenIK) return;
    IKOnOffCtrl(reach);
}

// Walks to a side point that is worked out anew on each step, so a moving leader is tracked. On
// arrival the hands join and the state changes to Follow, which FixedUpdate acts on from its next
// step.
void PlayerFollow::StartStep(PlayerBehavior& leader) {
    Vector3 sidePoint;
    const bool turned = ActionManager::GetTargetPos(*leader.transform(), maxDistance, sidePoint, ActionManager::Orientation::A);
    auto* self = transform();
    if (Vector3::Distance(self->position(), sidePoint) > SidePointReach) {
        Vector3 look = sidePoint - self->position();
        // Height is dropped so that the avatar stays upright, and a near-zero direction is skipped
        // because it gives no rotation to look along.
        look.y = 0;
        if (look.magnitude() > 1e-6f) self->SetRotation(Quaternion::LookRotation(look));
        HeadFor(sidePoint);
        return;
    }
    // The leader is turned only once the follower has arrived: a yaw of 30 becomes 120. That moves
    // the leader's right side, so the follower is sent to a newly computed place below.
    if (turned) {
        const Vector3 euler = leader.transform()->eulerAngles();
        leader.transform()->SetRotation(Quaternion::Euler(euler.x, euler.y + 90, euler.z));
    }
    IKOnOffCtrl(true);
    followState = FollowState::Follow;
    if (turned) HeadFor(GetFollowTarget());
}

void PlayerFollow::FollowStep(PlayerBehavior& leader) {
    auto* self = transform();
    const Quaternion leaderRotation = leader.transform()->rotation();
    // Two thresholds keep the alignment from flickering: it starts above the larger angle and runs
    // until the smaller one is reached. Each step closes a share of what is left; with a
    // rotationSpeed of 0.1, for example, 40 degrees become 36 and then 32.4.
    if (RotationAngle(self->rotation(), leaderRotation) > AlignStartDegrees) _isSyncRot = true;
    if (_isSyncRot) {
        self->SetRotation(Quaternion::Slerp(self->rotation(), leaderRotation, rotationSpeed));
        if (RotationAngle(self->rotation(), leaderRotation) <= AlignEndDegrees) _isSyncRot = false;
    }
    const auto* leaderCtrl = CtrlOf(&leader);
    const bool leaderWalking = leaderCtrl != nullptr && leaderCtrl->IsWalking();
    // Reached when the leader stands still and the facing is aligned. The follower may still be on
    // its way to the last destination, so it goes idle only when the remaining distance is small
    // enough; the isStopped test makes that happen once per walk.
    if (!leaderWalking && !_isSyncRot) {
        if (auto* animator = _animator.Get()) animator->SetSpeed(1);
        const auto* ctrl = OwnCtrl();
        if (ctrl != nullptr && ctrl->IsMaster()) ChancePlayAnimation();
        auto* agent = _navMeshAgent.Get();
        if (agent != nullptr && agent->remainingDistance() <= ArrivedDistance && !agent->isStopped()) {
            // Asks for one more alignment after arrival, down to the smaller angle, even if the
            // difference never passed the starting one.
            _isSyncRot = true;
            agent->SetIsStopped(true);
            if (auto* behavior = _thisPlayerBehavior.Get()) behavior->PlayAnimation(PlayerClip::HashIdle);
        }
        return;
    }
    HeadFor(GetFollowTarget());
}

// Two clocks limit the idle gestures. A roll needs more than one second since the last roll and
// more than chanceAnimGuardTime since the last success. With a ratio of 30, a roll of 29 passes,
// while 30 resets only the first clock and waits another second.
void PlayerFollow::ChancePlayAnimation() {
    const float step = static_cast<float>(TesselEngine::Time::fixedDeltaTime());
    _chanceFrequencyTime += step;
    _chanceTime += step;
    if (_chanceFrequencyTime <= 1 || _chanceTime <= chanceAnimGuardTime) return;
    if (TesselEngine::Random::Range(0, 100) >= chanceAnimRatio) {
        _chanceFrequencyTime = 0;
        return;
    }
    // Moves the follower exactly to its place before the shared gesture. The call also refreshes
    // cutLeftAndRight, which chooses the clip below, so it has to come first.
    const auto target = GetFollowTarget();
    if (auto* agent = _navMeshAgent.Get(); agent != nullptr && target) agent->Warp(*target);
    int hash = 0;
    const bool sameGender = IsSameGender();
    if (cutLeftAndRight == LeftAndRight::Left) hash = sameGender ? PlayerClip::HashGayHandRChance : PlayerClip::HashHeterosexualHandRChance;
    if (cutLeftAndRight == LeftAndRight::Right) hash = sameGender ? PlayerClip::HashGayHandLChance : PlayerClip::HashHeterosexualHandLChance;
    // The gesture is sent as a room action and not played here. With no side, or no action
    // configured for the clip, nothing is sent, yet both clocks still restart.
    if (hash != 0) {
        if (const auto* action = MaskedBallConfigManager::Get().TryGetHashInteractAction(hash)) {
            QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendAction(action->ID, 0, 0);
        }
    }
    _chanceFrequencyTime = 0;
    _chanceTime = 0;
}

// Accepts a gesture clip only while the hands are joined and the clip fits the current side, with
// the same pairing as ChancePlayAnimation: Left goes with the R clips, Right with the L clips.
// Other clips give false.
bool PlayerFollow::IfPlayChanceAnim(int hashAnim) const {
    if (!isOpenIK) return false;
    if (hashAnim == PlayerClip::HashHeterosexualHandRChance || hashAnim == PlayerClip::HashGayHandRChance) {
        return cutLeftAndRight == LeftAndRight::Left;
    }
    if (hashAnim == PlayerClip::HashHeterosexualHandLChance || hashAnim == PlayerClip::HashGayHandLChance) {
        return cutLeftAndRight == LeftAndRight::Right;
    }
    return false;
}

void PlayerFollow::OnAnimatorMove() {
    if (playerState != PlayerState::Follower || _peerPlayerBehavior.Get() == nullptr) return;
    auto* agent = _navMeshAgent.Get();
    if (agent == nullptr || !agent->enabled()) return;
    // The agent, not the clip's own motion, decides where the follower stands. Playback speed
    // follows the agent's speed within limits: 3.5 gives 1.8, and 0.5 gives 0.8.
    transform()->SetPosition(agent->nextPosition());
    if (auto* animator = _animator.Get()) animator->SetSpeed(std::clamp(agent->speed(), 0.8f, 1.8f));
}

void PlayerFollow::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    auto* peer = _peerPlayerBehavior.Get();
    auto* animator = _animator.Get();
    auto* self = _thisPlayerBehavior.Get();
    if (peer == nullptr || animator == nullptr || self == nullptr || !isOpenIK) return;
    // Several layers may run an IK pass; the weight rises once a frame.
    const int64_t frame = TesselEngine::Time::frameCount();
    if (frame != _ikFrame) {
        _ikFrame = frame;
        // The weight grows by the frame time and stops at 1, so the hand takes about one second to
        // reach its target at any frame rate.
        _weightValue = std::min(1.0f, _weightValue + static_cast<float>(TesselEngine::Time::deltaTime()));
    }
    if (auto* target = handIKTargetPos.Get()) {
        // Each partner computes the same midpoint, so both hands head for one place. With roots at
        // heights 0 and 0.2 the target lies at 0.1 plus handPosY.
        const Vector3 middle = (transform()->position() + peer->transform()->position()) * 0.5f;
        target->SetPosition(middle + Vector3{0, handPosY, 0});
    }
    const bool sameGender = IsSameGender();
    const auto goal = [&](AvatarIKGoal hand, const TesselEngine::Ref<TesselEngine::Transform>& at) {
        animator->SetIKPositionWeight(hand, _weightValue);
        animator->SetIKRotationWeight(hand, _weightValue);
        if (const auto* point = at.Get()) {
            animator->SetIKPosition(hand, point->position());
            animator->SetIKRotation(hand, point->rotation());
        }
    };
    const auto release = [&](AvatarIKGoal hand) {
        animator->SetIKPositionWeight(hand, 0);
        animator->SetIKRotationWeight(hand, 0);
    };
    if (cutLeftAndRight == LeftAndRight::Left) {
        // The free hand's weights are set to zero and its clip is stopped, so a change of side
        // does not leave the former hand pulled towards the target.
        release(AvatarIKGoal::RightHand);
        self->PlayAnimation(sameGender ? PlayerClip::HashGayHandL : PlayerClip::HashHeterosexualHandL);
        self->PlayAnimation(PlayerClip::HashMaskStopRight);
        goal(AvatarIKGoal::LeftHand, sameGender ? gayLeftTargetPos : mutualLeftTargetPos);
        return;
    }
    if (cutLeftAndRight == LeftAndRight::Right) {
        release(AvatarIKGoal::LeftHand);
        self->PlayAnimation(sameGender ? PlayerClip::HashGayHandR : PlayerClip::HashHeterosexualHandR);
        self->PlayAnimation(PlayerClip::HashMaskStopLeft);
        goal(AvatarIKGoal::RightHand, sameGender ? gayRightTargetPos : mutualRightTargetPos);
    }
}

void PlayerFollow::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("PlayerFollow")) return;  // each load of the room registers its components
    registry.Register<PlayerFollow>("PlayerFollow", [](PlayerFollow& f, const nlohmann::json& j) {
        namespace TJ = TesselEngine::TemplateJson;
        // Each read passes the present value as the fallback, so a missing key keeps the class
        // default. The fields filled here are the ones the copy constructor carries over; a new
        // setting has to be added in both places to reach the copies.
        f._paths.handIKTargetPos = TJ::String(j, "handIKTargetPos", f._paths.handIKTargetPos);
        f._paths.leftHands = TJ::String(j, "leftHands", f._paths.leftHands);
        f._paths.rightHands = TJ::String(j, "rightHands", f._paths.rightHands);
        f.maxDistance = TJ::Float(j, "maxDistance", f.maxDistance);
        f.rotationSpeed = TJ::Float(j, "rotationSpeed", f.rotationSpeed);
        f.handPosY = TJ::Float(j, "handPosY", f.handPosY);
        f.isDistanceIk = TJ::Bool(j, "isDistanceIk", f.isDistanceIk);
        f.hightBreak = TJ::Float(j, "hightBreak", f.hightBreak);
        f.chanceAnimRatio = TJ::Int(j, "chanceAnimRatio", f.chanceAnimRatio);
        f.chanceAnimGuardTime = TJ::Float(j, "chanceAnimGuardTime", f.chanceAnimGuardTime);
        f.isOpenIK = TJ::Bool(j, "isOpenIK", f.isOpenIK);
    });
}

} // namespace Modules::MaskedBall
