/*
 * Defines the splash and loading scenes in code and makes the splash view controller the root of
 * its scene. OnPreSceneLoad registers the scenes and the view controller; OnSceneLoaded then sets
 * the root. Each scene's load callback builds its objects from the JSON templates below, one root
 * object per string with its children nested.
 */
#include "comm/Scenes/Splash/SplashSceneController.h"

#include "comm/Scenes/Loading/LoadingPrefab.h"
#include "comm/Scenes/Loading/LoadingSceneView.h"
#include "comm/Scenes/Splash/SplashViewController.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"

namespace QuenFramework::Scenes::Splash {

namespace {

constexpr const char* SplashSceneObjects[] = {
    R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})",
    R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [
          {"name": "SplashBackground", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}]},
          {"name": "Caption", "components": [{"type": "RectTransform", "sizeDelta": [654, 248]}, {"type": "Image"}]}
        ]})",
    R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})",
};

// Holds no LoadingSceneView component, only an object of that name; the load callback in
// RegisterScenes attaches the component.
constexpr const char* LoadingSceneObjects[] = {
    R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "LoadingSceneView", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]})",
    R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})",
};

} // namespace

// Can run again on a later visit to the splash: the IsRegistered checks keep an existing scene
// registration instead of adding a second one.
void SplashSceneController::RegisterScenes() {
    // LoadingSceneView::Awake expects a LoadingPrefab component on the template it instantiates,
    // so the type is registered before that scene can be loaded.
    QuenGame::LoadingPrefab::Register(TesselEngine::ComponentRegistry::Current());
    using TesselEngine::SceneManager;
    if (!SceneManager::IsRegistered("SplashScene")) {
        SceneManager::Register("SplashScene", 0, [](TesselEngine::Scene) {
            for (const char* json : SplashSceneObjects) TesselEngine::TemplateReader::Instantiate(json);
        });
    }
    if (!SceneManager::IsRegistered("LoadingScene")) {
        SceneManager::Register("LoadingScene", 1, [](TesselEngine::Scene) {
            for (const char* json : LoadingSceneObjects) TesselEngine::TemplateReader::Instantiate(json);
            // Added after the loop because the object must exist first. The name has to match the
            // one in LoadingSceneObjects, since the result of Find is used directly.
            TesselEngine::GameObject::Find("LoadingSceneView")->AddComponent<QuenGame::LoadingSceneView>();
        });
    }
}

void SplashSceneController::OnPreSceneLoad(const std::any&) {
    RegisterScenes();
    RegisterViewController<SplashViewController>();
}

// Names the same type that OnPreSceneLoad registered, so a change of root controller has to be
// made in both methods.
void SplashSceneController::OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) { SetRoot<SplashViewController>({}); }

} // namespace QuenFramework::Scenes::Splash
