/*
 * Owns the scenes with their object trees and drives the life cycles of the behaviours in them.
 * Creating, cloning and reparenting first settle ownership and scene handles, then call Refresh,
 * which asks IsLive and walks the subtree to wake, enable or disable. The engine's built-in
 * systems call RunPass for the fixed, update and late steps and RunDestroys for queued destroys.
 * Callbacks may create, move or destroy objects, so the tree walks use snapshots of handles and
 * test them again as they go.
 */
#include "engine/Objects/ObjectWorld.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Templates/ComponentRegistry.h"

#include <algorithm>

namespace TesselEngine {

namespace {

// The list is separate from the object's own, so callbacks may add or remove components while a
// caller loops over it. Removed ones read as null; added ones are not visited.
template <typename T>
std::vector<Ref<T>> SnapshotComponents(const GameObject& object) {
    std::vector<Ref<T>> found;
    for (const auto& c : object.components()) {
        if (auto* match = dynamic_cast<T*>(c.get())) found.emplace_back(match);
    }
    return found;
}

std::vector<Ref<GameObject>> SnapshotChildren(const GameObject& object) {
    std::vector<Ref<GameObject>> found;
    for (const auto& child : object.children()) found.emplace_back(child.get());
    return found;
}

// Parents come before their children, so destroy callbacks run from the top of the tree down.
void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&object);
    for (const auto& child : object.children()) CollectSubtree(*child, out);
}

} // namespace

ObjectWorld::ObjectWorld(Engine& engine) : _engine(engine), _routines(engine) {
    // The handlers capture this, so each token is kept with its system for the destructor to
    // unsubscribe.
    auto hook = [&](BuiltinSystem system, auto call) { _tokens.emplace_back(system, engine.Builtin(system).Subscribe(call)); };
    hook(BuiltinSystem::FixedUpdate, [this] { RunPass(Pass::Fixed); });
    hook(BuiltinSystem::Update, [this] { RunPass(Pass::Update); });
    hook(BuiltinSystem::LateUpdate, [this] { RunPass(Pass::Late); });
    // Handlers of _afterDestroys may queue destroys themselves; the second run carries out those
    // already due instead of leaving them for the next frame.
    hook(BuiltinSystem::DestroyDeferred, [this] {
        RunDestroys();
        _afterDestroys.Raise();
        RunDestroys();
    });
}

ObjectWorld::~ObjectWorld() {
    for (const auto& [system, token] : _tokens) _engine.Builtin(system).Unsubscribe(token);
}

ObjectWorld& ObjectWorld::Current() { return Engine::Current().Service<ObjectWorld>(); }

template <typename F>
void ObjectWorld::Guarded(Behaviour& behaviour, const char* callback, F&& call) {
    // An exception ends only the callback it came from. The caller goes on, so one failing
    // behaviour neither stops a pass nor leaves a tree half activated.
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogError(behaviour.TypeName() + "." + callback + " threw: " + e.what());
    } catch (...) {
        Console::LogError(behaviour.TypeName() + "." + callback + " threw");
    }
}

// ---- scenes

SceneData& ObjectWorld::NewScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = ++_nextSceneHandle;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->isLoaded = true;
    // Scenes are held by pointer, so a SceneData reference stays valid when the vector grows.
    _scenes.push_back(std::move(scene));
    return *_scenes.back();
}

SceneData* ObjectWorld::FindScene(int handle) const {
    for (const auto& scene : _scenes) {
        if (scene->handle == handle) return scene.get();
    }
    return nullptr;
}

std::vector<SceneData*> ObjectWorld::LoadedScenes(bool includePersistent) const {
    std::vector<SceneData*> loaded;
    for (const auto& scene : _scenes) {
        if (!scene->isLoaded) continue;
        if (!includePersistent && scene->handle == _persistentScene) continue;
        loaded.push_back(scene.get());
    }
    return loaded;
}

