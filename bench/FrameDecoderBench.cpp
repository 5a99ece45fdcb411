// The frame decoder cutting a received stream into frames, against memcpy of the same frame
// bodies into buffers made beforehand: the least any decoder must do. Small frames (a heartbeat
// or a short answer) and near-64 KiB frames (the largest the host sends).
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"
#include "framework/Core/ByteBuffer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using QuenFramework::Core::ByteBuffer;

constexpr int StreamBytes = 1 << 20;  // about 1 MiB of frames per iteration
constexpr int SmallFrame = 32;        // whole frame, its length field included
constexpr int LargeFrame = 65533;

ByteBuffer MakeStream(int frameLength) {
    const int frames = StreamBytes / frameLength;
    ByteBuffer stream(frames * frameLength + 1);
    std::vector<uint8_t> frame(static_cast<size_t>(frameLength), 0x5A);
    frame[0] = static_cast<uint8_t>(frameLength & 0xFF);
    frame[1] = static_cast<uint8_t>(frameLength >> 8);
    frame[2] = 3;
    for (int i = 0; i < frames; ++i) stream.Write(frame, 0, frameLength);
    return stream;
}

void DecodeQuen(benchmark::State& state, int frameLength) {
    auto stream = MakeStream(frameLength);
    QuenFramework::Network::Tcp::LengthFieldBasedFrameDecoder decoder;
    std::vector<ByteBuffer> frames;
    for (auto _ : state) {
        stream.SetReadIndex(0);
        if (!decoder.Decode(stream, frames)) state.SkipWithError("invalid stream");
        benchmark::DoNotOptimize(frames.data());
        frames.clear();
    }
    state.SetBytesProcessed(state.iterations() * stream.WriteIndex());
}

void CopyMemcpy(benchmark::State& state, int frameLength) {
    auto stream = MakeStream(frameLength);
    const int count = stream.WriteIndex() / frameLength;
    std::vector<std::vector<uint8_t>> frames(static_cast<size_t>(count), std::vector<uint8_t>(static_cast<size_t>(frameLength - 2)));
    const uint8_t* bytes = stream.Array().data();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            std::memcpy(frames[static_cast<size_t>(i)].data(), bytes + static_cast<size_t>(i) * frameLength + 2, static_cast<size_t>(frameLength - 2));
        }
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * stream.WriteIndex());
}

} // namespace

BENCHMARK_CAPTURE(DecodeQuen, Small, SmallFrame)->Name("FrameDecoder/Small/Quen");
BENCHMARK_CAPTURE(CopyMemcpy, Small, SmallFrame)->Name("FrameDecoder/Small/Memcpy");
BENCHMARK_CAPTURE(DecodeQuen, Large, LargeFrame)->Name("FrameDecoder/Large/Quen");
BENCHMARK_CAPTURE(CopyMemcpy, Large, LargeFrame)->Name("FrameDecoder/Large/Memcpy");
