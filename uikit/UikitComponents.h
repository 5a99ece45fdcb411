// Registers the UI kit's scene components (the SVGA player and loader, the rendering effects)
// with the component registry, so that templates and scenes may hold them and Instantiate
// copies them. Registering twice is harmless.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace UikitComponents {

void Register(TesselEngine::ComponentRegistry& registry);

} // namespace UikitComponents
