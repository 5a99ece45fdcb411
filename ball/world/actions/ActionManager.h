// The room's seats as the other room managers ask about them: who sits where, the own stand
// request, and the walkable point beside a member. The sit task, role actions and invitations
// build on this table.
#pragma once

#include "engine/Objects/Vector.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace TesselEngine {
class Transform;
}

namespace Modules::MaskedBall {

class ActionManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    // A member's seat while he sits.
    struct MemberSitState final {
        uint32_t ObjID = 0;  // the seat's id in the seats table
    };

    // A side of a member, as seen by that member.
    enum class Orientation : int32_t { W = 0, A = 1, S = 2, D = 3 };  // in front, left, behind, right

    // The task queue's key of the own sit or stand request.
    static constexpr int32_t SitActionKey = 10003;
    // The turn between two tries of the walkable point search (360 / 179).
    static constexpr float TargetPosTurnDegrees = 2.0111732f;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static ActionManager& Get();

    void OnCreate() override { _memberSitStates.clear(); }

    [[nodiscard]] bool IsSit(int32_t maskedID) const { return _memberSitStates.contains(maskedID); }
    // 0 when the member does not sit.
    [[nodiscard]] uint32_t GetSitObjID(int32_t maskedID) const;
    // The own sit or stand request is pending.
    [[nodiscard]] bool IsMasterInSitAction() const;
    // Seated: queues the own stand request (dropped while another is pending); not seated:
    // runs callback at once.
    void StandUp(std::function<void()> callback);
    // A walkable point radius metres from target on one side of it. False with the point itself
    // when that is walkable; true when the side had to be turned round target to find the mesh.
    // ArgumentOutOfRangeException for an orientation outside W..D.
    [[nodiscard]] static bool GetTargetPos(const TesselEngine::Transform& target, float radius, TesselEngine::Vector3& pos,
                                           Orientation orientation);

private:
    std::unordered_map<int32_t, MemberSitState> _memberSitStates;  // an entry exactly while the member sits
};

} // namespace Modules::MaskedBall
