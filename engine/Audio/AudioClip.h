// An audio clip: the sound of a bundle entry of type audio clip. The headless engine plays no
// samples, so a clip is its name and its length in seconds, read from the entry's MP3 frames.
//
//   auto clip = bundle->LoadAsset<AudioClip>("Assets/Bundles/MaskedBall/Config/Audio/stage_1.mp3");
//   clip->length();   // seconds
#pragma once

#include <string>

namespace TesselEngine {

class AudioClip final {
public:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length < 0 ? 0 : length) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] float length() const { return _length; }

private:
    std::string _name;
    float _length;
};

} // namespace TesselEngine
