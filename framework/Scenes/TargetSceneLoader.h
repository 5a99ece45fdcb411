// Added by the loading screen once the target is ready: in its first late update it makes the
// pending controller current and starts the asynchronous load of the controller's scene, whose
// progress the loading screen shows.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Scenes/AsyncOperation.h"

#include <memory>

namespace QuenFramework::Scenes {

class TargetSceneLoader final : public TesselEngine::Behaviour {
public:
    TargetSceneLoader() = default;
    // A copy has started nothing.
    TargetSceneLoader(const TargetSceneLoader& other) : Behaviour(other) {}

    // The operation's progress (0.9 once loaded and waiting to activate); 0 while none.
    [[nodiscard]] float LoadingProgress() const { return _asyncLoadSceneOperation ? _asyncLoadSceneOperation->progress() : 0.0f; }
    [[nodiscard]] bool IsDone() const { return _asyncLoadSceneOperation && _asyncLoadSceneOperation->isDone(); }

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<TesselEngine::AsyncOperation> _asyncLoadSceneOperation;
    bool _started = false;  // a load the engine refused is not asked for again every frame
};

} // namespace QuenFramework::Scenes
