#include "framework/Utils/SceneMapUtils.h"

#include "engine/Input/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scenes/SceneManager.h"

namespace QuenFramework::Utils {

bool SceneMapUtils::SceneIsLoaded(const std::string& name) { return TesselEngine::SceneManager::GetSceneByName(name).isLoaded(); }

TesselEngine::Ray SceneMapUtils::GetMouseRay() {
    const TesselEngine::Camera* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return {};
    return camera->ScreenPointToRay(TesselEngine::Input::mousePosition());
}

} // namespace QuenFramework::Utils
