/*
 * Grabs camera frames on the main thread, encodes them on the worker pool and writes each stopped
 * clip to a file. StartCapture makes a clip and starts the grab coroutine; each grab reserves a
 * slot that a pool task fills. StopCapture queues a task that waits for those slots and writes the
 * file, and Update reports finished clips to subscribers. The clip is the state shared between
 * threads: its mutex guards the frames, counters and result flags, and shared ownership keeps it
 * alive until the last task ends.
 */
#include "engine/Kits/VideoCapture/CaptureFromCamera.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/Engine.h"
#include "engine/Platform/Application.h"
#include "engine/Rendering/Camera.h"
#include "engine/Threading/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace TesselEngine::Kits {

// One clip: its frames as they are encoded, shared with the pool's tasks, which may outlive
// the component.
struct CaptureFromCamera::Clip {
    int width = 0;
    int height = 0;
    int frameRate = 0;
    std::string path;
    // Atomic because encode tasks read it without taking the mutex.
    std::atomic<bool> skipPending{false};

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::vector<uint8_t>> frames;  // by grab order; empty: skipped or not encodable
    // The writer may start once encoded equals submitted; skipped frames count as encoded too.
    int submitted = 0;
    int encoded = 0;
    bool written = false;
    bool hasFile = false;
};

namespace {

void PutInt(std::ofstream& out, uint32_t value) {
    // Shifting out the bytes fixes the order whatever the machine's own: 256 is written as 0, 1,
    // 0, 0.
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF), static_cast<char>((value >> 16) & 0xFF),
                           static_cast<char>((value >> 24) & 0xFF)};
    out.write(bytes, 4);
}

// The clip file under a temporary name, renamed once complete: a reader never sees half a clip.
bool WriteClip(const std::string& path, int width, int height, int frameRate, const std::vector<std::vector<uint8_t>>& frames) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write("TVC1", 4);
        PutInt(out, static_cast<uint32_t>(width));
        PutInt(out, static_cast<uint32_t>(height));
        PutInt(out, static_cast<uint32_t>(frameRate));
        PutInt(out, static_cast<uint32_t>(frames.size()));
        for (const auto& frame : frames) {
            PutInt(out, static_cast<uint32_t>(frame.size()));
            out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
        }
        // Flushing first makes errors in still-buffered data show up in the check below.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

// A number per engine, so that each clip has its own file.
struct ClipSequence final {
    int next = 0;
};

} // namespace

CaptureFromCamera::CaptureFromCamera(const CaptureFromCamera& other)
    : Behaviour(other), frameRate(other.frameRate), width(other.width), height(other.height) {}

CaptureFromCamera::~CaptureFromCamera() = default;

std::string CaptureFromCamera::OutputFolder() { return Application::TemporaryCachePath() + "/VideoCapture"; }

void CaptureFromCamera::StartCapture() {
    if (_capturing != nullptr || gameObject() == nullptr || gameObject()->GetComponent<Camera>() == nullptr) return;
    auto clip = std::make_shared<Clip>();
    // Size and rate are copied into the clip, so changing the public fields during a capture
    // affects the next clip only. The lower bound of 1 on the rate also keeps the grab interval
    // from dividing by zero.
    clip->width = std::clamp(width, 1, RenderTexture::MaxDimension);
    clip->height = std::clamp(height, 1, RenderTexture::MaxDimension);
    clip->frameRate = std::max(1, frameRate);
    const int number = ++Engine::Current().Service<ClipSequence>().next;
    clip->path = OutputFolder() + "/capture_" + std::to_string(number) + ".tvc";
    _capturing = clip;
    _capturedFrames = 0;
    _grabRoutine = StartCoroutine(Grab(std::move(clip)));
}

Routine CaptureFromCamera::Grab(std::shared_ptr<Clip> clip) {
    const double interval = 1.0 / clip->frameRate;
    double elapsed = interval;  // the first frame is grabbed at once
    while (true) {
        co_await WaitForEndOfFrame();
        if (elapsed >= interval) {
            // Starting again from zero means a long engine frame gives one grab, not several to
            // catch up.
            elapsed = 0;
            GrabFrame(clip);
        }
        co_await NextFrame();
        // Added after the wait, so it is the new frame's duration that counts towards the next
        // grab.
        elapsed += Engine::Current().UnscaledDeltaTime();
    }
}

