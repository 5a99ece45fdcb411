// Records one pass of the dressed avatar's idle animation on a copy of the avatar in front of
// the record camera ("RecordCamera"): as a video file through the video-capture kit, or as
// numbered PNG frames (CaptureImageSequence), and reports the file or the frames once written.
// EndRecording ends whatever recording is under way without reporting it, so that every end of
// a run leaves no copy, no running capture, no enabled record camera and no raised frame rate.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace TesselEngine::Kits {
class CaptureFromCamera;
}

namespace Modules::Character {

class CaptureImageSequence;

class CharacterRecorder final {
public:
    static constexpr const char* RecordCameraName = "RecordCamera";
    static constexpr const char* CharacterName = "Character";
    static constexpr int RecordFrameRate = 60;

    std::function<void(const std::string& path)> OnCompleteVideoRecorder;
    std::function<void(const std::string& folder, int32_t count, int32_t frameRate)> OnCompleteImagesRecorder;
    std::function<void()> OnCompleteWithError;

    // Finds the record camera and subscribes to its capture components' completion.
    CharacterRecorder();
    ~CharacterRecorder();
    CharacterRecorder(const CharacterRecorder&) = delete;
    CharacterRecorder& operator=(const CharacterRecorder&) = delete;

    // Not Android, or Android above SDK 25: the kit's video; otherwise PNG frames.
    [[nodiscard]] static bool IsSupportVideoCapture();

    void StartRecording();
    void OnAnimationStart(const std::string& name);
    void OnAnimaitonStop(const std::string& name);
    void CompletedImagesWritingAction(const std::string& dir, int32_t count);
    void CompletedVideoWritingAction(const std::string& path);
    void EndRecording();

    [[nodiscard]] TesselEngine::Camera* RecordCamera() const { return _camera.Get(); }
    // The copy being recorded; null when none.
    [[nodiscard]] TesselEngine::GameObject* RecordedCharacter() const { return _character.Get(); }
    [[nodiscard]] bool IsCapturing() const { return _capturing; }
    // A recording holds the camera, captures, or has its file or frames still to report.
    [[nodiscard]] bool IsRecording() const { return _active || _capturing || _awaitingCompletion; }
    [[nodiscard]] float Duration() const { return _duration; }

private:
    TesselEngine::Routine Record(TesselEngine::Ref<TesselEngine::GameObject> clone, std::string stateName);
    void StartCapture();
    void StopCapture(bool quietly);
    void ReportError();

    TesselEngine::Ref<TesselEngine::Camera> _camera;
    TesselEngine::Ref<TesselEngine::GameObject> _character;  // the copy of the avatar being recorded
    bool _isEndRecord = true;
    float _duration = 0;  // length in seconds of the recorded animation

    TesselEngine::Ref<TesselEngine::Kits::CaptureFromCamera> _videoCapture;
    TesselEngine::Ref<CaptureImageSequence> _imageSequence;
    TesselEngine::EventToken _videoToken;
    TesselEngine::Ref<TesselEngine::Behaviour> _routineOwner;
    TesselEngine::Coroutine _routine;
    bool _inRoutine = false;           // the routine itself is running: it ends on its own
    bool _active = false;              // a recording took the camera and the frame rate
    bool _capturing = false;           // a capture runs
    bool _awaitingCompletion = false;  // a stopped capture's file or frames are still to come
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Modules::Character
