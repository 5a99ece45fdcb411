// The loading-screen looks of the three feature scenes; each call makes a new one.
#pragma once

#include "framework/Scenes/SceneLoadingParam.h"

namespace QuenFramework::Scenes {

class SceneLoadingParamBuilder final {
public:
    SceneLoadingParamBuilder() = delete;

    [[nodiscard]] static SceneLoadingParam Farm();
    [[nodiscard]] static SceneLoadingParam Character();
    [[nodiscard]] static SceneLoadingParam MeskedBall();
};

} // namespace QuenFramework::Scenes
