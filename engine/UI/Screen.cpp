#include "engine/UI/Screen.h"

#include "engine/Engine.h"

namespace TesselEngine {

int Screen::width() { return Engine::Current().Settings().screenWidth; }
int Screen::height() { return Engine::Current().Settings().screenHeight; }
float Screen::dpi() { return Engine::Current().Settings().dpi; }

} // namespace TesselEngine
