/*
 * Performs a scene switch as a relay between two slots, the current and the target controller.
 * Load stops the current controller, fills the target slot and loads the loading scene; the old
 * scene's unload notification empties the current slot; __PreSceneLoad then moves the target into
 * it and __LoadSceneAsync loads its scene. The engine's notifications go to whichever controller
 * is current at that moment. All state is static, and only Load itself checks for the main thread.
 */
#include "framework/Scenes/SceneControllerManager.h"

#include "engine/Scenes/SceneManager.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

#include <typeindex>

namespace QuenFramework::Scenes {

using Log::QuenLogger;
using TesselEngine::SceneManager;

std::string SceneControllerManager::_loadingSceneName;
std::unique_ptr<SceneController> SceneControllerManager::_currentController;
std::unique_ptr<SceneController> SceneControllerManager::_targetSceneController;
std::any SceneControllerManager::_targetSceneParam;
SceneControllerManager::Factory SceneControllerManager::_splashSceneController;

namespace {

std::string ClassName(const SceneController& controller) { return Core::TypeName(std::type_index(typeid(controller))); }

} // namespace

void SceneControllerManager::Init(std::string loadingSceneName) {
    QuenLogger::Info("SceneControllerManager.Init, loadingSceneName={0}", loadingSceneName);
    SceneManager::sceneLoaded().Subscribe(&SceneControllerManager::OnSceneLoaded);
    SceneManager::sceneUnloaded().Subscribe(&SceneControllerManager::OnSceneUnloaded);
    _loadingSceneName = std::move(loadingSceneName);
}

void SceneControllerManager::Start() {
    QuenLogger::Info("SceneControllerManager.Start");
    // Without a splash factory the current slot is left as it is. With one, only the pre-load step
    // runs, with an empty param; no scene is loaded here.
    if (!_splashSceneController) return;
    _currentController = _splashSceneController();
    QuenLogger::Info("=== {0}.OnPreSceneLoad", ClassName(*_currentController));
    _currentController->__DoPreSceneLoad({});
}

void SceneControllerManager::Load(const std::string& typeName, const Factory& factory, std::any param) {
    if (!MainThreadDispatcher::IsMainThread()) throw InvalidOperationException("MUST be called from MainThread");
    QuenLogger::Info("Load<{0}>", typeName);
    // The old controller stops before factory() builds the new one, so its managers are no longer
    // running when the new constructor executes. It stays current until its scene is reported
    // unloaded.
    if (_currentController) {
        QuenLogger::Info("=== {0}.OnPreSceneUnload", ClassName(*_currentController));
        _currentController->__DoPreSceneUnload();
    }
    _targetSceneController = factory();
    _targetSceneParam = std::move(param);
    SceneManager::LoadScene(_loadingSceneName, TesselEngine::LoadSceneMode::Single);
}

std::optional<SceneLoadingParam> SceneControllerManager::LoadingParam() {
    if (!_targetSceneController) return std::nullopt;
    return _targetSceneController->LoadingParams();
}

void SceneControllerManager::__PreApplicationUnload() {
    if (!_currentController) return;
    QuenLogger::Info("=== {0}.OnPreSceneUnload", ClassName(*_currentController));
    // The controller stays current after this, so a later unload notification can still give it
    // the unloaded step and release it.
    _currentController->__DoPreSceneUnload();
}

void SceneControllerManager::__PreSceneLoad() {
    if (!_targetSceneController) return;
    // The move leaves the target null, so LoadingParam reports none from here on and a repeated
    // call returns above. The old controller should have been released by OnSceneUnloaded by now,
    // as this assignment would destroy it without its unloaded step.
    _currentController = std::move(_targetSceneController);
    QuenLogger::Info("=== {0}.OnPreSceneLoad", ClassName(*_currentController));
    _currentController->__DoPreSceneLoad(_targetSceneParam);
    // Dropped only after the step, so TargetSceneParam still returns it inside OnPreSceneLoad.
    _targetSceneParam.reset();
}

std::shared_ptr<TesselEngine::AsyncOperation> SceneControllerManager::__LoadSceneAsync() {
    if (!_currentController) return nullptr;
    const std::string sceneName = _currentController->SceneName();
    QuenLogger::Info("Start Load {0}", sceneName);
    return SceneManager::LoadSceneAsync(sceneName, TesselEngine::LoadSceneMode::Single);
}

void SceneControllerManager::__SceneLoading() {
    // Unlike the notifications below, this throws: a scene with a SceneBehaviour needs its
    // controller current before it wakes.
    if (!_currentController) throw InvalidOperationException("_currentController is null");
    _currentController->__DoSceneLoading();
}

// The loading scene has no controller of its own; without this test its notifications would reach
// whichever controller is current.
bool SceneControllerManager::Ignored(const std::string& sceneName) { return sceneName.empty() || sceneName == _loadingSceneName; }

void SceneControllerManager::OnSceneLoaded(TesselEngine::Scene scene, TesselEngine::LoadSceneMode) {
    const std::string name = scene.name();
    QuenLogger::Info("=== OnSceneLoaded, name={0}", name);
    if (Ignored(name) || !_currentController) return;
    QuenLogger::Info("=== {0}.OnSceneLoaded", ClassName(*_currentController));
    _currentController->__DoSceneLoaded(scene.GetRootGameObjects());
}

// The engine's own unload also reports the persistent scene, after the controller is gone.
void SceneControllerManager::OnSceneUnloaded(TesselEngine::Scene scene) {
    const std::string name = scene.name();
    QuenLogger::Info("=== OnSceneUnloaded, name={0}", name);
    if (Ignored(name) || !_currentController) return;
    QuenLogger::Info("=== {0}.OnSceneUnloaded", ClassName(*_currentController));
    _currentController->__DoSceneUnloaded();
    // Reset only after the step has run; the empty slot then makes further notifications return
    // early.
    _currentController.reset();
}

} // namespace QuenFramework::Scenes
