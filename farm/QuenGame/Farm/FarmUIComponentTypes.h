// The component types the farm's screen templates use beyond the engine's own: the recycling
// list, the image loader's slots, the text input and the farm's list cells. Registered while the
// farm scene loads, before its templates are read; a name registered already is left as it is.
#pragma once

#include "engine/Templates/ComponentRegistry.h"

namespace QuenGame::Farm {

void RegisterFarmUIComponentTypes(TesselEngine::ComponentRegistry& registry);

} // namespace QuenGame::Farm
