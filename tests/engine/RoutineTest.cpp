// Timed routines: each wait resumes on the right frame and time; routines end with their
// behaviour's object, and when stopped.
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TesselEngine;

namespace {

// Drives coroutines frame by frame and checks when each one resumes and what ends it. Host is a
// bare behaviour that owns the routines and logs its own Update and LateUpdate, which gives the
// resumptions something to be ordered against. ResumeAfter records the frame before and after a
// single wait, while Counter runs endlessly and counts its resumptions. Starting a routine runs it
// at once up to its first wait, and each engine step may then resume it.
class Host final : public Behaviour {
public:
    std::vector<std::string> log;
    void Update() override { log.push_back("Update " + std::to_string(Time::frameCount())); }
    void LateUpdate() override { log.push_back("LateUpdate " + std::to_string(Time::frameCount())); }
};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// The wait is taken by value and so lives in the coroutine's own frame. The vector is only
// referenced and must stay alive for as long as the routine may resume.
Routine ResumeAfter(detail::WaitAwaiter wait, std::vector<int64_t>& frames) {
    frames.push_back(Time::frameCount());
    co_await std::move(wait);
    frames.push_back(Time::frameCount());
}

Routine Counter(int& count) {
    while (true) {
        // Counts before waiting, so the start itself gives 1 and each later resumption adds 1.
        ++count;
        co_await NextFrame();
    }
}

} // namespace

TEST(Routine, EachWaitResumesOnItsFrame) {
    struct Case {
        const char* name;
        double dt;
        double timeScale;
        // A factory and not a ready-made wait, so that each wait is built inside the loop, after
        // that case's engine exists.
        std::function<detail::WaitAwaiter()> wait;
        int64_t resumeFrame;
    };
    bool flag = false;
    // At 0.02 s a frame, 0.1 s takes 5 frames. At half speed a frame adds only 0.01 s of game
    // time, hence 10, while real time still needs 5. The fixed-step case uses frames of 0.01 s,
    // and its first frame does not yet resume the routine.
    const Case cases[] = {
        {"next frame", 0.02, 1, [] { return NextFrame(); }, 1},
        {"zero seconds still waits a frame", 0.02, 1, [] { return WaitForSeconds(0); }, 1},
        {"game seconds", 0.02, 1, [] { return WaitForSeconds(0.1); }, 5},
        {"game seconds, half speed", 0.02, 0.5, [] { return WaitForSeconds(0.1); }, 10},
        {"real seconds ignore the time scale", 0.02, 0.5, [] { return WaitForSecondsRealtime(0.1); }, 5},
        {"fixed step", 0.01, 1, [] { return WaitForFixedUpdate(); }, 2},
        {"end of frame", 0.02, 1, [] { return WaitForEndOfFrame(); }, 1},
        {"until a predicate", 0.02, 1, [&] { return WaitUntil([&] { return flag; }); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.SetTimeScale(c.timeScale);
        flag = false;
        std::vector<int64_t> frames;
        MakeHost()->StartCoroutine(ResumeAfter(c.wait(), frames));
        EXPECT_EQ(frames, (std::vector<int64_t>{0})) << "runs at once up to its first wait";
        // The limit of 12 lies above the longest expected wait of 10, so a wait that never resumes
        // ends the loop and fails the comparison below.
        for (int i = 0; i < 12 && frames.size() < 2; ++i) {
            // Set after frame 3 and before frame 4 runs, so the predicate first holds in frame 4.
            if (engine.FrameCount() == 3) flag = true;
            engine.Step(c.dt);
        }
        EXPECT_EQ(frames, (std::vector<int64_t>{0, c.resumeFrame}));
    }
}

TEST(Routine, ResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
    Engine engine;
    Host* host = MakeHost();
    // The host is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, whereas captures stay in the lambda object.
    auto routine = [](Host* h) -> Routine {
        co_await NextFrame();
        h->log.push_back("next frame");
        co_await WaitForEndOfFrame();
        h->log.push_back("end of frame");
    };
    host->StartCoroutine(routine(host));
    engine.Step();
    // The second step shows that the routine has finished, as frame 2 logs only the host's own two
    // lines.
    engine.Step();
        // Started before frame 1, so frame 1 is its next frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"Update 1", "next frame", "LateUpdate 1", "end of frame", "Update 2", "LateUpdate 2"}));
}

TEST(Routine, WaitsForAnOperation) {
    Engine engine;
    SceneManager::Register("Next", 1, {});
    Host* host = MakeHost();
    // Additive, so the scene that holds the host is not replaced and the waiting routine survives
    // the load.
    auto load = SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive);
    std::vector<int64_t> frames;
    host->StartCoroutine(ResumeAfter(WaitForOperation(load), frames));
    engine.RunFrames(6);
    // 0.3, 0.6, 0.9 at the ends of frames 1-3, activation at the end of frame 4, seen in frame 5.
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 5}));
}