void ObjectWorld::UnloadSceneObjects(SceneData& scene) {
    std::vector<Ref<GameObject>> roots;
    // DestroyObject takes each root out of scene.roots through Detach, so the loop needs a list of
    // its own.
    for (const auto& root : scene.roots) roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (root) DestroyObject(*root);
    }
    scene.roots.clear();
    // Set before a successor is chosen, or LoadedScenes would still offer this scene.
    scene.isLoaded = false;
    if (_activeScene == scene.handle) {
        _activeScene = 0;
        // The last loaded scene wins: with scenes 2, 4 and 5 loaded and 4 active, unloading 4
        // makes 5 active. With none left the handle stays 0, and CreationScene makes a scene when
        // one is needed.
        for (auto* other : LoadedScenes(false)) _activeScene = other->handle;
    }
    if (_persistentScene == scene.handle) _persistentScene = 0;
}

void ObjectWorld::ForgetScene(int handle) {
    // A scene that is still loaded is kept, so UnloadSceneObjects has to come first.
    std::erase_if(_scenes, [handle](const std::unique_ptr<SceneData>& scene) { return scene->handle == handle && !scene->isLoaded; });
}

void ObjectWorld::BeginSetup(SceneData& scene) {
    // During setup, Refresh and OnComponentAdded return early for objects of this scene, so no
    // callback sees a half-built tree. EndSetup makes up for it by refreshing the roots.
    ++_setupDepth;
    _setupScene = scene.handle;
}

void ObjectWorld::EndSetup(SceneData& scene) {
    if (--_setupDepth > 0) return;
    // Cleared before callbacks run, or the objects they create would go on landing in this scene.
    _setupScene = 0;
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : scene.roots) roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (root) Refresh(*root);
    }
}

// Prefers the scene in setup, then the active one if loaded, then a new one that becomes active.
// Callers dereference FindScene of the result unchecked, so this must not answer 0.
int ObjectWorld::CreationScene() {
    if (_setupScene != 0) return _setupScene;
    if (FindScene(_activeScene) == nullptr || !FindScene(_activeScene)->isLoaded) {
        _activeScene = NewScene("Untitled", -1).handle;
    }
    return _activeScene;
}

// ---- objects

bool ObjectWorld::IsLive(const GameObject& object) const {
    return object._sceneHandle != 0 && object.activeInHierarchy();
}

std::unique_ptr<GameObject> ObjectWorld::MakeDetached(std::string name) const {
    return std::make_unique<GameObject>(GameObject::Passkey{}, std::move(name));
}

GameObject* ObjectWorld::CreateObject(std::string name) {
    auto object = MakeDetached(std::move(name));
    GameObject* made = object.get();
    AttachRoot(std::move(object), *FindScene(CreationScene()));
    return made;
}

// Each object stores the handle itself, so a move has to rewrite the whole subtree.
void ObjectWorld::MarkScene(GameObject& object, int handle) {
    object._sceneHandle = handle;
    for (auto& child : object._children) MarkScene(*child, handle);
}

void ObjectWorld::AttachRoot(std::unique_ptr<GameObject> object, SceneData& scene) {
    GameObject& attached = *object;
    attached._parent = nullptr;
    scene.roots.push_back(std::move(object));
    // Comes before Refresh, since IsLive is false while the handle is 0 and nothing would wake.
    MarkScene(attached, scene.handle);
    Refresh(attached);
}

// Hands ownership to the caller and clears _parent, but leaves _sceneHandle, which Reparent reads
// afterwards to find the old scene. A template root is in neither kind of list, so the result is
// null.
std::unique_ptr<GameObject> ObjectWorld::Detach(GameObject& object) {
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
        if (it == list.end()) return nullptr;
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (object._parent != nullptr) {
        auto owned = take(object._parent->_children);
        object._parent = nullptr;
        return owned;
    }
    if (auto* scene = FindScene(object._sceneHandle)) return take(scene->roots);
    return nullptr;
}

