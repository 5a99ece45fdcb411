// Scenes by name: registered with a build index and a setup function that makes their objects;
// loaded singly (replacing the loaded scenes) or additively, at once or asynchronously.
//
//   SceneManager::Register("FarmScene", 3, [](Scene) { GameObject::Create("__Controller")->... });
//   auto load = SceneManager::LoadSceneAsync("FarmScene");
//   load->SetAllowSceneActivation(false);   // progress stops at 0.9
//
// Loads take effect at the end of the frame (after the deferred destroys), never in the middle
// of a callback: a synchronous load replaces the scenes at the end of the frame in which it was
// asked for; an asynchronous one climbs 0.3 per frame to 0.9 and activates at the end of the
// next frame in which activation is allowed. Single mode: a synchronous load unloads the old
// scenes first, an asynchronous one after the new scene is loaded. The persistent scene
// (DontDestroyOnLoad) is never unloaded by a load.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/AsyncOperation.h"
#include "engine/Scenes/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace TesselEngine {

class SceneManager final {
public:
    using Setup = std::function<void(Scene)>;

    // Refuses (std::invalid_argument) a name or build index registered before.
    static void Register(std::string name, int buildIndex, Setup setup);
    [[nodiscard]] static bool IsRegistered(const std::string& name);

    // Unknown names are logged as errors and change nothing (the async form answers null).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                                         LoadSceneMode mode = LoadSceneMode::Single);

    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // A loaded scene by name or build index, else an invalid scene.
    [[nodiscard]] static Scene GetSceneByName(const std::string& name);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
    // Loaded scenes, in load order (the persistent scene not counted).
    [[nodiscard]] static int sceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);

    [[nodiscard]] static Event<Scene, LoadSceneMode>& sceneLoaded();
    [[nodiscard]] static Event<Scene>& sceneUnloaded();
};

} // namespace TesselEngine
