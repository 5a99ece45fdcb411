// The room's seats as the other room managers ask about them: who sits where. The sit and stand
// tasks, role actions and invitations build on this table.
#pragma once

#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <unordered_map>

namespace Modules::MaskedBall {

class ActionManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    // A member's seat while he sits.
    struct MemberSitState final {
        uint32_t ObjID = 0;  // the seat's id in the seats table
    };

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static ActionManager& Get();

    void OnCreate() override { _memberSitStates.clear(); }

    [[nodiscard]] bool IsSit(int32_t maskedID) const { return _memberSitStates.contains(maskedID); }
    // 0 when the member does not sit.
    [[nodiscard]] uint32_t GetSitObjID(int32_t maskedID) const;

private:
    std::unordered_map<int32_t, MemberSitState> _memberSitStates;  // an entry exactly while the member sits
};

} // namespace Modules::MaskedBall
