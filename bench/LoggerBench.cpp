// Logger throughput against spdlog's asynchronous logger: the same message, the same line
// format, rotating files of 1048576 bytes, from 1 and 4 threads, timed until every line is in
// the files. Our buffer drops lines under a flood instead of blocking, so besides calls per
// second each run reports the lines that reached the files.
#include "framework/Log/AsyncFileLogger.h"
#include "framework/Log/QuenLogger.h"

#include <benchmark/benchmark.h>
#include <spdlog/async.h>
#include <spdlog/async_logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using QuenFramework::Log::QuenLogger;

namespace {

constexpr int LinesPerThread = 20000;
constexpr const char* QuenMessage = "bench line {0}: the quick brown fox jumps over the lazy dog";
constexpr const char* SpdlogMessage = "bench line {}: the quick brown fox jumps over the lazy dog";
// "MM-dd HH:mm:ss.fff - [thread name: id]/Info: message"; the bench threads have no name.
constexpr const char* SpdlogPattern = "%m-%d %H:%M:%S.%e - [: %t]/Info: %v";

fs::path BenchRoot() { return fs::temp_directory_path() / ("quen_logger_bench_" + std::to_string(::getpid())); }

fs::path BenchFolder(const char* name) {
    static const bool cleanUp = [] { return std::atexit([] { fs::remove_all(BenchRoot()); }) == 0; }();
    (void)cleanUp;
    auto path = BenchRoot() / name;
    fs::create_directories(path);
    return path;
}

// Counts the lines in the folder's log files, then removes them for the next run.
int64_t TakeLines(const fs::path& dir) {
    int64_t lines = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".log") == std::string::npos) continue;  // rotated spdlog files too
        std::ifstream in(entry.path(), std::ios::binary);
        lines += std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
        fs::remove(entry.path());
    }
    return lines;
}

void RunThreads(int threads, const std::function<void()>& body) {
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(body);
    for (auto& w : workers) w.join();
}

// The lines our logger drops are announced on stdout, one each; during the timed part that
// output goes to /dev/null so that the terminal is not what is measured.
class StdoutToNull final {
public:
    StdoutToNull() {
        std::fflush(stdout);
        _saved = ::dup(1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
    }
    ~StdoutToNull() {
        std::fflush(stdout);
        ::dup2(_saved, 1);
        ::close(_saved);
    }
    StdoutToNull(const StdoutToNull&) = delete;
    StdoutToNull& operator=(const StdoutToNull&) = delete;

private:
    int _saved = -1;
};

void Report(benchmark::State& state, int threads, int64_t written) {
    const double calls = static_cast<double>(state.iterations()) * threads * LinesPerThread;
    state.SetItemsProcessed(static_cast<int64_t>(calls));
    state.counters["ns_per_call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["written_per_second"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate);
    state.counters["written_share"] = static_cast<double>(written) / calls;
}

void BM_Quen(benchmark::State& state, int threads) {
    static const fs::path dir = [] {
        const auto path = BenchFolder("quen");
        QuenLogger::Init(QuenFramework::Log::LogLevel::Info, path.string());
        return path;
    }();
    QuenLogger::FileLogger().Flush();
    TakeLines(dir);
    int64_t written = 0;
    for (auto _ : state) {
        {
            StdoutToNull quiet;
            RunThreads(threads, [] {
                for (int i = 0; i < LinesPerThread; ++i) QuenLogger::Info(QuenMessage, i);
            });
            QuenLogger::FileLogger().Flush();
        }
        state.PauseTiming();
        written += TakeLines(dir);
        state.ResumeTiming();
    }
    Report(state, threads, written);
}

void BM_SpdlogAsync(benchmark::State& state, int threads) {
    const fs::path dir = BenchFolder("spdlog");
    TakeLines(dir);
    int64_t written = 0;
    for (auto _ : state) {
        {
            auto pool = std::make_shared<spdlog::details::thread_pool>(8192, 1);
            auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dir / "spdlog.log").string(), 1048576, 50);
            auto logger = std::make_shared<spdlog::async_logger>("bench", sink, pool, spdlog::async_overflow_policy::block);
            logger->set_pattern(SpdlogPattern);
            RunThreads(threads, [&logger] {
                for (int i = 0; i < LinesPerThread; ++i) logger->info(SpdlogMessage, i);
            });
            logger->flush();
            logger.reset();
            pool.reset();  // joins the worker once it has written every queued line
        }
        state.PauseTiming();
        written += TakeLines(dir);
        state.ResumeTiming();
    }
    Report(state, threads, written);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Logger/1Thread/Quen", BM_Quen, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Logger/1Thread/SpdlogAsync", BM_SpdlogAsync, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Logger/4Threads/Quen", BM_Quen, 4)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Logger/4Threads/SpdlogAsync", BM_SpdlogAsync, 4)->UseRealTime()->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
