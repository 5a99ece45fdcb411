// The component types the farm's screen templates use beyond the engine's and the UI kit's: the
// text input and the farm's list cells. Registered while the farm scene loads, after the UI
// kit's, before the farm's templates are read; a name registered already is left as it is.
#pragma once

#include "engine/Templates/ComponentRegistry.h"

namespace QuenGame::Farm {

void RegisterFarmUIComponentTypes(TesselEngine::ComponentRegistry& registry);

} // namespace QuenGame::Farm
