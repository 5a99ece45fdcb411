// The module in one process against the host peer over loopback, as the host app runs it: the
// splash connects, the host's five init operations, the open-scene request, the farm's preloader,
// the loading scene and the target scene; then unload, teardown and a second load that keeps
// the core services. Also the link closed by the host and a connection that never comes up.
#include "comm/CommServices.h"
#include "comm/Scenes/Loading/LoadingPrefab.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "comm/Scenes/Splash/SplashSceneController.h"
#include "engine/Android/HostActivity.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Main.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"
#include "support/LogCapture.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

using namespace QuenFramework;
using Scenes::SceneControllerManager;
using Scenes::Splash::SceneFeature;
using Scenes::Splash::SceneFeatureRegistry;
using API::FromNative::Model::Init::SceneType;
namespace Host = QuenTools::Host;

namespace {

constexpr auto Guard = std::chrono::seconds(20);

// The target of the farm's open-scene request until the farm scene exists.
class E2eSceneController final : public Scenes::SceneController {
public:
    std::string SceneName() const override { return "E2eScene"; }
    std::optional<Scenes::SceneLoadingParam> LoadingParams() const override { return Scenes::SceneLoadingParamBuilder::Farm(); }
};

class ModuleBoot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TesselEngine::LaunchSettings settings;
        // One folder per process: ctest runs the cases side by side.
        settings.rootFolder = (std::filesystem::temp_directory_path() / ("quen_e2e_" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(settings.rootFolder);
        engine = new TesselEngine::Engine(settings);  // lives for the process, as the host's engine does
        InstallCommServices();
        SceneFeatureRegistry::Register(SceneType::Farm, SceneFeature::Of<E2eSceneController>());
        TesselEngine::SceneManager::Register("E2eScene", 5, [](TesselEngine::Scene) {
            TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
        });
    }

    void SetUp() override {
        host.SetScenario(Host::Scenario::Load(E2E_HOST_SCENARIO));
        host.Start();
        TesselEngine::Android::HostActivity::Instance().GetIntent().PutExtra("ServerPort", static_cast<int>(host.Port()));
        _scenesToken = TesselEngine::SceneManager::sceneLoaded().Subscribe(
            [this](TesselEngine::Scene scene, TesselEngine::LoadSceneMode) { scenes.push_back(scene.name()); });
    }
    void TearDown() override {
        if (App::Current().State() != App::AppState::Unloaded && App::Current().State() != App::AppState::None) {
            App::Current().Unload();
            (void)StepUntil([] { return App::Current().State() == App::AppState::Unloaded; });
        }
        if (host.ConnectionCount() > 0) (void)StepUntilLinkEnded();
        host.Stop();
        TesselEngine::SceneManager::sceneLoaded().Unsubscribe(_scenesToken);
    }

    // The module has heard of its link's end and handled it on the main thread, as it would
    // long before the host opens it again.
    bool StepUntilLinkEnded() {
        if (!host.WaitForDisconnection(Guard)) return false;
        if (!StepUntil([this] { return IndexOf("BridgeProxy.OnBridgeDisconnected") >= 0; })) return false;
        engine->RunFrames(2);
        return true;
    }

    // What the engine does when the host opens the module: start-up, then the first scene.
    static void LoadModule() {
        Main::Load();
        TesselEngine::SceneManager::LoadScene("SplashScene");
    }

    // Steps frames of 20 ms game time until done holds; the bridge's threads run meanwhile.
    static bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + Guard;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->Step(0.02);
            std::this_thread::yield();
        }
        return true;
    }

    static bool InTarget() {
        return SceneControllerManager::Get<E2eSceneController>() != nullptr && TesselEngine::SceneManager::GetActiveScene().name() == "E2eScene" &&
               !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
    }

    [[nodiscard]] std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Messages()) {
            if (line.starts_with(prefix)) lines.push_back(line);
        }
        return lines;
    }
    [[nodiscard]] long IndexOf(const std::string& line) const {
        const auto messages = log.Messages();
        const auto found = std::find(messages.begin(), messages.end(), line);
        return found == messages.end() ? -1 : static_cast<long>(found - messages.begin());
    }

    static inline TesselEngine::Engine* engine = nullptr;
    Host::HostPeer host;
    QuenTest::LogCapture log;
    std::vector<std::string> scenes;

