// Registers the rendering-effect components with the component registry, so that scenes and
// templates may hold them and Instantiate copies them. Registering twice is harmless.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace FxComponents {

void Register(TesselEngine::ComponentRegistry& registry);

} // namespace FxComponents
