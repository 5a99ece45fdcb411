// The hop to the main thread and the per-frame hook that empties the queue.
#include "tests/framework/support/LoadedModule.h"

#include "framework/MainThreadDispatcher.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Utils/PlayerLoopUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using QuenFramework::MainThreadDispatcher;
using QuenFramework::PlayerLoopHooker;
using QuenFramework::Utils::PlayerLoopUtils;
using TesselEngine::PlayerLoopPhases::Update;

namespace {

using Journal = std::vector<std::string>;

class MainThreadDispatcherTest : public QuenTest::LoadedModuleTest {
protected:
    // Runs body on a fresh thread and waits for it to finish.
    static void OnWorker(const std::function<void()>& body) {
        // The join means that when OnWorker returns, whatever the body queued is already in the
        // queue and the next frame can be checked without waiting.
        std::thread worker(body);
        worker.join();
    }
};

} // namespace

TEST_F(MainThreadDispatcherTest, RunsInlineOnTheMainThreadAndQueuesElsewhere) {
    Journal journal;
    MainThreadDispatcher::Run([&] { journal.push_back("inline"); });
    EXPECT_EQ(journal, (Journal{"inline"}));

    // Starts as true so that the check below fails if the worker never sets it.
    bool workerIsMain = true;
    OnWorker([&] {
        workerIsMain = MainThreadDispatcher::IsMainThread();
        // The label is chosen when the action runs, not when it is queued, so it records the
        // thread that carried it out.
        MainThreadDispatcher::Run([&] { journal.push_back(MainThreadDispatcher::IsMainThread() ? "queued on main" : "queued off main"); });
    });
    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(journal, (Journal{"inline"}));

    engine->Step();
    EXPECT_EQ(journal, (Journal{"inline", "queued on main"}));
    // A second frame adds nothing, which shows that an action leaves the queue once it has run.
    engine->Step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(MainThreadDispatcherTest, APassAlsoRunsActionsAddedWhileItRuns) {
    Journal journal;
    OnWorker([&] {
        MainThreadDispatcher::Run([&] {
            journal.push_back("first");
            // Add puts the action in the queue even on the main thread, so it lands behind
            // "second". Run would have executed it on the spot and given "first", "added
            // meanwhile", "second".
            PlayerLoopHooker::Add([&] { journal.push_back("added meanwhile"); });
        });
        MainThreadDispatcher::Run([&] { journal.push_back("second"); });
    });
    engine->Step();
    EXPECT_EQ(journal, (Journal{"first", "second", "added meanwhile"}));
}

TEST_F(MainThreadDispatcherTest, AThrowingActionEndsThePassAndTheRestWaitsForTheNextFrame) {
    Journal journal;
    int updates = 0;
    const auto token = PlayerLoopHooker::PlayerLoopUpdateEvent.Subscribe([&] { ++updates; });
    OnWorker([&] {
        MainThreadDispatcher::Run([&] { journal.push_back("before"); });
        MainThreadDispatcher::Run([] { throw std::runtime_error("action failed"); });
        MainThreadDispatcher::Run([&] { journal.push_back("after"); });
    });

    // The exception travels out through the engine's step. That frame also skips the update event,
    // which is raised after the queue, so updates stays 0.
    EXPECT_THROW(engine->Step(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"before"}));
    EXPECT_EQ(updates, 0);

    // The next frame goes on with "after" and does not throw, so the failed action is dropped, not
    // tried again.
    engine->Step();
    EXPECT_EQ(journal, (Journal{"before", "after"}));
    EXPECT_EQ(updates, 1);
    // The event is static and outlives the test. Left subscribed, the lambda would later write to
    // a local that is gone.
    PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(token);
}

