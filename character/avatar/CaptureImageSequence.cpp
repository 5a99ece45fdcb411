/*
 * While a capture runs, a coroutine renders the record camera into a temporary texture at timed
 * intervals and asks the GPU for its pixels. The completion callback copies the pixels, gives the
 * frame its number and hands encoding and writing to the worker pool. A run number, raised at
 * start and stop, lets a late read-back be recognised and dropped. Starting and stopping both wait
 * for the pool, so the folder is emptied, or reported, after the queued writes.
 */
#include "character/avatar/CaptureImageSequence.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Rendering/AsyncGPUReadback.h"
#include "engine/Threading/WorkerPool.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Storage/FileStorageDirectory.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

namespace Modules::Character {

using TesselEngine::AsyncGPUReadback;
using TesselEngine::AsyncGPUReadbackRequest;
using TesselEngine::RenderTexture;
using TesselEngine::WorkerPool;

namespace {

// Runs on a worker. A failure is only logged: the frame's index was taken when the job was queued,
// so later frames keep their numbers.
void WriteFrame(const std::string& path, const std::vector<uint8_t>& png) {
    if (png.empty()) {
        QuenFramework::Log::QuenLogger::Error("Character frame encode failed path={0}", path);
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The stream buffers its output, so the flush brings a late write error into the state tested
    // next; a failed open shows up there too.
    file.flush();
    if (!file) QuenFramework::Log::QuenLogger::Error("Character frame write failed path={0}", path);
}

} // namespace

CaptureImageSequence::CaptureImageSequence(const CaptureImageSequence& other)
    : Behaviour(other), frameRate(other.frameRate), textureSize(other.textureSize), recordCamera(other.recordCamera) {}

// An empty result means the folder is not known yet, which StartCapture takes as a reason to ask
// again.
std::string CaptureImageSequence::SaveDirectory() {
    auto* directory = QuenFramework::Storage::FileStorage::GetDirectory();
    if (directory == nullptr || directory->CharacterPath().empty()) return {};
    return directory->CharacterPath() + "/" + FolderName;
}

void CaptureImageSequence::Awake() {
    _saveDirectory = SaveDirectory();
    if (!recordCamera) recordCamera = TesselEngine::Ref<TesselEngine::Camera>(GetComponent<TesselEngine::Camera>());
}

// Rounds to the nearest pixel, so 255.6 gives 256, and keeps the size valid for a texture: zero or
// less becomes 1.
int CaptureImageSequence::Width() const { return std::clamp(static_cast<int>(std::lround(textureSize.x)), 1, RenderTexture::MaxDimension); }
int CaptureImageSequence::Height() const { return std::clamp(static_cast<int>(std::lround(textureSize.y)), 1, RenderTexture::MaxDimension); }

void CaptureImageSequence::StartCapture() {
    if (_saveDirectory.empty()) _saveDirectory = SaveDirectory();
    if (_saveDirectory.empty()) {
        QuenFramework::Log::QuenLogger::Error("Character frame folder unknown: no storage directory");
        return;
    }
    // Without this, the old loop would go on grabbing beside the new one.
    if (IsCapturing()) StopCoroutine(_recordCoroutine);
    // The previous run's last files may still be in writing: they go before the folder is emptied.
    WorkerPool::Current().WaitAll();
    CreateDirectory();
    _curIndex = 0;
    // A read-back of the replaced run could otherwise pass as current, since IsCapturing is true
    // again for the new one.
    ++_run;
    _recordCoroutine = StartCoroutine(Record());
}

TesselEngine::Routine CaptureImageSequence::Record() {
    _elapsedTime = 0;
    bool skip = false;
    while (true) {
        co_await TesselEngine::WaitForEndOfFrame();
        // The skipped frame's time is not counted. At frameRate 15 and 0.01 s per frame, seven
        // frames reach 0.0667 s and one is skipped, so a grab comes every eight frames, or 12.5 a
        // second.
        if (skip) {
            skip = false;
            continue;
        }
        _elapsedTime += TesselEngine::Engine::Current().UnscaledDeltaTime();
        // A frameRate of zero or less grabs nothing, and the test order keeps it out of the
        // division.
        if (frameRate > 0 && _elapsedTime >= 1.0 / frameRate) {
            _elapsedTime = 0;
            RequestCameraTexture();
            skip = true;
        }
    }
}

void CaptureImageSequence::StopCapture() {
    if (_recordCoroutine.IsValid()) StopCoroutine(_recordCoroutine);
    // IsCapturing reads this handle, so clearing it ends the capture for the callbacks as well.
    _recordCoroutine = {};
    ++_run;  // read-backs still in flight belong to no run: the count below is final
    WorkerPool::Current().WaitAll();
    if (CompletedFileWritingAction) CompletedFileWritingAction(_saveDirectory, _curIndex);
}

void CaptureImageSequence::CreateDirectory() {
    std::error_code error;
    if (!std::filesystem::is_directory(_saveDirectory, error)) {
        std::filesystem::create_directories(_saveDirectory, error);
        return;
    }
    // Leftovers would mix with the new run: 40 old frames followed by 25 new ones would leave
    // 25.png to 39.png behind. Subfolders stay.
    for (const auto& entry : std::filesystem::directory_iterator(_saveDirectory, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

void CaptureImageSequence::RequestCameraTexture() {
    auto* camera = recordCamera.Get();
    if (camera == nullptr) return;
    auto texture = RenderTexture::GetTemporary(Width(), Height(), 32);
    const auto previous = camera->targetTexture();
    camera->SetTargetTexture(texture);
    camera->Render();
    // The camera gets its own target back, so its normal output is not redirected after the grab.
    camera->SetTargetTexture(previous);
    _format = texture->format();
    const TesselEngine::Ref<CaptureImageSequence> self(this);
    const uint64_t run = _run;
    AsyncGPUReadback::Request(texture, [self, run](const AsyncGPUReadbackRequest& request) {
        if (auto* sequence = self.Get(); sequence != nullptr && sequence->_run == run && sequence->IsCapturing()) sequence->OnCompleteReadback(request);
    });
    RenderTexture::ReleaseTemporary(texture);
}

void CaptureImageSequence::OnCompleteReadback(const AsyncGPUReadbackRequest& request) {
    // A failed read-back takes no index, so the numbering has no gap from it.
    if (request.hasError()) {
        TesselEngine::Console::LogError("Character GPU readback error detected.");
        return;
    }
    const auto data = request.GetData();
    std::vector<uint8_t> pixels(data.begin(), data.end());
    const std::string path = _saveDirectory + "/" + std::to_string(_curIndex) + ".png";
    // The job holds its own pixels, path, format and size, so the worker touches no member of the
    // component.
    WorkerPool::Current().Run([pixels = std::move(pixels), path, format = _format, width = request.width(), height = request.height()] {
        WriteFrame(path, TesselEngine::ImageConversion::EncodeArrayToPNG(pixels, format, width, height));
    });
    ++_curIndex;
}

} // namespace Modules::Character
