// Hand-holding: the follower of a pair walks over the navigation mesh to its leader's side,
// keeps its facing close to the leader's and reaches for the leader's hand by hand IK. Every
// client simulates followers itself; the leader's client sends its holding side in its walk
// packets. One per avatar root, beside PlayerBehavior.
//
//   follower->SetFollowTarget(leaderBehavior);   // an accepted hold-hands invitation
//   follower->CancelHoldHands();                  // the hold ended
#pragma once

#include "engine/Animation/AnimatorHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"

#include <cstdint>
#include <optional>
#include <string>

namespace TesselEngine {
class Animator;
class ComponentRegistry;
class NavMeshAgent;
class Transform;
} // namespace TesselEngine

namespace Modules::MaskedBall {

class PlayerBehavior;
class PlayerTransformCtrl;

class PlayerFollow final : public TesselEngine::Behaviour, public TesselEngine::IAnimatorMoveHandler, public TesselEngine::IAnimatorIKHandler {
public:
    enum class PlayerState : int32_t { Nan = 0, Initiator = 1, Follower = 2 };
    enum class FollowState : int32_t { Nan = 0, Start = 1, Follow = 2 };
    // Which hand of this avatar holds the partner's hand.
    enum class LeftAndRight : int32_t { Nan = 0, Left = 1, Right = 2 };

    static constexpr float SidePointReach = 0.1f;     // metres at which the follower has reached the side point
    static constexpr float HandReachIK = 0.3f;        // metres between hands below which hand IK is on
    static constexpr float AlignStartDegrees = 20;    // facing difference that starts an alignment
    static constexpr float AlignEndDegrees = 2;       // ... and ends it
    static constexpr float ArrivedDistance = 0.05f;   // remaining way at which a standing follower stops

    PlayerFollow() = default;
    // A copy has the template's settings, not the pair.
    PlayerFollow(const PlayerFollow& other);

    void SetFollowTarget(PlayerBehavior* targetBehavior);
    void CancelHoldHands();
    [[nodiscard]] bool IsTargetFollow() const;
    void IKOnOffCtrl(bool isOpen);
    void SetIsDistanceIK(bool value);
    [[nodiscard]] bool IsDistanceIK() const { return isDistanceIk; }
    [[nodiscard]] bool IfPlayChanceAnim(int hashAnim) const;
    void ChancePlayAnimation();
    // The point beside the leader on the side its hands state or the geometry gives; none when
    // neither decides a side.
    [[nodiscard]] std::optional<TesselEngine::Vector3> GetFollowTarget();
    void LeftAndRightHandWeight(LeftAndRight side);

    [[nodiscard]] LeftAndRight CutLeftAndRight() const { return cutLeftAndRight; }
    [[nodiscard]] bool IsOpenIK() const { return isOpenIK; }
    // Turning it on starts the weight again from 0.
    void SetIsOpenIK(bool value);
    [[nodiscard]] float WeightValue() const { return _weightValue; }
    [[nodiscard]] PlayerBehavior* Peer() const { return _peerPlayerBehavior.Get(); }
    [[nodiscard]] float ChanceTime() const { return _chanceTime; }
    [[nodiscard]] bool IsSyncRot() const { return _isSyncRot; }

    void OnAnimatorMove() override;
    void OnAnimatorIK(int layerIndex) override;

    // Template fields: {"type": "PlayerFollow", "handIKTargetPos": "HandIK", "leftHands": "path/to/L Hand",
    //  "rightHands": "path/to/R Hand", "maxDistance": 0.6, "rotationSpeed": 0.2, "handPosY": 1, "isDistanceIk": true,
    //  "hightBreak": 0.2, "chanceAnimRatio": 5, "chanceAnimGuardTime": 10, "isOpenIK": true} (paths from the root)
    static void Register(TesselEngine::ComponentRegistry& registry);

    PlayerState playerState = PlayerState::Nan;
    FollowState followState = FollowState::Nan;
    LeftAndRight cutLeftAndRight = LeftAndRight::Nan;
    TesselEngine::Ref<TesselEngine::Transform> handIKTargetPos;
    TesselEngine::Ref<TesselEngine::Transform> gayLeftTargetPos;
    TesselEngine::Ref<TesselEngine::Transform> gayRightTargetPos;
    TesselEngine::Ref<TesselEngine::Transform> mutualLeftTargetPos;
    TesselEngine::Ref<TesselEngine::Transform> mutualRightTargetPos;
    TesselEngine::Ref<TesselEngine::Transform> leftHands;
    TesselEngine::Ref<TesselEngine::Transform> rightHands;
    float maxDistance = 0.6f;
    float rotationSpeed = 0.2f;
    float handPosY = 1;
    bool isDistanceIk = true;
    int32_t userID = 0;
    float hightBreak = 0.2f;
    int chanceAnimRatio = 5;
    float chanceAnimGuardTime = 10;
    bool isOpenIK = true;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void HandIKStep(PlayerFollow& peer);
    void StartStep(PlayerBehavior& leader);
    void FollowStep(PlayerBehavior& leader);
    // Heads the agent for the point, or stands still for this step when there is none.
    void HeadFor(const std::optional<TesselEngine::Vector3>& point);
    [[nodiscard]] PlayerFollow* PeerFollow() const;
    [[nodiscard]] PlayerTransformCtrl* OwnCtrl() const;
    [[nodiscard]] bool IsSameGender() const;
    [[nodiscard]] TesselEngine::Vector3 HandPosition(const TesselEngine::Ref<TesselEngine::Transform>& hand) const;
    void FindTargets();

    TesselEngine::Ref<PlayerBehavior> _peerPlayerBehavior;
    TesselEngine::Ref<PlayerBehavior> _thisPlayerBehavior;
    TesselEngine::Ref<TesselEngine::NavMeshAgent> _navMeshAgent;
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    bool _isSyncRot = false;
    float _chanceFrequencyTime = 0;
    float _chanceTime = 0;
    float _weightValue = 0;
    int64_t _ikFrame = -1;  // the frame whose IK pass raised the weight

    struct Paths {
        std::string handIKTargetPos, leftHands, rightHands;
    } _paths;
};

} // namespace Modules::MaskedBall
