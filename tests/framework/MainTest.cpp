// Start-up, unload and re-load of the module in one process, and the application object's
// contracts.
#include "tests/framework/support/LoadedModule.h"

#include "engine/CrashReport/CrashReporter.h"
#include "engine/Platform/Application.h"
#include "engine/Threading/Thread.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/DeviceInfo.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/NetworkInfo.h"
#include "framework/Server.h"
#include "framework/Utils/EnvUtils.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using QuenFramework::App;
using QuenFramework::InvalidOperationException;
using QuenFramework::Main;
using QuenFramework::PlayerLoopHooker;
using QuenFramework::Core::EventMessage;
using TesselEngine::CrashReporter;
using State = App::AppState;

namespace {

// Whether want appears in got in this order (other lines may come between).
bool InOrder(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    // The search resumes just after the last match, so a line wanted twice must be there twice.
    // With got {a, x, b}, wanting {a, b} holds and wanting {b, a} does not. An empty want always
    // holds.
    auto at = got.begin();
    for (const auto& line : want) {
        at = std::find(at, got.end(), line);
        if (at == got.end()) return false;
        ++at;
    }
    return true;
}

// Counts deliveries, so a test can tell whether a message still reaches a registered handler.
class Counter final : public QuenFramework::Core::EventMessageHandler {
public:
    int count = 0;
    void HandleEventMessage(const EventMessage&) override { ++count; }
};

using MainTest = QuenTest::LoadedModuleTest;

} // namespace

TEST(MainFirstLoad, BuildsTheCoreAndRecordsTheMainThread) {
    // The application object lives as long as the process, so its first load can be observed only
    // once. If an earlier test loaded the module, the state is no longer None and there is nothing
    // left to check here.
    if (App::Current().State() != State::None) GTEST_SKIP() << "the process's first load already ran in an earlier test";
    TesselEngine::LaunchSettings settings;
    settings.isDebugBuild = true;
    TesselEngine::Engine engine(settings);
    // The capture has to exist before Load, whose first line is part of the expected order.
    QuenTest::LogCapture log;
    EXPECT_EQ(App::Current().EventBus(), nullptr);

    Main::Load();

    EXPECT_TRUE(InOrder(log.Messages(), {"Main.Load", "Main.RegisterBusinessManagers", "App.Initialize", "EventBus()",
                                         "App.Initialize Done", "Main.Load done"}));
    auto& app = App::Current();
    // Load builds the core services but leaves the state at Initializing; it does not reach
    // AllInitialized by itself.
    EXPECT_EQ(app.State(), State::Initializing);
    EXPECT_NE(app.EventBus(), nullptr);
    EXPECT_NE(app.Server(), nullptr);
    EXPECT_NE(app.DeviceInfo(), nullptr);
    EXPECT_NE(app.NetworkInfo(), nullptr);
    EXPECT_EQ(app.Server()->Env(), QuenFramework::Server::ServerEnv::Unknown);
    EXPECT_TRUE(QuenFramework::Utils::EnvUtils::IsDebugBuild.load());
    // The main thread is the one that called Load, which here is the test's own thread.
    EXPECT_EQ(PlayerLoopHooker::MainThreadID(), TesselEngine::Thread::CurrentManagedThreadId());
    EXPECT_TRUE(QuenTest::HookIsInstalled());

    const auto crash = CrashReporter::Current();
    EXPECT_TRUE(crash.started);
    EXPECT_EQ(crash.appId, QuenFramework::CrashReportSettings{}.appId);
    EXPECT_EQ(crash.reportLevel, TesselEngine::CrashReportLevel::Exception);
    EXPECT_TRUE(crash.uncaughtExceptionHandlerEnabled);
}

TEST_F(MainTest, InitializeCoreRefusesEveryStateButInitializing) {
    auto& app = App::Current();
    // The state belongs to the shared application object, so it is put back at the end for the
    // tests that follow.
    const State saved = app.State();
    auto* bus = app.EventBus();
    // Lists the states other than Initializing. Even None is refused, with the same message as the
    // rest.
    for (State state : {State::None, State::BridgeInitialized, State::AllInitialized, State::Unloading, State::Unloaded}) {
        SCOPED_TRACE(static_cast<int>(state));
        app.SetState(state);
        try {
            app.InitializeCore();
            ADD_FAILURE() << "no error";
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "App has initialized");
        }
        // The refusal must come before anything is rebuilt, so the bus is still the same object.
        EXPECT_EQ(app.EventBus(), bus);
    }
    app.SetState(saved);
}

