// A one-shot (or looping) effect on its object: it plays for its duration of game time and
// then stops, and its stop action may hide or destroy the object or call back. Headless: no
// particles are simulated, only the life of the effect, which is what callers wait on.
//
//   auto* fx = object->AddComponent<ParticleSystem>();
//   fx->SetDuration(0.7f);
//   fx->SetStopAction(ParticleSystemStopAction::Destroy);
//   fx->Play();
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"

#include <cstdint>

namespace TesselEngine {

// Callback: the behaviours of the object receive the message "OnParticleSystemStopped" and
// Stopped is raised.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class ParticleSystem final : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other)
        : Behaviour(other), _duration(other._duration), _loop(other._loop), _playOnAwake(other._playOnAwake), _stopAction(other._stopAction) {}

    [[nodiscard]] float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    [[nodiscard]] ParticleSystemStopAction stopAction() const { return _stopAction; }
    void SetStopAction(ParticleSystemStopAction action) { _stopAction = action; }

    // From the start (also when already playing).
    void Play();
    // Stops now; the stop action runs as at the natural end.
    void Stop();
    [[nodiscard]] bool isPlaying() const { return _playing; }
    [[nodiscard]] bool isStopped() const { return !_playing; }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return _time; }

    Event<> Stopped;

protected:
    void Awake() override;
    void Update() override;

private:
    void End();

    float _duration = 5;
    bool _loop = false;
    bool _playOnAwake = true;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;
    bool _playing = false;
    int64_t _playFrame = -1;  // the frame of Play does not count towards the duration
    float _time = 0;
};

} // namespace TesselEngine
