// The video-capture kit's camera capture: a component beside a camera that, while capturing,
// renders the camera at the end of every frame due at its frame rate, encodes each frame on the
// worker pool and, when stopped, writes the clip file and raises CompletedFileWritingAction
// with its path on the main thread (from the component's next Update).
//
//   auto* capture = recordCamera->AddComponent<CaptureFromCamera>();
//   capture->CompletedFileWritingAction().Subscribe([](const std::string& path) { ... });
//   capture->StartCapture();
//   ...
//   capture->StopCapture(false, false);   // keep pending frames, wait for the file
//
// The clip file (".tvc" under the temporary-cache folder's "VideoCapture"): "TVC1", then width,
// height, frame rate and frame count as little-endian 32-bit integers, then per frame its
// PNG's byte length (32-bit) and the PNG (the picture as seen, top row first).
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine::Kits {

class CaptureFromCamera final : public Behaviour {
public:
    CaptureFromCamera() = default;
    // A copy captures nothing yet and has no subscribers.
    CaptureFromCamera(const CaptureFromCamera& other);
    ~CaptureFromCamera() override;

    int frameRate = 30;
    int width = 256;
    int height = 256;

    [[nodiscard]] Event<const std::string&>& CompletedFileWritingAction() { return _completedFileWritingAction; }

    // Starts a new clip; ignored while one is capturing or without a camera on the object.
    void StartCapture();
    // Ends the clip. skipPendingFrames drops frames not yet encoded; ignorePendingFileWrites
    // returns at once instead of waiting until the file is written. The notification comes
    // in either case once the file is written; a clip without frames writes no file.
    void StopCapture(bool skipPendingFrames = false, bool ignorePendingFileWrites = false);

    [[nodiscard]] bool IsCapturing() const { return _capturing != nullptr; }
    // Frames grabbed by the running or the last clip.
    [[nodiscard]] int CapturedFrameCount() const { return _capturedFrames; }
    // The folder the clips go to.
    [[nodiscard]] static std::string OutputFolder();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Clip;
    Routine Grab(std::shared_ptr<Clip> clip);
    void GrabFrame(const std::shared_ptr<Clip>& clip);

    Event<const std::string&> _completedFileWritingAction;
    std::shared_ptr<Clip> _capturing;            // the clip being grabbed
    std::vector<std::shared_ptr<Clip>> _writing;  // stopped clips whose file may still be written
    Coroutine _grabRoutine;
    int _capturedFrames = 0;
};

} // namespace TesselEngine::Kits
