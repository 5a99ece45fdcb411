// The record camera's frame grabber: while capturing, it grabs the camera at frameRate (one
// grab, then one skipped frame before it counts again), reads each frame back from the GPU and
// has a worker task encode it as PNG and write it as "<index>.png" in the frame folder
// ("AvatarRecorder" under the character folder). Indices follow the order in which read-backs
// complete. The stop hands on the folder and the number of frames only once every file of the
// run is completely on disk, so the host's merge never opens a file still being written.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"

#include <cstdint>
#include <functional>
#include <string>

namespace TesselEngine {
class AsyncGPUReadbackRequest;
}

namespace Modules::Character {

class CaptureImageSequence final : public TesselEngine::Behaviour {
public:
    static constexpr const char* FolderName = "AvatarRecorder";

    CaptureImageSequence() = default;
    // A copy grabs nothing yet and reports to no one.
    CaptureImageSequence(const CaptureImageSequence& other);

    int frameRate = 15;                             // frames per second
    TesselEngine::Vector2 textureSize{256, 256};    // frame width and height in pixels
    TesselEngine::Ref<TesselEngine::Camera> recordCamera;
    std::function<void(const std::string& folder, int32_t count)> CompletedFileWritingAction;

    // The frame folder: the character folder + "/AvatarRecorder".
    [[nodiscard]] static std::string SaveDirectory();

    void StartCapture();
    void StopCapture();
    // Creates the frame folder, or deletes every file in it.
    void CreateDirectory();
    void RequestCameraTexture();
    void OnCompleteReadback(const TesselEngine::AsyncGPUReadbackRequest& request);

    [[nodiscard]] bool IsCapturing() const { return _recordCoroutine.IsValid(); }
    // Frames read back so far in this run.
    [[nodiscard]] int32_t CurIndex() const { return _curIndex; }

protected:
    void Awake() override;

private:
    TesselEngine::Routine Record();
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;

    double _elapsedTime = 0;                 // seconds since the last grab
    TesselEngine::Coroutine _recordCoroutine;
    std::string _saveDirectory;              // the frame folder, set when the component wakes
    TesselEngine::RenderTextureFormat _format = TesselEngine::RenderTextureFormat::Default;
    int32_t _curIndex = 0;
    uint64_t _run = 0;                       // read-backs of an earlier run are dropped
};

} // namespace Modules::Character
