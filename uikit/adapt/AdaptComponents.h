// The adapters' template fields: each adapter reads "LandscapeConfig" and "PortraitConfig"
// objects with its configuration's fields by name, e.g.
//   {"type": "RectTransformAdapt", "LandscapeConfig": {"sizeDelta": [800, 400], "useIsActive": true, "isActive": false}}
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace ScreenAdapt {

void RegisterAdaptComponents(TesselEngine::ComponentRegistry& registry);

} // namespace ScreenAdapt
