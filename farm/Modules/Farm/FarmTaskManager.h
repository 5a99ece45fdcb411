// Stand-in of the farm's task records until the task list joins: no task has a reward to claim.
#pragma once

namespace Modules::Farm {

class FarmTaskManager final {
public:
    [[nodiscard]] static FarmTaskManager& Get() {
        static FarmTaskManager none;  // stateless
        return none;
    }
    // Whether any task waits for its reward to be claimed.
    [[nodiscard]] bool HasTaskReward() const { return false; }
};

} // namespace Modules::Farm
