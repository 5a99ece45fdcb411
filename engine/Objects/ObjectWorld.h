// The objects of one engine: the scenes and their trees, the behaviours' life cycles and
// per-frame callbacks, deferred destruction and the routines. One per Engine (a service);
// the public faces are GameObject, Behaviour, Object and SceneManager. When the engine goes,
// its objects and routines go with it without callbacks.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Loop/PlayerLoop.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scenes/SceneData.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

class Engine;

class ObjectWorld final {
public:
    explicit ObjectWorld(Engine& engine);
    ~ObjectWorld();
    ObjectWorld(const ObjectWorld&) = delete;
    ObjectWorld& operator=(const ObjectWorld&) = delete;

    [[nodiscard]] static ObjectWorld& Current();

    // Scenes.
    SceneData& NewScene(std::string name, int buildIndex);
    [[nodiscard]] SceneData* FindScene(int handle) const;
    [[nodiscard]] std::vector<SceneData*> LoadedScenes(bool includePersistent) const;
    [[nodiscard]] int ActiveSceneHandle() const { return _activeScene; }
    void SetActiveSceneHandle(int handle) { _activeScene = handle; }
    [[nodiscard]] int PersistentSceneHandle() const { return _persistentScene; }
    // Destroys the scene's objects (with their callbacks) and marks it unloaded.
    void UnloadSceneObjects(SceneData& scene);
    // Drops the record of an unloaded scene, once its unload has been told: its handle then
    // names no scene, as a scene that was never loaded. A loaded scene's record stays.
    void ForgetScene(int handle);
    // The scene records kept: the loaded scenes (the persistent one included).
    [[nodiscard]] size_t SceneRecordCount() const { return _scenes.size(); }
    // While a scene is set up its new objects go there and nothing wakes; at the end the whole
    // scene wakes, root by root, depth first.
    void BeginSetup(SceneData& scene);
    void EndSetup(SceneData& scene);

    // Objects.
    GameObject* CreateObject(std::string name);
    [[nodiscard]] std::unique_ptr<GameObject> MakeDetached(std::string name) const;
    GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays);
    void Reparent(GameObject& object, GameObject* parent, bool worldPositionStays);
    void MoveSibling(GameObject& object, int index);
    void MoveToPersistentScene(GameObject& object);
    void Refresh(GameObject& object);
    void OnComponentAdded(Component& component);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void DestroyLater(Object& object, double delaySeconds);
    void DestroyNow(Object& object);
    void SendApplicationPause(bool paused);

    [[nodiscard]] RoutineScheduler& Routines() { return _routines; }
    // Runs at the end of each frame, after the deferred destroys (scene loads hang here).
    [[nodiscard]] Event<>& AfterDestroys() { return _afterDestroys; }

private:
    struct PendingDestroy {
        Ref<Object> object;
        double at = 0;
    };
    enum class Pass { Fixed, Update, Late };

    [[nodiscard]] bool IsLive(const GameObject& object) const;
    [[nodiscard]] int CreationScene();
    static void MarkScene(GameObject& object, int handle);
    void AttachRoot(std::unique_ptr<GameObject> object, SceneData& scene);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void Wake(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void RunPendingStarts();
    void RunPass(Pass pass);
    void RunDestroys();
    template <typename F>
    void Guarded(Behaviour& behaviour, const char* callback, F&& call);

    Engine& _engine;
    std::vector<std::unique_ptr<SceneData>> _scenes;
    int _nextSceneHandle = 0;
    int _activeScene = 0;
    int _persistentScene = 0;
    int _setupScene = 0;
    int _setupDepth = 0;
    std::vector<Ref<Behaviour>> _behaviours;  // enabled ones, in enable order
    std::vector<Ref<Behaviour>> _startQueue;
    std::vector<PendingDestroy> _destroyQueue;
    int _passDepth = 0;
    Event<> _afterDestroys;
    std::vector<std::pair<BuiltinSystem, EventToken>> _tokens;
    RoutineScheduler _routines;  // last: routine frames go before the objects they name
};

} // namespace TesselEngine