TEST(Routine, NestedRoutineRunsToItsEndFirst) {
    Engine engine;
    Host* host = MakeHost();
    std::vector<std::string> steps;
    auto inner = [](std::vector<std::string>& s) -> Routine {
        s.push_back("inner start " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        s.push_back("inner end " + std::to_string(Time::frameCount()));
    };
    // Captures inner by reference and reads it when the routine reaches its co_await, so both
    // lambdas must outlive the run. They do, as locals of this test.
    auto outer = [&](std::vector<std::string>& s) -> Routine {
        s.push_back("outer start");
        // The inner routine starts within the same frame, and the outer one continues in the frame
        // where the inner ends, without losing a frame: both log frame 1. Only the next wait moves
        // on to frame 2.
        co_await inner(s);
        s.push_back("outer end " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        s.push_back("outer last " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(outer(steps));
    engine.RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start 0", "inner end 1", "outer end 1", "outer last 2"}));
}

TEST(Routine, EndsWithItsObjectOrWhenStopped) {
    struct Case {
        const char* name;
        std::function<void(Host&, Coroutine)> act;
        int countAfter;  // 3 when stopped at once
    };
    // Each case acts when the count is 3: one for the start and two for the frames run. Stopping
    // at once leaves 3, a deferred Destroy allows one more resumption and gives 4, and a disabled
    // behaviour goes on for all three further frames, giving 6.
    const Case cases[] = {
        {"stopped by its handle", [](Host& h, Coroutine c) { h.StopCoroutine(c); }, 3},
        {"all stopped", [](Host& h, Coroutine) { h.StopAllCoroutines(); }, 3},
        {"object deactivated", [](Host& h, Coroutine) { h.gameObject()->SetActive(false); }, 3},
        {"parent deactivated",
         [](Host& h, Coroutine) {
             GameObject* parent = GameObject::Create("parent");
             // The host is never deactivated by a direct call here; becoming inactive through its
             // parent is enough to end the routine.
             h.transform()->SetParent(parent->transform());
             parent->SetActive(false);
         },
         3},
        {"object destroyed: runs until the end of the frame", [](Host& h, Coroutine) { Object::Destroy(h.gameObject()); }, 4},
        {"behaviour destroyed", [](Host& h, Coroutine) { Object::Destroy(&h); }, 4},
        {"behaviour destroyed at once", [](Host& h, Coroutine) { Object::DestroyImmediate(&h); }, 3},
        {"behaviour disabled: keeps running", [](Host& h, Coroutine) { h.SetEnabled(false); }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Host* host = MakeHost();
        int count = 0;
        Coroutine handle = host->StartCoroutine(Counter(count));
        EXPECT_TRUE(handle.IsValid());
        engine.RunFrames(2);
        EXPECT_EQ(count, 3);
        c.act(*host, handle);
        engine.RunFrames(3);
        EXPECT_EQ(count, c.countAfter);
    }
}

TEST(Routine, RefusedOnAnInactiveObject) {
    Engine engine;
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    int count = 0;
    // Calling Counter only creates the routine. The refusal comes before its body starts, so the
    // count stays 0 and the returned handle is invalid.
    EXPECT_FALSE(host->StartCoroutine(Counter(count)).IsValid());
    EXPECT_EQ(count, 0);
}

TEST(Routine, MayStopItselfOrDestroyItsObject) {
    Engine engine;
    Host* host = MakeHost();
    int after = 0;
    auto selfStop = [](Host* h, int& a) -> Routine {
        co_await NextFrame();
        // The stop is called from inside the running body, which still carries on to its next
        // co_await. It is not resumed from there, so the increment is never reached.
        h->StopAllCoroutines();
        co_await NextFrame();
        ++a;
    };
    auto selfDestroy = [](Host* h, int& a) -> Routine {
        co_await NextFrame();
        // After this call h no longer points to a live behaviour, so nothing below may use it.
        Object::DestroyImmediate(h->gameObject());
        co_await NextFrame();
        ++a;
    };
    // A wait condition that stops its own routine (or destroys the object) ends it there.
    auto stoppedByItsWait = [](Host* h, int& a) -> Routine {
        // The predicate returns true after stopping its routine. If the stop were ignored, the
        // wait would be satisfied and the increment would run.
        auto wait = WaitUntil([h] {
            h->StopAllCoroutines();
            return true;
        });
        co_await std::move(wait);
        ++a;
    };
    host->StartCoroutine(selfStop(host, after));
    // A host of its own, because StopAllCoroutines ends every routine on the behaviour it is
    // called on.
    Host* waiter = MakeHost("waiter");
    waiter->StartCoroutine(stoppedByItsWait(waiter, after));
    engine.RunFrames(3);
    // The Ref can be tested after the object is destroyed, which the raw host pointer cannot.
    Ref<GameObject> object = host->gameObject();
    // Started only after selfStop has had its frames, since both share this host and the earlier
    // StopAllCoroutines would have ended this one too.
    host->StartCoroutine(selfDestroy(host, after));
    engine.RunFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(object);
}

TEST(Routine, ExceptionEndsTheRoutineAndIsLogged) {
    Engine engine;
    // Empties the console, so that a matching line can only come from this test.
    Console::Clear();
    Host* host = MakeHost();
    int count = 0;
    auto failing = [](int& n) -> Routine {
        ++n;
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    };
    host->StartCoroutine(failing(count));
    host->StartCoroutine(Counter(count));
    engine.RunFrames(3);
    // The failing routine adds 1 before it throws. Counter adds 4, one at its start and one in
    // each of three frames, so the exception neither leaves RunFrames nor stops the other routine
    // on the same host.
    EXPECT_EQ(count, 1 + 4);
    bool logged = false;
    for (const auto& line : Console::Lines()) logged = logged || line.text.find("routine failed") != std::string::npos;
    EXPECT_TRUE(logged);
}
