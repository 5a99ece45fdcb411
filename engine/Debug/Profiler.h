// The runtime's memory statistics, in bytes, read from the process's allocator: what it has
// handed out, what it holds from the system, and the part of that not in use. The engine has no
// managed heap of its own, so the managed figures report the same allocator.
#pragma once

#include <cstdint>

namespace TesselEngine {

class Profiler final {
public:
    [[nodiscard]] static int64_t GetTotalAllocatedMemoryLong();
    [[nodiscard]] static int64_t GetTotalReservedMemoryLong();
    [[nodiscard]] static int64_t GetTotalUnusedReservedMemoryLong();
    [[nodiscard]] static int64_t usedHeapSizeLong();
    [[nodiscard]] static int64_t GetMonoHeapSizeLong();
    [[nodiscard]] static int64_t GetMonoUsedSizeLong();
};

} // namespace TesselEngine
