// ByteBuffer against a std::vector with a read index: frames written, then read back, in a loop,
// as the socket receive path and the frame writers use it. Both keep their storage across rounds.
#include "framework/Core/ByteBuffer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int FramesPerRound = 16;

// The plain rival: append at the end, read from an index, rewind once everything is read.
class VectorWithReadIndex final {
public:
    void Write(const uint8_t* bytes, size_t count) {
        if (_readIndex == _bytes.size()) {
            _bytes.clear();
            _readIndex = 0;
        }
        _bytes.insert(_bytes.end(), bytes, bytes + count);
    }
    size_t Read(uint8_t* out, size_t count) {
        count = std::min(count, _bytes.size() - _readIndex);
        std::memcpy(out, _bytes.data() + _readIndex, count);
        _readIndex += count;
        return count;
    }

private:
    std::vector<uint8_t> _bytes;
    size_t _readIndex = 0;
};

void WriteReadQuen(benchmark::State& state, int size) {
    const std::vector<uint8_t> frame(static_cast<size_t>(size), 0x5A);
    std::vector<uint8_t> out(static_cast<size_t>(size));
    QuenFramework::Core::ByteBuffer buffer(512);
    for (auto _ : state) {
        for (int i = 0; i < FramesPerRound; ++i) buffer.Write(frame, 0, size);
        for (int i = 0; i < FramesPerRound; ++i) benchmark::DoNotOptimize(buffer.Read(out, 0, size));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * FramesPerRound * size);
}

void WriteReadVector(benchmark::State& state, size_t size) {
    const std::vector<uint8_t> frame(size, 0x5A);
    std::vector<uint8_t> out(size);
    VectorWithReadIndex buffer;
    for (auto _ : state) {
        for (int i = 0; i < FramesPerRound; ++i) buffer.Write(frame.data(), size);
        for (int i = 0; i < FramesPerRound; ++i) benchmark::DoNotOptimize(buffer.Read(out.data(), size));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * FramesPerRound * static_cast<int64_t>(size));
}

const bool registered = [] {
    struct Size { const char* name; int bytes; };
    for (const Size size : {Size{"16", 16}, Size{"1K", 1024}, Size{"60K", 60 * 1024}}) {
        const std::string prefix = std::string("ByteBuffer/WriteRead") + size.name;
        benchmark::RegisterBenchmark((prefix + "/Quen").c_str(), WriteReadQuen, size.bytes);
        benchmark::RegisterBenchmark((prefix + "/VectorWithReadIndex").c_str(), WriteReadVector, static_cast<size_t>(size.bytes));
    }
    return true;
}();

} // namespace
