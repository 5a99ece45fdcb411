#include "engine/Audio/AudioSource.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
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
    if (engine.FrameCount() == _startFrame) return;
    _time += engine.DeltaTime();
    const double length = _clip->length();
    if (_time < length) return;
    if (_loop && length > 0) {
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
    });
}

} // namespace TesselEngine
