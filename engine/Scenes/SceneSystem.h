// The scene registry and load queue of one engine (a service behind SceneManager and
// Application::Unload). It works at the end of each frame, after the deferred destroys.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/AsyncOperation.h"
#include "engine/Scenes/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

class Engine;
class ObjectWorld;
struct SceneData;

class SceneSystem final {
public:
    using Setup = std::function<void(Scene)>;

    explicit SceneSystem(Engine& engine);
    ~SceneSystem();
    // A copy would hold the same event token, and its destructor would end the original's
    // subscription.
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    [[nodiscard]] static SceneSystem& Current();

    void Register(std::string name, int buildIndex, Setup setup);
    [[nodiscard]] bool IsRegistered(const std::string& name) const;
    // Null for an unknown index. The pointer holds only until the next Register, which may move
    // the entries.
    [[nodiscard]] const std::string* NameOfBuildIndex(int buildIndex) const;

    // False for an unknown name, and then nothing is queued. A null operation marks the load as
    // synchronous.
    bool RequestLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation);
    // Only sets a flag, so several calls in one frame lead to one unload, done in EndOfFrame.
    void RequestUnloadAll() { _unloadRequested = true; }

    [[nodiscard]] Event<Scene, LoadSceneMode>& SceneLoaded() { return _sceneLoaded; }
    [[nodiscard]] Event<Scene>& SceneUnloaded() { return _sceneUnloaded; }

private:
    struct Entry {
        std::string name;
        int buildIndex = 0;
        Setup setup;
    };
    struct Request {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
    };

    void EndOfFrame();
    void Activate(const Request& request);
    void Unload(SceneData& scene);
    [[nodiscard]] const Entry* Find(const std::string& name) const;

    ObjectWorld& _world;
    // Names and build indexes are unique, and entries are never removed, so a name accepted by
    // RequestLoad is still found at activation.
    std::vector<Entry> _entries;
    // Worked from the front; new requests join at the back.
    std::deque<Request> _requests;
    bool _unloadRequested = false;
    Event<Scene, LoadSceneMode> _sceneLoaded;
    Event<Scene> _sceneUnloaded;
    EventToken _token;
};

} // namespace TesselEngine
