// A reading of one layer's current (or next) state: which state, how far into it.
#pragma once

#include "engine/Animation/AnimatorController.h"

#include <string_view>

namespace TesselEngine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Whole loops in the integer part, the position in the clip in the fraction; keeps growing
    // past 1 also for a clip that does not loop.
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    bool loop = false;

    // The state's short name or its "Layer.State" path.
    [[nodiscard]] bool IsName(std::string_view name) const {
        const int hash = AnimatorController::StringToHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
};

} // namespace TesselEngine
