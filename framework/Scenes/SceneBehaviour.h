// The component on each scene's "__Controller" object (exactly one, not in the loading scene):
// it starts the scene's loading stage when it wakes, reports a press of the Android back key
// and the application's pause to the scene's controller, and, while the show-frame-rate switch
// is on, gets the debug views when it starts.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"

namespace QuenFramework::Scenes {

class SceneBehaviour final : public TesselEngine::Behaviour {
public:
    SceneBehaviour() = default;
    // A copy starts without handlers: they belong to whoever subscribed to the original.
    SceneBehaviour(const SceneBehaviour& other) : Behaviour(other) {}

    // True when the application goes to the background.
    [[nodiscard]] TesselEngine::Event<bool>& ApplicationPauseChanged() { return _applicationPauseChanged; }
    [[nodiscard]] TesselEngine::Event<>& BackButtonPressed() { return _backButtonPressed; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    TesselEngine::Event<bool> _applicationPauseChanged;
    TesselEngine::Event<> _backButtonPressed;
};

} // namespace QuenFramework::Scenes
