/*
 * Keeps the registered scenes and a queue of load requests, and works that queue once per frame
 * when the object world raises AfterDestroys. RequestLoad only queues; EndOfFrame decides which
 * requests are due, Activate builds the new scene, and Unload takes old ones away. A request to
 * unload everything goes ahead of the loads and empties the queue. Setup functions and event
 * handlers may call back in here, so scenes are remembered by handle and looked up again before
 * use.
 */
#include "engine/Scenes/SceneSystem.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/ObjectWorld.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace TesselEngine {

namespace {
// From 0 an asynchronous load shows 0.3, 0.6 and 0.9 on three frames and can activate on the
// fourth at the earliest.
constexpr float ProgressPerFrame = 0.3f;
constexpr float LoadedProgress = 0.9f;
} // namespace

SceneSystem::SceneSystem(Engine& engine) : _world(engine.Service<ObjectWorld>()) {
    _token = _world.AfterDestroys().Subscribe([this] { EndOfFrame(); });
}

// The subscribed callback captures this, so it has to be removed before the object goes; the
// ObjectWorld must therefore outlive this service.
SceneSystem::~SceneSystem() { _world.AfterDestroys().Unsubscribe(_token); }

SceneSystem& SceneSystem::Current() { return Engine::Current().Service<SceneSystem>(); }

void SceneSystem::Register(std::string name, int buildIndex, Setup setup) {
    if (name.empty()) throw std::invalid_argument("a scene needs a name");
    if (Find(name) != nullptr) throw std::invalid_argument("scene registered twice: " + name);
    // The checks come before the push, so a refused registration leaves the registry unchanged.
    if (NameOfBuildIndex(buildIndex) != nullptr) throw std::invalid_argument("build index registered twice: " + std::to_string(buildIndex));
    _entries.push_back({std::move(name), buildIndex, std::move(setup)});
}

bool SceneSystem::IsRegistered(const std::string& name) const { return Find(name) != nullptr; }

const std::string* SceneSystem::NameOfBuildIndex(int buildIndex) const {
    for (const auto& entry : _entries) {
        if (entry.buildIndex == buildIndex) return &entry.name;
    }
    return nullptr;
}

const SceneSystem::Entry* SceneSystem::Find(const std::string& name) const {
    for (const auto& entry : _entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool SceneSystem::RequestLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation) {
    if (Find(name) == nullptr) {
        Console::LogError("Scene '" + name +
                          "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has not been loaded.");
        return false;
    }
    _requests.push_back({name, mode, std::move(operation)});
    return true;
}

void SceneSystem::EndOfFrame() {
    if (_unloadRequested) {
        // Reset before the unloads run, so that a request made by one of their handlers stands for
        // the next frame.
        _unloadRequested = false;
        // Pending loads are dropped. Loads that handlers ask for during the unloads enter the
        // emptied queue and wait for the next frame, because of the return below.
        _requests.clear();
        // By handle: each unload drops its scene's record, and its handlers may unload others.
        std::vector<int> handles;
        for (const auto* scene : _world.LoadedScenes(true)) handles.push_back(scene->handle);
        for (const int handle : handles) {
            if (auto* scene = _world.FindScene(handle); scene != nullptr && scene->isLoaded) Unload(*scene);
        }
        return;
    }
    // Requests run strictly in order. With synchronous A, asynchronous B and synchronous C queued,
    // A activates now and B advances one step; C waits until the frame after B activates. A
    // synchronous load asked for by a setup function or handler during this loop can still run in
    // the same frame.
    while (!_requests.empty()) {
        // A copy, because pop_front destroys the queued element while Activate still needs the
        // request.
        Request request = _requests.front();
        if (!request.operation) {
            _requests.pop_front();
            Activate(request);
            continue;
        }
        auto& operation = *request.operation;
        if (operation.progress() < LoadedProgress) {
            operation.SetProgress(std::min(LoadedProgress, operation.progress() + ProgressPerFrame));
            return;
        }
        // The request stays at the head, holding up those behind it, until activation is allowed.
        if (!operation.allowSceneActivation()) return;
        _requests.pop_front();
        Activate(request);
        return;
    }
}

void SceneSystem::Activate(const Request& request) {
    const Entry* entry = Find(request.name);
    if (entry == nullptr) return;
    const bool single = request.mode == LoadSceneMode::Single;
    // Noted before the new scene is made, so that the new one is not unloaded along with them.
    std::vector<int> oldScenes;
    if (single) {
        for (auto* scene : _world.LoadedScenes(false)) oldScenes.push_back(scene->handle);
    }
    auto unloadOld = [&] {
        for (int handle : oldScenes) {
            // An earlier unload's handlers may have removed this scene already, so the handle is
            // looked up again.
            if (auto* scene = _world.FindScene(handle); scene != nullptr && scene->isLoaded) Unload(*scene);
        }
    };
    // At once: the old scenes go before the new one comes; asynchronously: after it.
    if (!request.operation) unloadOld();

    SceneData& scene = _world.NewScene(entry->name, entry->buildIndex);
    const int handle = scene.handle;
    _world.BeginSetup(scene);
    try {
        // An exception from setup is logged and the load continues with whatever objects were
        // made; an empty setup gives an empty scene.
        if (entry->setup) entry->setup(Scene(handle));
    } catch (const std::exception& e) {
        Console::LogError("Setting up scene '" + entry->name + "' threw: " + e.what());
    }
    // An additive load leaves the active scene alone.
    if (single) _world.SetActiveSceneHandle(handle);
    _world.EndSetup(*_world.FindScene(handle));
    if (request.operation) request.operation->Complete();
    try {
        _sceneLoaded.Raise(Scene(handle), request.mode);
    } catch (const std::exception& e) {
        Console::LogError(std::string("A scene-loaded handler threw: ") + e.what());
    }
    if (request.operation) unloadOld();
}

void SceneSystem::Unload(SceneData& scene) {
    const int handle = scene.handle;
    _world.UnloadSceneObjects(scene);
    // The handlers still read the scene's name and index; its record goes after them.
    try {
        _sceneUnloaded.Raise(Scene(handle));
    } catch (const std::exception& e) {
        Console::LogError(std::string("A scene-unloaded handler threw: ") + e.what());
    }
    _world.ForgetScene(handle);
}

} // namespace TesselEngine
