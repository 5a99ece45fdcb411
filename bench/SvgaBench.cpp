// SVGA movies: loading a pet-sized movie (36 sprites over 24 images of 96 x 96 pixels, 300
// frames) into a player against the bare decode of the same file (raw inflate, message parse,
// every image decoded by the same decoder), so the figure shows what building the stage adds;
// and the per-frame cost of 1 and of 20 playing movies against the same engine frames with the
// movies paused.
#include "engine/Assets/ImageConversion.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "tests/uikit/support/SvgaFixture.h"
#include "uikit/Svga/SvgaFile.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <span>
#include <string>
#include <vector>

namespace {

using namespace TesselEngine;

constexpr int Frames = 300;
constexpr int Images = 24;
constexpr int Sprites = 36;

// Built on the first call and kept for the rest of the process, so the load and frame benchmarks
// share the same bytes. Callers fetch it before their timed loop, which keeps the building out of
// the figures.
const std::vector<uint8_t>& MovieFile() {
    static const std::vector<uint8_t> file = [] {
        Svga::MovieEntity movie;
        movie.set_version("2.0");
        movie.mutable_params()->set_viewboxwidth(750);
        movie.mutable_params()->set_viewboxheight(750);
        movie.mutable_params()->set_fps(25);
        movie.mutable_params()->set_frames(Frames);
        for (int i = 0; i < Images; ++i) {
            (*movie.mutable_images())["img_" + std::to_string(i)] = SvgaFixture::PngOf(96, 96, [i](int x, int y, int ch) {
                // Channel 3 is a disc round pixel (48, 48): the centre gets alpha 255, while
                // corner (0, 0), at a squared distance of 4608, gets 0. The colour sum can pass
                // 255 and wraps in the cast; i * 7 makes the images differ.
                return static_cast<uint8_t>(ch == 3 ? ((x - 48) * (x - 48) + (y - 48) * (y - 48) < 2000 ? 255 : 0) : (x * 3 + y * 5 + i * 7 + ch * 40));
            });
        }
        for (int s = 0; s < Sprites; ++s) {
            auto* sprite = movie.add_sprites();
            // The modulo keeps the key within the image map: sprite 24 goes back to img_0, so the
            // first twelve images serve two sprites each.
            sprite->set_imagekey("img_" + std::to_string(s % Images));
            for (int f = 0; f < Frames; ++f) {
                auto* frame = sprite->add_frames();
                // Alpha and transform change with every frame, so a playing movie has new values
                // at each step. Sprite 10 has alpha 0.99 in frame 89 and 0 in frame 90.
                frame->set_alpha(static_cast<float>((f + s) % 100) / 100.0f);
                auto* t = frame->mutable_transform();
                t->set_a(1.0f + 0.001f * static_cast<float>(f));
                t->set_d(1.0f);
                t->set_b(0.01f * static_cast<float>(s));
                t->set_tx(static_cast<float>(f + s));
                t->set_ty(static_cast<float>(2 * f));
                frame->mutable_layout()->set_width(96);
                frame->mutable_layout()->set_height(96);
            }
        }
        return SvgaFixture::Bytes(SvgaFixture::File(movie));
    }();
    return file;
}

GameObject* MakePlayer() {
    GameObject* go = GameObject::Create("Pet");
    go->AddComponent<RectTransform>();
    go->AddComponent<Svga::SvgaPlayer>()->SetM(std::make_shared<Material>(std::make_shared<Shader>("UI/Svga")));
    return go;
}

void LoadQuen(benchmark::State& state) {
    Engine engine;
    const auto& file = MovieFile();
    for (auto _ : state) {
        GameObject* go = MakePlayer();
        go->GetComponent<Svga::SvgaPlayer>()->LoadSvgaFileData(file);
        // Destroyed within the round so that players do not pile up over the iterations; this cost
        // is part of the figure.
        Object::DestroyImmediate(go);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// The same file through zlib, protobuf and the image decoder, nothing more.
void LoadBareDecode(benchmark::State& state) {
    Engine engine;
    const auto& file = MovieFile();
    for (auto _ : state) {
        z_stream z{};
        // Negative window bits make zlib read raw deflate data, with no header or checksum, so the
        // input below starts past the two-byte zlib header.
        inflateInit2(&z, -MAX_WBITS);
        // The whole output has to fit in these 8 MiB: inflate is called once with Z_FINISH and
        // nothing grows the buffer. A larger movie may need more.
        std::vector<uint8_t> out(8u << 20);
        z.next_in = const_cast<Bytef*>(file.data() + 2);
        z.avail_in = static_cast<uInt>(file.size() - 2);
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        inflate(&z, Z_FINISH);
        out.resize(z.total_out);
        inflateEnd(&z);
        Svga::MovieEntity movie;
        if (!movie.ParseFromArray(out.data(), static_cast<int>(out.size()))) state.SkipWithError("parse");
        for (const auto& [key, bytes] : movie.images()) {
            std::string error;
            auto texture = ImageConversion::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
            benchmark::DoNotOptimize(texture);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// One engine frame of 0.04 s with `movies` players: playing (ours) or paused (the rival).
void Frame(benchmark::State& state, int movies, bool playing) {
    Engine engine;
    for (int i = 0; i < movies; ++i) {
        auto* player = MakePlayer()->GetComponent<Svga::SvgaPlayer>();
        player->LoadSvgaFileData(MovieFile());
        // Both variants load their movies before the timed loop, so Play is the one difference
        // between them.
        if (playing) player->Play(0, {});
    }
    for (auto _ : state) engine.Step(Svga::SvgaPlayer::FrameSeconds);
    state.SetItemsProcessed(state.iterations() * movies);
}

// The initialiser runs before main, in time for the library to find the benchmarks. Arguments
// after the function are forwarded to it, so Frame serves four of them.
const bool registered = [] {
    benchmark::RegisterBenchmark("Svga/Load/Quen", LoadQuen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Svga/Load/BareDecode", LoadBareDecode)->Unit(benchmark::kMillisecond);
    for (int movies : {1, 20}) {
        const std::string name = "Svga/Frame" + std::to_string(movies);
        benchmark::RegisterBenchmark((name + "/Quen").c_str(), Frame, movies, true)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/PausedStep").c_str(), Frame, movies, false)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