TEST_F(MainTest, UnloadTearsDownAndALaterLoadReusesTheServices) {
    auto& app = App::Current();
    // These pointers are kept to compare identity after the second load: the same services must
    // come back, not equal new ones.
    auto* bus = app.EventBus();
    auto* network = app.NetworkInfo();
    auto* server = app.Server();
    const auto types = QuenFramework::GlobalManagerCenter::ManagerTypes.size();
    Counter counter;
    // Never unregistered by the test, so the later zero count shows that the unload itself cut the
    // handler off.
    counter.RegisterEventMessage(77);
    bool queuedRan = false;
    // Run on the main thread would execute at once, so another thread is used to leave the action
    // in the queue. The join makes sure it is waiting there before the unload starts.
    std::thread([&] { QuenFramework::MainThreadDispatcher::Run([&] { queuedRan = true; }); }).join();

    QuenTest::LogCapture log;
    app.Unload();
    // Unload on its own stops halfway, and the scene's unload event takes the state on to
    // Unloaded.
    EXPECT_EQ(app.State(), State::Unloading);
    Main::OnSceneUnloaded(TesselEngine::Scene{});  // as the engine reports the scene unloaded at the end of the frame
    EXPECT_EQ(app.State(), State::Unloaded);
    EXPECT_TRUE(InOrder(log.Messages(), {"App.Unload", "Main.Unloaded", "App.Stop", "PlayerLoopHooker.Unload", "Main.Unloaded done"}));

    // Two frames give a leftover action the chance to run, which it must not take.
    engine->RunFrames(2);
    EXPECT_FALSE(queuedRan);
    // Posting through the old pointer must still work, since the bus outlives the unload.
    bus->Post(EventMessage(77, {}));
    EXPECT_EQ(counter.count, 0);

    // A load after an unload takes a shorter path: it logs its own line, never reaches "Main.Load
    // done" and returns the state to Initializing.
    Main::Load();
    EXPECT_TRUE(log.Contains("Main.Load, app unloaded."));
    EXPECT_FALSE(log.Contains("Main.Load done"));
    EXPECT_EQ(app.State(), State::Initializing);
    EXPECT_EQ(app.EventBus(), bus);
    EXPECT_EQ(app.NetworkInfo(), network);
    EXPECT_EQ(app.Server(), server);
    // An unchanged count means the second load did not register the manager types again.
    EXPECT_EQ(QuenFramework::GlobalManagerCenter::ManagerTypes.size(), types);
}

// The same event that completes an unload must be ignored when no unload was asked for, because
// ordinary scene changes raise it too.
TEST_F(MainTest, SceneUnloadOutsideAnUnloadChangesNothing) {
    QuenTest::LogCapture log;
    const State saved = App::Current().State();
    Main::OnSceneUnloaded(TesselEngine::Scene{});
    EXPECT_EQ(App::Current().State(), saved);
    EXPECT_FALSE(log.Contains("Main.Unloaded"));
}

TEST_F(MainTest, TellsTheCrashReporterTheLoadedScene) {
    // The reporter is expected to hold the number given here, 3, and not the scene's name.
    TesselEngine::SceneManager::Register("Three", 3, {});
    TesselEngine::SceneManager::LoadScene("Three");
    engine->Step();
    EXPECT_EQ(CrashReporter::Current().currentScene, 3);
}

TEST_F(MainTest, LowMemoryIsHandledOncePerNotification) {
    QuenTest::LogCapture log;
    TesselEngine::Application::SimulateLowMemory();
    const auto messages = log.Messages();
    // Counts exact matches, so a handler subscribed twice, for example by a repeated load, would
    // show up as 2.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Main.OnLowMemory"), 1);
}

TEST_F(MainTest, SetServerStoresTheHostsEnvironment) {
    auto& app = App::Current();
    // Each call replaces the value before it: 2 is production, 1 is not, and 0 goes back to
    // Unknown.
    app.SetServer(2);
    EXPECT_TRUE(app.Server()->IsProductionEnv());
    app.SetServer(1);
    EXPECT_FALSE(app.Server()->IsProductionEnv());
    app.SetServer(0);
    EXPECT_EQ(app.Server()->Env(), QuenFramework::Server::ServerEnv::Unknown);
}

TEST(DeviceInfo, PhoneTypeIsOneOnlyOnAndroid) {
    using TesselEngine::RuntimePlatform;
    struct Case { RuntimePlatform platform; int phoneType; };
    const Case cases[] = {
        {RuntimePlatform::Android, 1},
        {RuntimePlatform::IPhonePlayer, 0},
        {RuntimePlatform::Editor, 0},
        {RuntimePlatform::LinuxPlayer, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        TesselEngine::LaunchSettings settings;
        settings.platform = c.platform;
        // PhoneType takes no argument and depends on the running engine's platform, so each case
        // starts an engine of its own, which ends with the iteration.
        TesselEngine::Engine engine(settings);
        EXPECT_EQ(QuenFramework::DeviceInfo::PhoneType(), c.phoneType);
    }
}
