// How a scene's controller object gets its debug views (frame rate, memory) while the
// show-frame-rate switch is on: the UI kit, which the framework cannot include, installs the
// function that adds them; per engine, so tests never share it.
#pragma once

#include "engine/Objects/GameObject.h"

#include <functional>

namespace QuenFramework::Scenes {

class SceneDebugViews final {
public:
    using Installer = std::function<void(TesselEngine::GameObject& controller)>;

    static void SetInstaller(Installer installer);
    // Adds the debug views to controller when EnvUtils::IsShowFps is on and an installer is set.
    static void AddTo(TesselEngine::GameObject& controller);
};

} // namespace QuenFramework::Scenes
