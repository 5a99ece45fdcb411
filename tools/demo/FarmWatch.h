// What the demo tells of the farm while it is shown: whose farm in which role, the nine lands as
// the land table holds them when they arrive, and each land that changes (a crop ripening on
// the farm timer, a harvest), with the farm's toasts.
#pragma once

#include <string>

namespace QuenDemo {

class FarmWatch final {
public:
    // Prints what changed since the last call; nothing outside the farm scene.
    void Frame();

private:
    std::string _farm;                // the role line last printed
    std::string _lands[10];           // by land id: the state last printed
    std::size_t _toasts = 0;          // toasts already printed
};

} // namespace QuenDemo
