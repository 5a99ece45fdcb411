#include "framework/Utils/SceneMapUtils.h"

#include "engine/Scenes/SceneManager.h"

namespace QuenFramework::Utils {

bool SceneMapUtils::SceneIsLoaded(const std::string& name) { return TesselEngine::SceneManager::GetSceneByName(name).isLoaded(); }

} // namespace QuenFramework::Utils