// The copy keeps scene handle 0 while it is cloned, remapped and named, so nothing wakes early.
// The Refresh at the end, here or in AttachRoot, starts the life cycles.
GameObject* ObjectWorld::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    auto& registry = ComponentRegistry::Current();
    ObjectMap map;
    auto clone = [&](auto& self, const GameObject& from) -> std::unique_ptr<GameObject> {
        auto copy = MakeDetached(from._name);
        copy->_activeSelf = from._activeSelf;
        copy->_layer = from._layer;
        copy->_tag = from._tag;
        // Drops the Transform made by the constructor. Components are cloned in their original
        // order, so the cloned transform takes slot 0.
        copy->_components.clear();
        for (const auto& component : from._components) {
            auto cloned = registry.Clone(*component);
            cloned->_gameObject = copy.get();
            map.Add(component.get(), cloned.get());
            copy->_components.push_back(std::move(cloned));
        }
        map.Add(&from, copy.get());
        for (const auto& child : from._children) {
            auto childCopy = self(self, *child);
            childCopy->_parent = copy.get();
            copy->_children.push_back(std::move(childCopy));
        }
        return copy;
    };
    auto copy = clone(clone, original);
    copy->_name = original._name + "(Clone)";
    auto remap = [&](auto& self, GameObject& o) -> void {
        for (auto& component : o._components) component->RemapReferences(map);
        for (auto& child : o._children) self(self, *child);
    };
    // Waits for the whole tree, as a component may refer to an object in a later sibling that
    // would not be in the map yet.
    remap(remap, *copy);

    GameObject* made = copy.get();
    const Vector3 worldPosition = original.transform()->position();
    const Quaternion worldRotation = original.transform()->rotation();
    if (parent == nullptr || parent->gameObject() == nullptr) {
        // The world pose becomes the local one, so a copy of a nested object appears where the
        // original stands. The local scale stays as cloned.
        made->transform()->SetLocalPosition(worldPosition);
        made->transform()->SetLocalRotation(worldRotation);
        AttachRoot(std::move(copy), *FindScene(CreationScene()));
        return made;
    }
    GameObject& parentObject = *parent->gameObject();
    made->_parent = &parentObject;
    MarkScene(*made, parentObject._sceneHandle);
    parentObject._children.push_back(std::move(copy));
    // Otherwise the cloned local pose stays: an original at local x 1, copied under an unrotated,
    // unscaled parent at x 5, appears at x 6.
    if (worldPositionStays) made->transform()->SetPositionAndRotation(worldPosition, worldRotation);
    Refresh(*made);
    return made;
}

void ObjectWorld::Reparent(GameObject& object, GameObject* parent, bool worldPositionStays) {
    // A scene root asked to become a root is left alone too. A template root goes on and is
    // refused when Detach returns null.
    if (parent == object._parent && (parent != nullptr || object._sceneHandle != 0)) return;
    // Meeting the object on the way up from the new parent means the move would close a loop.
    for (const GameObject* at = parent; at != nullptr; at = at->_parent) {
        if (at == &object) {
            Console::LogError("Cannot make '" + object._name + "' a child of its own descendant '" + parent->_name + "'.");
            return;
        }
    }
    Transform& transform = *object.transform();
    // Read before Detach, while the old parents still count towards the world values.
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    auto owned = Detach(object);
    if (!owned) {
        Console::LogError("Cannot move '" + object._name + "': it is the root of a template.");
        return;
    }
    if (parent == nullptr) {
        SceneData* scene = FindScene(object._sceneHandle);
        // A former template child has handle 0 and thus no scene to return to, so it goes where
        // new objects go.
        if (scene == nullptr || !scene->isLoaded) scene = FindScene(CreationScene());
        scene->roots.push_back(std::move(owned));
        MarkScene(object, scene->handle);
    } else {
        object._parent = parent;
        parent->_children.push_back(std::move(owned));
        MarkScene(object, parent->_sceneHandle);
    }
    if (worldPositionStays) {
        transform.SetPositionAndRotation(position, rotation);
        const Vector3 parentScale = parent != nullptr ? parent->transform()->lossyScale() : Vector3::one();
        transform.SetLocalScale(Vector3::InverseScale(scale, parentScale));
    }
    // Between two active parents this runs no callbacks for behaviours already enabled; under an
    // inactive parent it disables them.
    Refresh(object);
}

