/*
 * Enters the scene module's component types in the engine's registry under the names that scene
 * data uses. Each name is looked up first, so a second call leaves existing entries as they are.
 */
#include "framework/Scenes/SceneComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "framework/AppContext.h"
#include "framework/Scenes/EventsPassBehaviour.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Scenes/TargetSceneLoader.h"

namespace QuenFramework::Scenes {

namespace {

// The check goes by name alone: a name already taken, by whatever type, keeps its entry and T is
// skipped.
template <typename T>
void Add(TesselEngine::ComponentRegistry& registry, const char* name) {
    if (!registry.IsRegistered(name)) registry.Register<T>(name);
}

} // namespace

void SceneComponents::Register(TesselEngine::ComponentRegistry& registry) {
    Add<App::AppContext>(registry, "AppContext");
    Add<SceneBehaviour>(registry, "SceneBehaviour");
    Add<TargetSceneLoader>(registry, "TargetSceneLoader");
    Add<LifeCycleBehaviour>(registry, "LifeCycleBehaviour");
    Add<EventsPassBehaviour>(registry, "EventsPassBehaviour");
}

} // namespace QuenFramework::Scenes
