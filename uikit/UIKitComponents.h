// Registers the UI kit's template component types (lists, adapters, overlays, rich text, text
// effects, mesh-effect images, input controls, the ring slider, circle layout and sprite button,
// pull-to-refresh, the SVGA player and loader, the rendering effects) with an engine's component
// registry (types already there are left alone), and gives the engine's scenes their debug views
// for the show-frame-rate switch.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::UI {

void RegisterUIKitComponents(TesselEngine::ComponentRegistry& registry);

} // namespace QuenFramework::UI
