// An audio source: plays its clip from the start; while it plays, its time advances with game
// time each frame (in Update) until the clip's end, where a source that does not loop stops and
// one that loops starts over. Disabling the source (or its object) stops it, and a disabled
// source refuses to play, as the game engine does. Volume is clamped to 0 ... 1. The headless
// engine makes no sound: what a source does is what it reports.
//
//   auto* music = GameObject::Find("AudioSources/StageSound")->GetComponent<AudioSource>();
//   music->SetClip(bundle->LoadAsset<AudioClip>(path));
//   music->Play();
//   music->isPlaying(); music->time();   // true, seconds into the clip
//   {"type": "AudioSource", "volume": 0.8, "loop": true}
#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Objects/Behaviour.h"

#include <cstdint>
#include <memory>

namespace TesselEngine {

class ComponentRegistry;

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    // A copy has the clip and settings, not the playback.
    AudioSource(const AudioSource& other) : Behaviour(other), _clip(other._clip), _volume(other._volume), _loop(other._loop) {}

    [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A new clip stops the playback of the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] float volume() const { return _volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // From the start of the clip; nothing without a clip; a warning on a disabled source.
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const { return _playing; }
    // Seconds into the clip; 0 when stopped.
    [[nodiscard]] float time() const { return static_cast<float>(_time); }

    static void Register(ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playing = false;
    int64_t _startFrame = -1;  // the frame of the last Play: time counts from the next frame on
    double _time = 0;
};

} // namespace TesselEngine
