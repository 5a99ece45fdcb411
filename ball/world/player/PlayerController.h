// One member of the party room: the member record and the avatar built for it. The room manager
// makes one per member when the member is added, registers it in its PlayerContainer and unloads
// it when the member leaves or the room is cleared. Main thread only.
//
//   auto controller = std::make_unique<PlayerController>(info);   // skeleton built and dressing
//   controller->TransformCtrl()->...;                             // first pose
//   container.Add(std::move(controller));
//   ...
//   if (auto gone = container.Remove(info->MaskedID)) gone->Unload();
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/Object.h"

#include <memory>

namespace TesselEngine {
class GameObject;
}

namespace Modules::MaskedBall {

class PlayerBehavior;
class PlayerColliderTrigger;
class PlayerDressUp;
class PlayerFollow;
class PlayerHead;
class PlayerTransformCtrl;

class PlayerController final {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    // Builds and dresses the avatar (PlayerDressUp), then initialises its PlayerBehavior.
    explicit PlayerController(std::shared_ptr<MaskedBallMemberInfo> info);
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;
    ~PlayerController();

    // The avatar root's component; null when the skeleton could not be made, or once destroyed.
    [[nodiscard]] ::Modules::MaskedBall::PlayerBehavior* PlayerBehavior() const;
    [[nodiscard]] const std::shared_ptr<MaskedBallMemberInfo>& Info() const { return _info; }
    [[nodiscard]] PlayerTransformCtrl* TransformCtrl() const;
    [[nodiscard]] ::Modules::MaskedBall::PlayerFollow* PlayerFollow() const;
    [[nodiscard]] ::Modules::MaskedBall::PlayerColliderTrigger* ColliderTrigger() const;
    [[nodiscard]] ::Modules::MaskedBall::PlayerHead* PlayerHead() const;
    [[nodiscard]] TesselEngine::GameObject* SelectedEffect() const;
    // The avatar's root object.
    [[nodiscard]] TesselEngine::GameObject* GameObject() const;
    [[nodiscard]] PlayerDressUp& DressUp() const { return *_dressUp; }
    [[nodiscard]] bool IsUnLoad() const { return _isUnLoad; }

    // Destroys the avatar once: its scripts' routines stop, the object goes at the frame's end.
    // A controller that is destroyed unloads first.
    void Unload();

private:
    TesselEngine::Ref<::Modules::MaskedBall::PlayerBehavior> _playerBehavior;
    std::shared_ptr<MaskedBallMemberInfo> _info;
    bool _isUnLoad = false;
    std::shared_ptr<PlayerDressUp> _dressUp;  // shared with the behaviour, whose teardown runs at the frame's end
};

} // namespace Modules::MaskedBall