private:
    TesselEngine::EventToken _scenesToken;
};

TEST_F(ModuleBoot, BootsThroughSplashAndLoadingSceneUnloadsAndLoadsAgain) {
    LoadModule();
    auto* bus = App::Current().EventBus();
    auto* bridge = App::Current().BridgeProxy();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(bridge, nullptr);
    ASSERT_TRUE(StepUntil(InTarget)) << "the target scene never opened";

    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);
    EXPECT_EQ(host.ConnectionCount(), 1u);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoadingScene", "E2eScene"}));
    // The splash's outcomes, in order, and the managers' data step between them.
    const long initDone = IndexOf("Splash LoadAssetStateChanged state=InitDone");
    const long managerData = IndexOf("GlobalManagerCenter.InitManagerData");
    const long success = IndexOf("Splash LoadAssetStateChanged state=Success");
    ASSERT_GE(initDone, 0);
    EXPECT_LT(managerData, initDone);
    EXPECT_GT(managerData, IndexOf("GlobalManagerCenter.CreateManagers"));
    EXPECT_GT(success, initDone);
    const auto created = Matching("GlobalManagerCenter.CreateManagers -> ");
    const auto initialised = Matching("GlobalManagerCenter.InitManagerData -> ");
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(initialised.size(), created.size()) << "every global manager's OnInitData";
    EXPECT_GE(IndexOf("Start Load E2eScene"), 0);

    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    ASSERT_TRUE(StepUntilLinkEnded());
    // Teardown: managers destroyed first, then the core services stopped.
    const long unloaded = IndexOf("Main.Unloaded");
    const long destroyed = IndexOf("GlobalManagerCenter.DestroyManagers");
    const long stopped = IndexOf("App.Stop");
    ASSERT_GE(unloaded, 0);
    EXPECT_TRUE(destroyed < 0 || destroyed > unloaded);
    EXPECT_GT(stopped, unloaded);
    EXPECT_EQ(Matching("GlobalManagerCenter.ClearManagerData -> ").size(), created.size()) << "every manager torn down";

    // The host opens the module again in the same process.
    scenes.clear();
    const size_t createdBefore = Matching("GlobalManagerCenter.CreateManagers -> ").size();
    const size_t coreBefore = Matching("App.Initialize").size();
    LoadModule();
    EXPECT_EQ(App::Current().EventBus(), bus) << "core services are kept across loads";
    EXPECT_EQ(App::Current().BridgeProxy(), bridge);
    ASSERT_TRUE(StepUntil(InTarget)) << "the second load never opened the target";
    EXPECT_EQ(host.ConnectionCount(), 2u);
    EXPECT_EQ(Matching("GlobalManagerCenter.CreateManagers -> ").size(), 2 * createdBefore) << "managers rebuilt";
    EXPECT_EQ(Matching("App.Initialize").size(), coreBefore) << "the core services are not made again";
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoadingScene", "E2eScene"}));
}

TEST_F(ModuleBoot, HostClosingTheLinkUnloadsTheModule) {
    LoadModule();
    ASSERT_TRUE(StepUntil(InTarget));
    host.Close();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; })) << "the dropped link left the module loaded";
    EXPECT_EQ(SceneControllerManager::Get<E2eSceneController>(), nullptr);
}

TEST_F(ModuleBoot, FailedConnectShowsTheBootFailurePanelWhoseButtonUnloads) {
    host.Stop();  // nothing listens on the port the host passed
    LoadModule();
    // The panel is part of the splash screen from the start, hidden until the failure.
    const auto panelShown = [] {
        const auto* panel = TesselEngine::GameObject::Find("AccidentPanelUI");
        return panel != nullptr && panel->activeInHierarchy();
    };
    ASSERT_TRUE(StepUntil(panelShown)) << "no boot-failure panel";
    EXPECT_NE(App::Current().State(), App::AppState::AllInitialized);
    EXPECT_FALSE(TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded());

    TesselEngine::InputScript::Tap({540, 710});  // the panel's OK button
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_GE(IndexOf("App Unload Boot Fail"), 0);
}

} // namespace
