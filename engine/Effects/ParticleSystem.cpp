/*
 * Keeps an effect's clock: Play restarts it, Update adds frame time, and both Stop and the natural
 * end go through End, which runs the stop action.
 */
#include "engine/Effects/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

#include <cmath>

namespace TesselEngine {

void ParticleSystem::Awake() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _playFrame = Engine::Current().FrameCount();
}

void ParticleSystem::Stop() {
    if (!_playing) return;
    End();
}

void ParticleSystem::Update() {
    if (!_playing) return;
    if (_playFrame == Engine::Current().FrameCount()) return;
    _time += static_cast<float>(Time::deltaTime());
    if (_time < _duration) return;
    if (_loop) {
        // The overshoot carries into the next cycle: 0.75 s of a 0.7 s loop goes on at 0.05. A
        // zero duration must skip fmod, which would give NaN.
        _time = _duration > 0 ? std::fmod(_time, _duration) : 0;
        return;
    }
    _time = _duration;
    End();
}

void ParticleSystem::End() {
    // Cleared before the action, so a handler that calls Play again is not undone.
    _playing = false;
    switch (_stopAction) {
        case ParticleSystemStopAction::None: return;
        case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); return;
        case ParticleSystemStopAction::Destroy: Destroy(gameObject()); return;
        case ParticleSystemStopAction::Callback: {
            // The message may destroy this component; Stopped is raised only if it survived.
            Ref<ParticleSystem> self(this);
            gameObject()->SendMessage("OnParticleSystemStopped", {});
            if (self) Stopped.Raise();
            return;
        }
    }
}

} // namespace TesselEngine