void ObjectWorld::MoveSibling(GameObject& object, int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (object._parent != nullptr) {
        list = &object._parent->_children;
    } else if (auto* scene = FindScene(object._sceneHandle)) {
        list = &scene->roots;
    }
    if (list == nullptr) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list->end()) return;
    auto owned = std::move(*it);
    list->erase(it);
    // The index counts after removal: moving A to 2 in A B C D gives B C A D. Negative values mean
    // the front, and values too large mean the end.
    const auto at = std::clamp<int>(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + at, std::move(owned));
}

void ObjectWorld::MoveToPersistentScene(GameObject& object) {
    if (object._parent != nullptr) {
        Console::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (object._sceneHandle == 0) return;
    if (FindScene(_persistentScene) == nullptr) _persistentScene = NewScene("DontDestroyOnLoad", -1).handle;
    if (object._sceneHandle == _persistentScene) return;
    auto owned = Detach(object);
    if (!owned) return;
    SceneData& persistent = *FindScene(_persistentScene);
    persistent.roots.push_back(std::move(owned));
    MarkScene(object, persistent.handle);
}

// May be called repeatedly: _awoken and _enableCalled keep a callback from running twice for the
// same change.
void ObjectWorld::Refresh(GameObject& object) {
    if (_setupDepth > 0 && object._sceneHandle == _setupScene) return;
    if (IsLive(object)) {
        ActivateTree(object);
        return;
    }
    DeactivateTree(object);
}

void ObjectWorld::OnComponentAdded(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    GameObject* object = component.gameObject();
    if (behaviour == nullptr || object == nullptr) return;
    if (_setupDepth > 0 && object->_sceneHandle == _setupScene) return;
    if (!IsLive(*object)) return;
    Ref<Behaviour> ref(behaviour);
    Wake(*behaviour);
    // Awake may have destroyed or disabled the component or deactivated its object, so all of this
    // is tested again.
    if (ref && ref->_enabled && IsLive(*object)) Enable(*ref);
}

void ObjectWorld::SetBehaviourEnabled(Behaviour& behaviour, bool enabled) {
    behaviour._enabled = enabled;
    GameObject* object = behaviour.gameObject();
    if (object == nullptr || !IsLive(*object)) return;
    if (_setupDepth > 0 && object->_sceneHandle == _setupScene) return;
    if (enabled && !behaviour._enableCalled) {
        Ref<Behaviour> ref(&behaviour);
        Wake(behaviour);
        // Awake may switch the behaviour off and on again, which already runs OnEnable; the last
        // test prevents a second one.
        if (ref && ref->_enabled && !ref->_enableCalled) Enable(*ref);
        return;
    }
    if (!enabled && behaviour._enableCalled) Disable(behaviour);
}

void ObjectWorld::ActivateTree(GameObject& object) {
    Ref<GameObject> self(&object);
    for (auto& behaviour : SnapshotComponents<Behaviour>(object)) {
        // A callback may deactivate or destroy the object, which ends the walk. self is tested
        // first because object may no longer exist.
        if (!self || !IsLive(object)) return;
        if (!behaviour) continue;
        Wake(*behaviour);
        if (behaviour && behaviour->_enabled && !behaviour->_enableCalled && self && IsLive(object)) Enable(*behaviour);
    }
    for (auto& child : SnapshotChildren(object)) {
        if (!self || !IsLive(object)) return;
        // A child that a callback moved elsewhere was refreshed by Reparent and is not this walk's
        // concern.
        if (child && child->_parent == &object && child->_activeSelf) ActivateTree(*child);
    }
}

void ObjectWorld::DeactivateTree(GameObject& object) {
    for (auto& behaviour : SnapshotComponents<Behaviour>(object)) {
        if (!behaviour) continue;
        if (behaviour->_enableCalled) Disable(*behaviour);
        // Applies to disabled behaviours as well, since their routines may still be running.
        if (behaviour) _routines.StopAll(*behaviour);
    }
    for (auto& child : SnapshotChildren(object)) {
        if (child && child->_parent == &object) DeactivateTree(*child);
    }
}

void ObjectWorld::Wake(Behaviour& behaviour) {
    if (behaviour._awoken) return;
    // Set before the call, so an Awake that leads back here is not run again, nor is one that
    // threw.
    behaviour._awoken = true;
    Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
}

void ObjectWorld::Enable(Behaviour& behaviour) {
    // Set before OnEnable, so a behaviour that disables itself inside it still gets its OnDisable.
    behaviour._enableCalled = true;
    // Disable leaves the entry in _behaviours until RunPass sweeps it. This flag keeps switching
    // off and on from adding a second entry, which would bring two updates per pass.
    if (!behaviour._inUpdateList) {
        behaviour._inUpdateList = true;
        _behaviours.emplace_back(&behaviour);
    }
    Ref<Behaviour> ref(&behaviour);
    Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    if (!ref || ref->_started || ref->_startQueued || !ref->_enableCalled) return;
    ref->_startQueued = true;
    _startQueue.push_back(ref);
}

void ObjectWorld::Disable(Behaviour& behaviour) {
    behaviour._enableCalled = false;
    Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void ObjectWorld::RunPendingStarts() {
    while (!_startQueue.empty()) {
        // Start may enable other behaviours, which append to _startQueue. Moving the queue out
        // keeps this loop's list stable, and the outer loop starts the newcomers in the same call.
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& behaviour : queue) {
            if (!behaviour) continue;
            behaviour->_startQueued = false;
            // One disabled in the meantime loses its place and is queued again by the next Enable.
            if (!behaviour->_enableCalled || behaviour->_started) continue;
            behaviour->_started = true;
            Guarded(*behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
}

void ObjectWorld::RunPass(Pass pass) {
    ++_passDepth;
    // A behaviour first enabled during Update is still unstarted in a late pass that follows, so
    // it is skipped there until a fixed or update pass has started it.
    if (pass != Pass::Late) RunPendingStarts();
    // OnEnable may append during the pass and move the vector's storage, hence the index.
    // Newcomers beyond this count wait for the next pass.
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        Behaviour* behaviour = _behaviours[i].Get();
        if (behaviour == nullptr || !behaviour->_enableCalled || !behaviour->_started) continue;
        switch (pass) {
        case Pass::Fixed: Guarded(*behaviour, "FixedUpdate", [&] { behaviour->FixedUpdate(); }); break;
        case Pass::Update: Guarded(*behaviour, "Update", [&] { behaviour->Update(); }); break;
        case Pass::Late: Guarded(*behaviour, "LateUpdate", [&] { behaviour->LateUpdate(); }); break;
        }
    }
    // In a nested pass, erasing would shift the entries that the outer loop is still indexing.
    if (--_passDepth > 0) return;
    std::erase_if(_behaviours, [](const Ref<Behaviour>& ref) {
        Behaviour* behaviour = ref.Get();
        if (behaviour == nullptr) return true;
        if (behaviour->_enableCalled) return false;
        // Cleared together with the entry, so the next Enable adds the behaviour again.
        behaviour->_inUpdateList = false;
        return true;
    });
}

// ---- destruction

void ObjectWorld::DestroyLater(Object& object, double delaySeconds) {
    object._destroyPending = true;
    // A request at 10 s with a delay of 2 falls due at 12; a negative delay counts as 0. A second
    // request adds another entry, which is dropped once the object is gone.
    _destroyQueue.push_back({Ref<Object>(&object), _engine.TimeSeconds() + std::max(0.0, delaySeconds)});
}

void ObjectWorld::RunDestroys() {
    // The small margin admits a due time that rounding put just above the clock.
    const double now = _engine.TimeSeconds() + 1e-9;
    // Destroys may queue more (OnDestroy destroying others); those due now go in this frame.
    while (std::any_of(_destroyQueue.begin(), _destroyQueue.end(), [&](const auto& p) { return !p.object || p.at <= now; })) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& pending : _destroyQueue) {
            // The loop condition counts entries of dead objects too, so keeping them would make it
            // endless.
            if (!pending.object) continue;
            (pending.at <= now ? due : later).push_back(std::move(pending));
        }
        // Put back before anything is destroyed, as OnDestroy may append to this queue through
        // DestroyLater.
        _destroyQueue = std::move(later);
        for (auto& pending : due) {
            if (pending.object) DestroyNow(*pending.object);
        }
    }
}

void ObjectWorld::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyObject(*go);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) DestroyComponent(*component);
}

