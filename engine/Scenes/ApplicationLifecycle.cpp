// The parts of Application that act on scenes and objects: unload and application pause.
#include "engine/Platform/Application.h"

#include "engine/Objects/ObjectWorld.h"
#include "engine/Scenes/SceneSystem.h"

namespace TesselEngine {

void Application::Unload() { SceneSystem::Current().RequestUnloadAll(); }

void Application::SimulateApplicationPause(bool paused) { ObjectWorld::Current().SendApplicationPause(paused); }

} // namespace TesselEngine
