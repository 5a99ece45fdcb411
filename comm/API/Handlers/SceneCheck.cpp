/*
 * Answers whether a named scene is loaded by looking it up in the engine afresh on each call.
 */
#include "comm/API/Handlers/SceneCheck.h"

#include "engine/Scenes/SceneManager.h"

namespace QuenFramework::API::Handlers {

bool SceneIsLoaded(const std::string& name) { return TesselEngine::SceneManager::GetSceneByName(name).isLoaded(); }

} // namespace QuenFramework::API::Handlers
