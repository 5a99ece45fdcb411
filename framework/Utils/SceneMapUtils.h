// The engine scene names of the feature scenes and whether one is loaded: host and room-server
// handlers drop answers meant for a scene that is not loaded. Main thread only.
#pragma once

#include "engine/Rendering/Ray.h"

#include <string>

namespace QuenFramework::Utils {

class SceneMapUtils final {
public:
    SceneMapUtils() = delete;

    static inline const std::string FarmScene{"FarmScene"};
    static inline const std::string CharacterScene{"CharacterScene"};
    static inline const std::string MaskedBallScene{"MaskedBallScene"};

    [[nodiscard]] static bool SceneIsLoaded(const std::string& name);
    // The main camera's ray through the mouse (primary pointer); a zero ray without a main camera.
    [[nodiscard]] static TesselEngine::Ray GetMouseRay();
};

} // namespace QuenFramework::Utils
