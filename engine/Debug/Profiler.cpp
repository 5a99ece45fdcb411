/*
 * Answers each memory query with a fresh reading of glibc's mallinfo2.
 */
#include "engine/Debug/Profiler.h"

#include <malloc.h>

namespace TesselEngine {

namespace {

struct Figures {
    int64_t allocated;
    int64_t reserved;
};

Figures Read() {
    const struct mallinfo2 info = ::mallinfo2();
    // Separately mapped blocks are counted in hblkhd but not in arena, so both sums add it.
    const auto allocated = static_cast<int64_t>(info.uordblks + info.hblkhd);
    const auto reserved = static_cast<int64_t>(info.arena + info.hblkhd);
    // Reserved is raised to at least allocated, so the unused part is never negative: 100
    // allocated against 80 reserved gives 100 and 100, unused 0.
    return {allocated, reserved < allocated ? allocated : reserved};
}

} // namespace

int64_t Profiler::GetTotalAllocatedMemoryLong() { return Read().allocated; }
int64_t Profiler::GetTotalReservedMemoryLong() { return Read().reserved; }
int64_t Profiler::GetTotalUnusedReservedMemoryLong() {
    const Figures f = Read();
    return f.reserved - f.allocated;
}
int64_t Profiler::usedHeapSizeLong() { return Read().allocated; }
int64_t Profiler::GetMonoHeapSizeLong() { return Read().reserved; }
int64_t Profiler::GetMonoUsedSizeLong() { return Read().allocated; }

} // namespace TesselEngine