void ObjectWorld::DestroyObject(GameObject& object) {
    if (object._destroying) return;
    // A template root belongs to its caller and is refused. A template child passes, but skips the
    // callbacks below.
    if (object._parent == nullptr && object._sceneHandle == 0) {
        Console::LogError("Destroying assets is not permitted to avoid data loss.");
        return;
    }
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(object, subtree);
    // Marks the whole tree up front, so a callback that destroys part of it immediately returns at
    // the first check instead of freeing it during these loops.
    for (auto& o : subtree) o->_destroying = true;
    if (object._sceneHandle != 0) {
        // Two rounds, so the enabled behaviours of the tree have had OnDisable before the first
        // OnDestroy runs.
        for (auto& o : subtree) {
            if (!o) continue;
            for (auto& behaviour : SnapshotComponents<Behaviour>(*o)) {
                if (behaviour && behaviour->_enableCalled) Disable(*behaviour);
            }
        }
        for (auto& o : subtree) {
            if (!o) continue;
            for (auto& behaviour : SnapshotComponents<Behaviour>(*o)) {
                if (!behaviour) continue;
                _routines.StopAll(*behaviour);
                // OnDestroy pairs with Awake: a behaviour that never woke gets neither.
                if (behaviour->_awoken) Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
            }
        }
    }
    Ref<GameObject> self(&object);
    if (!self) return;
    auto owned = Detach(object);
    owned.reset();
}

