// Stand-in of the lottery wheel's records until the wheel joins: no free draw is offered.
#pragma once

namespace Modules::Farm {

class FarmTurntableManager final {
public:
    [[nodiscard]] static FarmTurntableManager& Get() {
        static FarmTurntableManager none;  // stateless
        return none;
    }
    // A free draw is there.
    [[nodiscard]] bool HasFree() const { return false; }
};

} // namespace Modules::Farm
