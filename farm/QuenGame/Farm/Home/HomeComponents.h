// The component types the home page's templates use beyond the engine's own: the image
// loader's URI slots and the text with inline sprites. Registered once per registry, before the
// first of those templates is read.
#pragma once

#include "engine/Templates/ComponentRegistry.h"

namespace QuenGame::Farm::Home {

void RegisterHomeComponents(TesselEngine::ComponentRegistry& registry);

} // namespace QuenGame::Farm::Home
