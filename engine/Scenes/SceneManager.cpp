/*
 * Forwards scene calls to two services of the current engine: SceneSystem, which keeps the
 * registrations and the load queue, and ObjectWorld, which keeps the scenes that exist. A load is
 * only queued here, so the new scene cannot be found by the lookups until the end-of-frame work
 * has run. The lookups answer with a Scene made from a handle, not with a pointer to the world's
 * record.
 */
#include "engine/Scenes/SceneManager.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/ObjectWorld.h"
#include "engine/Scenes/SceneSystem.h"

namespace TesselEngine {

void SceneManager::Register(std::string name, int buildIndex, Setup setup) {
    SceneSystem::Current().Register(std::move(name), buildIndex, std::move(setup));
}

bool SceneManager::IsRegistered(const std::string& name) { return SceneSystem::Current().IsRegistered(name); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { SceneSystem::Current().RequestLoad(name, mode, nullptr); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // Points into the registry's own entry, so it is used at once and not kept.
    const std::string* name = SceneSystem::Current().NameOfBuildIndex(buildIndex);
    if (name == nullptr) {
        Console::LogError("Cannot load scene: Invalid scene build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(*name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // The queue shares ownership of the operation, so the load goes on even if the caller drops
    // the returned pointer.
    if (!SceneSystem::Current().RequestLoad(name, mode, operation)) return nullptr;
    return operation;
}

Scene SceneManager::GetActiveScene() {
    (void)SceneSystem::Current();  // the scene queue exists before anyone asks about scenes
    return Scene(ObjectWorld::Current().ActiveSceneHandle());
}

bool SceneManager::SetActiveScene(Scene scene) {
    // A scene that is not loaded is refused and the active scene stays as it was.
    if (!scene.isLoaded()) return false;
    ObjectWorld::Current().SetActiveSceneHandle(scene.handle());
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto* scene : ObjectWorld::Current().LoadedScenes(false)) {
        // A scene loaded twice additively appears twice under one name; the one loaded earlier is
        // returned.
        if (scene->name == name) return Scene(scene->handle);
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto* scene : ObjectWorld::Current().LoadedScenes(false)) {
        if (scene->buildIndex == buildIndex) return Scene(scene->handle);
    }
    return {};
}

int SceneManager::sceneCount() { return static_cast<int>(ObjectWorld::Current().LoadedScenes(false).size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto loaded = ObjectWorld::Current().LoadedScenes(false);
    // With two scenes loaded, 0 and 1 are valid, while -1 and 2 throw.
    if (index < 0 || index >= static_cast<int>(loaded.size())) throw std::out_of_range("scene index out of range");
    return Scene(loaded[static_cast<size_t>(index)]->handle);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return SceneSystem::Current().SceneLoaded(); }

Event<Scene>& SceneManager::sceneUnloaded() { return SceneSystem::Current().SceneUnloaded(); }

} // namespace TesselEngine
