// Records one pass of the dressed avatar's idle animation on a copy of the avatar in front of
// the record camera: as a video file through the video-capture kit, or as numbered PNG frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Modules::Character {

class CharacterRecorder final {
public:
    std::function<void(const std::string& path)> OnCompleteVideoRecorder;
    std::function<void(const std::string& folder, int32_t count, int32_t frameRate)> OnCompleteImagesRecorder;
    std::function<void()> OnCompleteWithError;

    CharacterRecorder();
    ~CharacterRecorder();

    void StartRecording();
};

} // namespace Modules::Character
