// The movement of a room avatar: joystick walking of the own avatar, auto-walks over the
// navigation mesh, the own avatar's walk packets to the room server and the replay of the
// packets other members' clients send. One per avatar root, beside PlayerBehavior.
//
//   ctrl->Initialize(info);                              // seat, gender, own or not
//   ctrl->OnServerToClientSync(packet);                  // a remote avatar's next target
//   ctrl->AutoNavToPosition(point, 0.5f, [] { Arrived(); });
//
// Everything runs on the main thread: physics steps, animation moves, room-server handlers.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"
#include "engine/Animation/AnimatorHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"
#include "uikit/AttributedText/SerializationDict.h"

#include <cstdint>
#include <functional>

namespace TesselEngine {
class Animator;
class ComponentRegistry;
class GameObject;
class Transform;
} // namespace TesselEngine

namespace Joystick::Runtime {
class Joystick;
}

namespace Modules::MaskedBall {

class PlayerBehavior;

class PlayerTransformCtrl final : public TesselEngine::Behaviour, public TesselEngine::IAnimatorMoveHandler {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
    using SyncWalkPacket = QuenFramework::API::GRSResponse::PacketDef::SyncWalkPacket;

    static constexpr int SendInterval = 3;           // changed physics steps per periodic send
    static constexpr float PositionEpsilon = 0.01f;  // metres that count as a change
    static constexpr float RotationEpsilon = 0.01f;  // degrees that count as a change
    static constexpr float ForceSyncDistance = 5;    // metres a remote avatar may drift from its target
    static constexpr float GlideRate = 4;            // of the remaining way per second in the final glide

    PlayerTransformCtrl() = default;
    // A copy has the template's settings (the stopping-distance table), not the motion state.
    PlayerTransformCtrl(const PlayerTransformCtrl& other) : Behaviour(other), stopDistance(other.stopDistance) {}

    // Copies seat number and gender; the own avatar listens to the scene's "Joystick".
    void Initialize(const MaskedBallMemberInfo& info);
    void UpdateJoystick(Joystick::Runtime::Joystick* stick);

    void UpdateWalkState(bool walking);
    void AutoNavToPosition(TesselEngine::Vector3 target, float stoppingDistance, std::function<void()> callback);
    void AutoNavToPosition(const TesselEngine::GameObject& target, float stoppingDistance, std::function<void()> callback);
    void CancelAutoNav();

    void OnServerToClientSync(const SyncWalkPacket& packet);
    void OnServerStartSync(const SyncWalkPacket& packet) { _curPacket = packet; }
    void StopClientSync();
    // Places the avatar (ros as Euler degrees); with sendPacket the own avatar then reports it standing.
    void ForceModifyPosition(TesselEngine::Vector3 pos, TesselEngine::Vector3 ros, bool sendPacket);
    void SendPacket(TesselEngine::Vector3 postion, TesselEngine::Vector3 rotation, bool walking);

    // The leader's holding hand as its follower sees it: the packet's 1 gives Right, 2 Left.
    [[nodiscard]] int32_t GetLeftAndRight() const;
    void CancelSpeed() { _curPacket.InHandsState = 0; }

    [[nodiscard]] TesselEngine::Transform* TargetComponent() const;
    [[nodiscard]] bool IsNavWalking() const { return _isNavWalking; }
    [[nodiscard]] bool IsWalking() const { return isWalking; }
    [[nodiscard]] bool IsMaster() const { return isMaster; }
    [[nodiscard]] int32_t SeatID() const { return seatID; }
    [[nodiscard]] int32_t Gender() const { return gender; }
    [[nodiscard]] const SyncWalkPacket& CurPacket() const { return _curPacket; }
    [[nodiscard]] bool IsStopSync() const { return _isStopSync; }
    [[nodiscard]] int CurTime() const { return _curTime; }
    // The pose last sent (own avatar).
    [[nodiscard]] TesselEngine::Vector3 LastSendPos() const { return _lastSendPos; }

    void OnAnimatorMove() override;

    // Template fields: {"type": "PlayerTransformCtrl", "stopDistance": {"keys": [2, 3, 4], "values": [0.5, 0.45, 0.4]}}
    static void Register(TesselEngine::ComponentRegistry& registry);

    Joystick::Runtime::Joystick* joystick = nullptr;  // the own avatar's only
    int32_t seatID = 0;
    int32_t gender = 0;
    bool isMaster = false;
    bool isWalking = false;
    float curStopDistance = 0;
    // Embrace stopping distance by the sum of both partners' genders.
    QuenFramework::AttributedText::SerializationDict<int32_t, float> stopDistance;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnJoystickValueChanged(TesselEngine::Vector2 value);
    void CheckRemotePosition();
    void CheckNavArrival();
    void PeriodicSend();
    void SetFilteredFinger(int fingerId) const;
    [[nodiscard]] PlayerBehavior* Behavior() const;
    [[nodiscard]] bool IsSeated() const;

    SyncWalkPacket _curPacket;
    bool _isStopSync = true;
    std::function<void()> _callback;
    bool _isNavWalking = false;
    bool _isEnableAnimatorMove = false;
    float _cameraRotate = 0;  // radians
    TesselEngine::Vector3 _previousFramePos;
    TesselEngine::Vector3 _lastSendPos;
    TesselEngine::Quaternion _lastSendRot;
    bool _isWalkWillStop = false;
    TesselEngine::Ref<PlayerBehavior> _playerBehavior;
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    int _curTime = 0;

    TesselEngine::Ref<Joystick::Runtime::Joystick> _joystickRef;  // the subscription's owner
    uint64_t _joystickToken = 0;
};

// The angle between two rotations in degrees; rotations whose |dot| exceeds 0.999999 count as equal.
[[nodiscard]] float RotationAngle(TesselEngine::Quaternion a, TesselEngine::Quaternion b);
// Euler angles in degrees, each in 0 ... 360, as the walk packets carry them.
[[nodiscard]] TesselEngine::Vector3 PositiveEuler(TesselEngine::Quaternion rotation);

} // namespace Modules::MaskedBall
