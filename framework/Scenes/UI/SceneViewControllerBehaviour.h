// The component on a view controller's screen object: it passes the application's pause and
// return on to the controller.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"

namespace QuenFramework::Scenes::UI {

class SceneViewControllerBehaviour final : public TesselEngine::Behaviour {
public:
    SceneViewControllerBehaviour() = default;
    SceneViewControllerBehaviour(const SceneViewControllerBehaviour& other) : Behaviour(other) {}

    // True when the application goes to the background.
    [[nodiscard]] TesselEngine::Event<bool>& ApplicationPauseChanged() { return _applicationPauseChanged; }

protected:
    void OnApplicationPause(bool paused) override { _applicationPauseChanged.Raise(paused); }

private:
    TesselEngine::Event<bool> _applicationPauseChanged;
};

} // namespace QuenFramework::Scenes::UI
