// Registers the SVGA components with the component registry, so that templates may hold them
// and Instantiate copies them (the pet view copies a template with a loader and a player).
// Registering twice is harmless.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace Svga::SvgaComponents {

void Register(TesselEngine::ComponentRegistry& registry);

} // namespace Svga::SvgaComponents
