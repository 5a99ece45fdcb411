// CPU use of the whole process while the calling thread sleeps: what a module's own threads
// (loops, timer, logger) burn while nothing is asked of them, in percent of one core.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace QuenBench {

inline double IdleCpuPercent(std::chrono::milliseconds window = std::chrono::milliseconds(200)) {
    const auto cpu = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpu();
    std::this_thread::sleep_for(window);
    const double cpuUsed = cpu() - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return 100.0 * cpuUsed / wall;
}

} // namespace QuenBench
