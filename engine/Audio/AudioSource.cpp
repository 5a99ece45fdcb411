/*
 * Plays a clip as a clock: Play zeroes the time and notes the frame, Update adds the delta time of
 * later frames, and the clip's end either wraps the time or stops it. The clip comes from SetClip
 * or from a pending asset path, which BindClip clears once a loaded bundle has supplied it.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Cleared even when the clip is unchanged, or the next Play would replace it with the
    // template's.
    _clipPath.clear();
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

// The template's clip from the first loaded bundle that holds an audio entry of that path.
void AudioSource::BindClip(bool warn) {
    if (_clipPath.empty()) return;
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle->Contains(_clipPath)) continue;
        if (auto clip = bundle->LoadAsset<AudioClip>(_clipPath)) {
            _clip = std::move(clip);
            _clipPath.clear();
            return;
        }
    }
    // The path stays set, so the next Play searches again.
    if (warn) Console::LogWarning("AudioSource: no loaded bundle has the audio clip '" + _clipPath + "'");
}

void AudioSource::Play() {
    BindClip(true);
    if (!isActiveAndEnabled()) {
        Console::LogWarning("Can not play a disabled audio source");
        return;
    }
    _time = 0;
    _playing = _clip != nullptr;
    _startFrame = Engine::Current().FrameCount();
}

void AudioSource::Stop() {
    _playing = false;
    _time = 0;
}

void AudioSource::Update() {
    if (!_playing || _clip == nullptr) return;
    const Engine& engine = Engine::Current();
    // This frame's delta time had passed before Play was called.
    if (engine.FrameCount() == _startFrame) return;
    _time += engine.DeltaTime();
    const double length = _clip->length();
    if (_time < length) return;
    if (_loop && length > 0) {
        // Keeps the overshoot: a 2 s clip at 2.5 s goes on from 0.5 s.
        _time = std::fmod(_time, length);
        return;
    }
    Stop();
}

void AudioSource::Register(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource", [](AudioSource& source, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        source.SetVolume(TJ::Float(j, "volume", source.volume()));
        source.SetLoop(TJ::Bool(j, "loop", source.loop()));
        source.SetClipPath(TJ::String(j, "clip", ""));
    });
}

} // namespace TesselEngine