void CaptureFromCamera::GrabFrame(const std::shared_ptr<Clip>& shared) {
    Clip& clip = *shared;
    auto* camera = gameObject()->GetComponent<Camera>();
    if (camera == nullptr) return;
    auto texture = RenderTexture::GetTemporary(clip.width, clip.height, 24);
    const auto previous = camera->targetTexture();
    camera->SetTargetTexture(texture);
    camera->Render();
    // Puts the earlier target back, so the capture doesn't redirect the camera's normal output.
    camera->SetTargetTexture(previous);
    const auto pixels = texture->Pixels();
    // The pixels are copied because the texture is released before the pool task reads them.
    std::vector<uint8_t> copy(pixels.begin(), pixels.end());
    RenderTexture::ReleaseTemporary(texture);

    int index = 0;
    {
        std::lock_guard lock(clip.mutex);
        // The slot is reserved at grab time, so frames stay in order even when a later one
        // finishes encoding first.
        index = clip.submitted++;
        clip.frames.emplace_back();
    }
    ++_capturedFrames;
    // The task holds the clip and never the component, which may be destroyed before it runs.
    WorkerPool::Current().Run([shared, index, copy = std::move(copy)] {
        std::vector<uint8_t> png;
        if (!shared->skipPending.load()) png = ImageConversion::EncodeArrayToPNG(copy, RenderTextureFormat::Default, shared->width, shared->height);
        std::lock_guard lock(shared->mutex);
        shared->frames[static_cast<size_t>(index)] = std::move(png);
        // Counted even when the frame was skipped; otherwise the writer would wait for it forever.
        ++shared->encoded;
        shared->changed.notify_all();
    });
}

void CaptureFromCamera::StopCapture(bool skipPendingFrames, bool ignorePendingFileWrites) {
    if (_capturing == nullptr) return;
    // Grabbing must end before the writer is queued, so that the submitted count it waits for is
    // final.
    StopCoroutine(_grabRoutine);
    _grabRoutine = {};
    auto clip = std::move(_capturing);
    _capturing = nullptr;
    clip->skipPending.store(skipPendingFrames);
    WorkerPool::Current().Run([clip] {
        std::vector<std::vector<uint8_t>> frames;
        {
            std::unique_lock lock(clip->mutex);
            clip->changed.wait(lock, [&] { return clip->encoded == clip->submitted; });
            for (auto& frame : clip->frames) {
                // Empty slots are dropped, so the file's frame count covers real pictures: 10
                // grabs with 3 skipped give 7 frames.
                if (!frame.empty()) frames.push_back(std::move(frame));
            }
        }
        const bool hasFile = !frames.empty() && WriteClip(clip->path, clip->width, clip->height, clip->frameRate, frames);
        std::lock_guard lock(clip->mutex);
        clip->hasFile = hasFile;
        // Set on failure and for an empty clip as well, so a waiting StopCapture returns and
        // Update can let go of the clip.
        clip->written = true;
        clip->changed.notify_all();
    });
    if (!ignorePendingFileWrites) {
        std::unique_lock lock(clip->mutex);
        clip->changed.wait(lock, [&] { return clip->written; });
    }
    // Queued even after waiting for the file, because subscribers are told from Update.
    _writing.push_back(std::move(clip));
}

void CaptureFromCamera::Update() {
    if (_writing.empty()) return;
    std::vector<std::string> paths;
    std::erase_if(_writing, [&](const std::shared_ptr<Clip>& clip) {
        std::lock_guard lock(clip->mutex);
        if (!clip->written) return false;
        if (clip->hasFile) paths.push_back(clip->path);
        return true;
    });
    // Raised after the list is updated and the locks are released, so a listener may stop another
    // capture, which adds to that list.
    for (const auto& path : paths) _completedFileWritingAction.Raise(path);
}

void CaptureFromCamera::OnDestroy() {
    // Skips pending frames and doesn't wait, so destruction isn't held up by encoding; frames
    // already encoded still go to the file.
    if (_capturing != nullptr) StopCapture(true, true);
}

} // namespace TesselEngine::Kits
