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
//   {"type": "AudioSource", "volume": 0.8, "loop": true, "clip": "Assets/Bundles/MaskedBall/Config/Audio/dice_shake.mp3"}
// A template's "clip" is the asset path of an audio entry of a bundle: each instance takes the
// clip from the loaded bundle that holds it when it wakes, or, when that bundle came later, when
// it first plays (the bundle's one clip, shared by all).
#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Objects/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TesselEngine {

class ComponentRegistry;

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    // A copy has the clip and settings, not the playback.
    AudioSource(const AudioSource& other)
        : Behaviour(other), _clip(other._clip), _clipPath(other._clipPath), _volume(other._volume), _loop(other._loop) {}

    [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A new clip stops the playback of the old one (and replaces a template's bundle clip).
    void SetClip(std::shared_ptr<AudioClip> clip);
    // The asset path of a bundle's audio entry, bound as the clip when the source wakes or plays.
    void SetClipPath(std::string assetPath) { _clipPath = std::move(assetPath); }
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
    void Awake() override { BindClip(false); }
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void BindClip(bool warn);

    std::shared_ptr<AudioClip> _clip;
    std::string _clipPath;  // a template's bundle clip not yet bound
    float _volume = 1;
    bool _loop = false;
    bool _playing = false;
    int64_t _startFrame = -1;  // the frame of the last Play: time counts from the next frame on
    double _time = 0;
};

} // namespace TesselEngine
