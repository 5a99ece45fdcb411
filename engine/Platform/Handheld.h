// The phone itself: vibration. The headless device cannot shake, so it counts each request;
// tests and the demo read the count to see that the phone would have vibrated.
//
//   Handheld::Vibrate();
//   Handheld::VibrationCount();   // 1
#pragma once

#include <cstdint>

namespace TesselEngine {

class Handheld final {
public:
    static void Vibrate();
    // Vibrations asked for since the engine started.
    [[nodiscard]] static int64_t VibrationCount();
};

} // namespace TesselEngine
