/*
 * Finds the kit as a service of the engine now current.
 */
#include "engine/Kits/VideoCapture/VideoCapture.h"

#include "engine/Engine.h"

namespace TesselEngine::Kits {

VideoCapture& VideoCapture::Current() { return Engine::Current().Service<VideoCapture>(); }

} // namespace TesselEngine::Kits