TEST_F(MainThreadDispatcherTest, RaisesTheUpdateEventOncePerFrameAfterTheQueue) {
    Journal journal;
    const auto token = PlayerLoopHooker::PlayerLoopUpdateEvent.Subscribe([&] { journal.push_back("update"); });
    OnWorker([&] { MainThreadDispatcher::Run([&] { journal.push_back("action"); }); });
    // Two frames separate the two behaviours: the action runs once, the update event in both
    // frames.
    engine->RunFrames(2);
    EXPECT_EQ(journal, (Journal{"action", "update", "update"}));
    PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(token);
}

TEST_F(MainThreadDispatcherTest, UnloadDiscardsQueuedActions) {
    bool ran = false;
    OnWorker([&] { MainThreadDispatcher::Run([&] { ran = true; }); });
    // The action is already queued at this point, so the frames that follow would run it if Unload
    // left it in place.
    PlayerLoopHooker::Unload();
    engine->RunFrames(2);
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadDispatcherTest, HookRunsLastInTheUpdatePhase) {
    const auto loop = TesselEngine::PlayerLoop::GetCurrentPlayerLoop();
    const int index = PlayerLoopUtils::FindPlayerLoopEntryIndex(&PlayerLoopHooker::OnUpdate, loop, typeid(Update));
    const TesselEngine::PlayerLoopSystem* update = nullptr;
    // The pointer refers into the local copy of the loop, which has to stay alive for the checks
    // below.
    for (const auto& phase : loop.subSystemList) {
        if (phase.type == typeid(Update)) update = &phase;
    }
    ASSERT_NE(update, nullptr);
    // The index counts from 0 within the Update phase, so the last of n entries is n - 1.
    EXPECT_EQ(index, static_cast<int>(update->subSystemList.size()) - 1);
    EXPECT_EQ(update->subSystemList.back().type, typeid(PlayerLoopHooker));
    EXPECT_EQ(update->subSystemList.back().typeName, "PlayerLoopHooker");

    // After the resumed routines, before the tweens.
    Journal journal;
    // Listeners on two built-in systems mark the moments before and after the hook, which checks
    // the order as frames really run and not just the position in the list.
    engine->Builtin(TesselEngine::BuiltinSystem::UpdateRoutines).Subscribe([&] { journal.push_back("routines"); });
    engine->Builtin(TesselEngine::BuiltinSystem::Tweens).Subscribe([&] { journal.push_back("tweens"); });
    const auto token = PlayerLoopHooker::PlayerLoopUpdateEvent.Subscribe([&] { journal.push_back("hook"); });
    engine->Step();
    EXPECT_EQ(journal, (Journal{"routines", "hook", "tweens"}));
    PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(token);
}

// Four workers queue 2000 numbered actions each while the main thread is running frames. All 8000
// must run, and those of one worker in the order it queued them; the order between workers is left
// open.
TEST_F(MainThreadDispatcherTest, ManyWorkersLoseNothingAndKeepEachWorkersOrder) {
    constexpr int workers = 4;
    constexpr int perWorker = 2000;
    // One list per worker. The lists are filled by the actions, which run on the main thread
    // alone, so they need no lock.
    std::vector<std::vector<int>> seen(workers);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        // w is copied because the loop variable changes before the thread gets to read it.
        threads.emplace_back([&, w] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < perWorker; ++i) MainThreadDispatcher::Run([&seen, w, i] { seen[w].push_back(i); });
        });
    }
    // The workers wait for this, so they begin adding together and overlap as much as possible.
    go.store(true);
    // Frames while the workers are still adding, then one after they finished.
    for (int frame = 0; frame < 20; ++frame) engine->Step();
    for (auto& t : threads) t.join();
    // The 20 frames above may end before the workers do. Once they are joined nothing more can be
    // added, and a single pass has to empty the queue.
    engine->Step();

    for (int w = 0; w < workers; ++w) {
        SCOPED_TRACE(w);
        ASSERT_EQ(seen[w].size(), static_cast<size_t>(perWorker));
        for (int i = 0; i < perWorker; ++i) ASSERT_EQ(seen[w][i], i);
    }
}
