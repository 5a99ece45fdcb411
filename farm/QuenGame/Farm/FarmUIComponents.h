// The component types that the farm's UI templates name beyond the engine's and the UI kit's:
// the guide's hollow-out mask and the lottery's result tile.
// Registered by the screens' scene-loading hooks before their templates are read; a type that
// is registered already is left as it is.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenGame::Farm {

void RegisterFarmUIComponents(TesselEngine::ComponentRegistry& registry);

} // namespace QuenGame::Farm
