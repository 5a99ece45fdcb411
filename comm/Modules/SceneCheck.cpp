#include "comm/Modules/SceneCheck.h"

#include "engine/Scenes/SceneManager.h"

namespace QuenFramework::Modules {

bool SceneIsLoaded(const std::string& name) { return TesselEngine::SceneManager::GetSceneByName(name).isLoaded(); }

} // namespace QuenFramework::Modules
