// Many loads of the module in one process, as a host that opens and leaves it all day: after the
// first loads have warmed what is kept on purpose (bundles, core services, caches), each further
// load and unload leaves the scene records, open files, threads and heap in use where they were.
#include "tests/e2e/support/E2eSupport.h"

#include "engine/Objects/ObjectWorld.h"
#include "TestPaths.h"

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace QuenE2e;

namespace {

// QUEN_SOAK_LOADS runs a longer soak by hand; QUEN_SOAK_TRACE prints each load's figures.
const int Loads = std::getenv("QUEN_SOAK_LOADS") != nullptr ? std::atoi(std::getenv("QUEN_SOAK_LOADS")) : 50;
constexpr int WarmLoads = 30;  // the first loads fill what is kept for later loads (the HTTP client's caches)
// Heap growth allowed from the end of the warm loads to the last (the allocator's own caches
// move by some kilobytes); a kilobyte or more kept for good each load passes it.
constexpr std::size_t HeapBound = 20 * 1024;

std::size_t EntriesIn(const char* folder) {
    std::error_code error;
    std::size_t count = 0;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        ++count;
    }
    return count;
}

std::size_t OpenFiles() { return EntriesIn("/proc/self/fd"); }
std::size_t Threads() { return EntriesIn("/proc/self/task"); }
std::size_t HeapInUse() { return ::mallinfo2().uordblks; }

// The sanitizers keep freed memory aside and count it their own way.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool HeapIsMalloc = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool HeapIsMalloc = false;
#else
constexpr bool HeapIsMalloc = true;
#endif
#else
constexpr bool HeapIsMalloc = true;
#endif

} // namespace

TEST_F(ModuleBoot, ManyLoadsKeepSceneRecordsFilesThreadsAndHeapFlat) {
    auto& world = TesselEngine::ObjectWorld::Current();
    std::size_t scenesWarm = 0;
    std::size_t filesWarm = 0;
    std::size_t threadsWarm = 0;
    std::size_t heapWarm = 0;
    for (int load = 1; load <= Loads; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        log.Clear();  // the capture would grow by the lines of each load
        scenes.clear();
        web.ClearRequests();
        {
            // A host of this load only, so what it records of the load goes with it. The web peer
            // stays: the module's HTTP client keeps its connection to the one origin.
            Host::HostPeer loadHost;
            loadHost.SetScenario(Host::Scenario::Load(E2E_HOST_SCENARIO));
            loadHost.Start();
            TesselEngine::Android::HostActivity::Instance().GetIntent().PutExtra("ServerPort", static_cast<int>(loadHost.Port()));

            LoadModule();
            ASSERT_TRUE(BootToTarget());
            App::Current().Unload();
            ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
            ASSERT_TRUE(loadHost.WaitForDisconnection(Guard));
            ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeDisconnected"));
            engine->RunFrames(2);
        }
        if (std::getenv("QUEN_SOAK_TRACE") != nullptr) std::printf("load %d heap %zu scenes %zu\n", load, HeapInUse(), world.SceneRecordCount());
        if (load < WarmLoads) continue;
        if (load == WarmLoads) {
            scenesWarm = world.SceneRecordCount();
            filesWarm = OpenFiles();
            threadsWarm = Threads();
            heapWarm = HeapInUse();
            continue;
        }
        EXPECT_EQ(world.SceneRecordCount(), scenesWarm);
        // A socket's or a thread's end comes on its own thread: waited for, not assumed.
        EXPECT_TRUE(QuenTest::WaitUntil([&] { return OpenFiles() <= filesWarm; })) << OpenFiles() << " files, " << filesWarm << " before";
        EXPECT_TRUE(QuenTest::WaitUntil([&] { return Threads() <= threadsWarm; })) << Threads() << " threads, " << threadsWarm << " before";
    }
    if (HeapIsMalloc) {
        const std::size_t heap = HeapInUse();
        EXPECT_LE(heap, heapWarm + HeapBound) << "heap in use grew by " << static_cast<long>(heap - heapWarm) << " bytes over "
                                              << Loads - WarmLoads << " loads";
    }
}