void ObjectWorld::DestroyComponent(Component& component) {
    GameObject* object = component.gameObject();
    if (object == nullptr || component._destroying) return;
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Console::LogError("Can't destroy Transform component of '" + object->_name +
                          "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    // Keeps a callback below that destroys this same component from entering a second time.
    component._destroying = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Ref<Behaviour> ref(behaviour);
        if (behaviour->_enableCalled) Disable(*behaviour);
        if (ref) _routines.StopAll(*ref);
        if (ref && ref->_awoken && object->_sceneHandle != 0) Guarded(*ref, "OnDestroy", [&] { ref->OnDestroy(); });
        if (!ref) return;
    }
    auto& list = object->_components;
    // Looked up only now, since the callbacks above may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void ObjectWorld::SendApplicationPause(bool paused) {
    // Copied first, because a callback may enable behaviours and so append to _behaviours during
    // the loop. Each target is tested again, as an earlier one may have disabled or destroyed it.
    std::vector<Ref<Behaviour>> targets;
    for (auto& behaviour : _behaviours) {
        if (behaviour && behaviour->_enableCalled) targets.push_back(behaviour);
    }
    for (auto& behaviour : targets) {
        if (behaviour && behaviour->_enableCalled) Guarded(*behaviour, "OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
    }
}

} // namespace TesselEngine
