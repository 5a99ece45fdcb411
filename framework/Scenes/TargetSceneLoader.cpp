/*
 * Runs the pre-load step before requesting the load, with the flag already set so that a throwing
 * or refused attempt is not repeated.
 */
#include "framework/Scenes/TargetSceneLoader.h"

#include "framework/Scenes/SceneControllerManager.h"

namespace QuenFramework::Scenes {

void TargetSceneLoader::LateUpdate() {
    if (_started || _asyncLoadSceneOperation) return;
    _started = true;
    SceneControllerManager::__PreSceneLoad();
    _asyncLoadSceneOperation = SceneControllerManager::__LoadSceneAsync();
}

} // namespace QuenFramework::Scenes
