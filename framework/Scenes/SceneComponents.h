// The module's components that scene data and templates may name, joined to the running
// engine's component registry; registering again changes nothing.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::Scenes {

class SceneComponents final {
public:
    SceneComponents() = delete;
    static void Register(TesselEngine::ComponentRegistry& registry);
};

} // namespace QuenFramework::Scenes
