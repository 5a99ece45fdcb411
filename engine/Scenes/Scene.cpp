/*
 * Answers a scene handle's queries by looking the scene up in the object world on each call, so
 * the handle holds no pointer to go stale. When nothing is found the answers are neutral: an empty
 * name, build index -1, not loaded, no roots.
 */
#include "engine/Scenes/Scene.h"

#include "engine/Engine.h"
#include "engine/Objects/ObjectWorld.h"

namespace TesselEngine {

namespace {

const SceneData* Data(int handle) {
    // Handle 0 is a default-constructed Scene.
    if (handle == 0 || !Engine::Exists()) return nullptr;
    return ObjectWorld::Current().FindScene(handle);
}

} // namespace

bool Scene::IsValid() const { return Data(_handle) != nullptr; }

const std::string& Scene::name() const {
    // Static, because the name is returned by reference.
    static const std::string none;
    const SceneData* data = Data(_handle);
    return data != nullptr ? data->name : none;
}

int Scene::buildIndex() const {
    const SceneData* data = Data(_handle);
    return data != nullptr ? data->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const SceneData* data = Data(_handle);
    return data != nullptr && data->isLoaded;
}

int Scene::rootCount() const {
    const SceneData* data = Data(_handle);
    return data != nullptr ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    const SceneData* data = Data(_handle);
    if (data == nullptr) return roots;
    // The pointers are borrowed; the scene data keeps ownership.
    for (const auto& root : data->roots) roots.push_back(root.get());
    return roots;
}

} // namespace TesselEngine
