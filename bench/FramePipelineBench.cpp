// The avatar clip's frame pipeline: a 3 s recording of the record camera at 60 engine frames a
// second (grab, GPU read-back, PNG encode and file write on the worker pool, the stop waiting
// for the last file) against libpng encoding the same frames' pixels into memory one after the
// other, with nothing read back and nothing written. Frames of 256 x 256 RGBA.
#include "character/avatar/CaptureImageSequence.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Color.h"
#include "framework/Storage/FileStorage.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <filesystem>
#include <vector>

namespace {

using namespace TesselEngine;
using Modules::Character::CaptureImageSequence;

constexpr int Side = 256;
constexpr int ClipFrames = 180;  // 3 s of engine frames at 60 a second
constexpr double FrameSeconds = 1.0 / 60;

// What the record camera draws: the cleared background, as every grabbed frame holds it.
std::vector<uint8_t> FramePixels() {
    std::vector<uint8_t> pixels(static_cast<size_t>(Side) * Side * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 245;
        pixels[i + 1] = 240;
        pixels[i + 2] = 230;
        pixels[i + 3] = 255;
    }
    return pixels;
}

LaunchSettings Settings() {
    LaunchSettings settings;
    settings.rootFolder = (std::filesystem::temp_directory_path() / "quen_bench_frames").string();
    return settings;
}

int framesPerClip = 0;  // what one recording wrote; the rival encodes as many

void FramePipeline_Quen(benchmark::State& state) {
    Engine engine(Settings());
    QuenFramework::Storage::FileStorage::Init();
    auto* object = GameObject::Create("RecordCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(245 / 255.0f, 240 / 255.0f, 230 / 255.0f, 1));
    auto* capture = object->AddComponent<CaptureImageSequence>();
    capture->textureSize = {Side, Side};
    int written = 0;
    capture->CompletedFileWritingAction = [&written](const std::string&, int32_t count) { written = count; };
    engine.Step(FrameSeconds);
    for (auto _ : state) {
        capture->StartCapture();
        engine.RunFrames(ClipFrames, FrameSeconds);
        capture->StopCapture();
    }
    framesPerClip = written;
    state.SetItemsProcessed(state.iterations() * written);
    state.counters["frames"] = written;
    std::filesystem::remove_all(Settings().rootFolder);
}

void FramePipeline_Libpng(benchmark::State& state) {
    const auto pixels = FramePixels();
    const int frames = framesPerClip > 0 ? framesPerClip : 36;
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            image.width = Side;
            image.height = Side;
            image.format = PNG_FORMAT_RGBA;
            png_alloc_size_t size = 0;
            png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), -Side * 4, nullptr);
            std::vector<uint8_t> bytes(size);
            png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), -Side * 4, nullptr);
            png_image_free(&image);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.counters["frames"] = frames;
}

} // namespace

BENCHMARK(FramePipeline_Quen)->Name("FramePipeline/3sClip/Quen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramePipeline_Libpng)->Name("FramePipeline/3sClip/Libpng")->Unit(benchmark::kMillisecond)->UseRealTime();
