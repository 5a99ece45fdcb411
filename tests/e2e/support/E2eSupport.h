// What the whole-module runs share: one engine for the process (as the host's engine lives), the
// host peer and the web peer on loopback per test, the module's storage emptied of bundles before
// each test (a fresh install), the screens the splash and loading scene show, and taps on them.
#pragma once

#include "comm/CommServices.h"
#include "comm/Scenes/Loading/LoadingPrefab.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "engine/Android/HostActivity.h"
#include "engine/Assets/AssetBundleSystem.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/TemplateReader.h"
#include "support/ScratchFolder.h"
#include "framework/App.h"
#include "framework/Main.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"
#include "framework/Server.h"
#include "framework/Storage/FileStorage.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "tools/web_peer/WebPeer.h"
#include "TestPaths.h"
#include "PackedAssetsDirs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace QuenE2e {

using namespace QuenFramework;
using API::FromNative::Model::Init::SceneType;
using Scenes::SceneControllerManager;
using Scenes::Splash::SceneFeature;
using Scenes::Splash::SceneFeatureRegistry;
namespace Host = QuenTools::Host;
namespace Web = QuenTools::Web;

inline constexpr auto Guard = std::chrono::seconds(20);

// The target of the farm's open-scene request until the farm scene exists.
class E2eSceneController final : public Scenes::SceneController {
public:
    std::string SceneName() const override { return "E2eScene"; }
    std::optional<Scenes::SceneLoadingParam> LoadingParams() const override { return Scenes::SceneLoadingParamBuilder::Farm(); }
};

// Every endpoint kind at one origin.
inline ServerSettings AllEndpointsAt(const std::string& origin) {
    ServerSettings settings;
    for (auto* origins : {&settings.ws, &settings.wds, &settings.wdsCdn, &settings.cdn, &settings.uws, &settings.uwds, &settings.uwus,
                          &settings.uwdsCdn, &settings.client, &settings.log}) {
        *origins = {origin, origin};
    }
    return settings;
}

// The host's start-up script with another open-scene request (or two).
inline Host::Scenario WithOpenScene(Host::Scenario scenario, const std::vector<int>& sceneTypes) {
    std::vector<Host::OutgoingEnvelope> init;
    for (const auto& op : scenario.Init) {
        if (op.Name != "openScene") {
            init.push_back(op);
            continue;
        }
        for (const int type : sceneTypes) {
            auto changed = op;
            auto data = nlohmann::json::parse(op.Text);
            data["scene_type"] = type;
            changed.Text = data.dump();
            init.push_back(changed);
        }
    }
    scenario.Init = std::move(init);
    return scenario;
}

class ModuleBoot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (engine != nullptr) return;
        TesselEngine::LaunchSettings settings;
        // One folder per process: ctest runs the cases side by side.
        settings.rootFolder = QuenTest::ProcessScratchFolder("quen_e2e").string();
        settings.streamingAssetsPath = QUEN_STREAMING_ASSETS_DIR;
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
        // A fresh install: no recompressed bundle, no cached configuration.
        if (const auto* storage = Storage::FileStorage::GetDirectory()) {
            std::filesystem::remove_all(storage->AssetBundles());
            std::filesystem::remove(std::filesystem::path(storage->AssetBundles()).parent_path() / "local_asset_bundles_config.json");
        }
        host.SetScenario(Host::Scenario::Load(E2E_HOST_SCENARIO));
        host.Start();
        TesselEngine::Android::HostActivity::Instance().GetIntent().PutExtra("ServerPort", static_cast<int>(host.Port()));
        Web::ServeAssetBundles(web, QUEN_REMOTE_ASSET_BUNDLES_DIR);
        web.Start();
        _scenesToken = TesselEngine::SceneManager::sceneLoaded().Subscribe(
            [this](TesselEngine::Scene scene, TesselEngine::LoadSceneMode) { scenes.push_back(scene.name()); });
    }
    void TearDown() override {
        if (App::Current().State() != App::AppState::Unloaded && App::Current().State() != App::AppState::None) {
            App::Current().Unload();
            (void)StepUntil([] { return App::Current().State() == App::AppState::Unloaded; });
        }
        if (host.ConnectionCount() > 0) (void)StepUntilLinkEnded();
        // The process's one engine is never destroyed, so a recompression that outlived its test
        // must be joined by the frames here, not left to the end of the process.
        (void)StepUntil([] { return TesselEngine::AssetBundleSystem::Get().PendingRecompressions() == 0; });
        host.Stop();
        web.Stop();
        TesselEngine::SceneManager::sceneLoaded().Unsubscribe(_scenesToken);
    }

    // The bundle server with another list; call before LoadModule.
    void ServeBundles(const nlohmann::json& list) {
        web.SetScenario({});
        Web::ServeAssetBundles(web, QUEN_REMOTE_ASSET_BUNDLES_DIR, list);
    }

    // The module has heard of its link's end and handled it on the main thread, as it would
    // long before the host opens it again.
    bool StepUntilLinkEnded() {
        if (!host.WaitForDisconnection(Guard)) return false;
        if (!WaitForLine("BridgeProxy.OnBridgeDisconnected")) return false;
        engine->RunFrames(2);
        return true;
    }

    // A line logged on another thread, waited for without moving the engine.
    bool WaitForLine(const std::string& line) const {
        return QuenTest::WaitUntil([&] { return IndexOf(line) >= 0; }, Guard);
    }

    // What the engine does when the host opens the module: start-up, then the first scene. The
    // server addresses point at the web peer before the host's environment arrives.
    void LoadModule() {
        Main::Load();
        App::Current().Server()->SetSettings(AllEndpointsAt(web.BaseUrl()));
        TesselEngine::SceneManager::LoadScene("SplashScene");
    }

    // Steps frames that move no game time until done holds; the link's and HTTP threads run
    // meanwhile, and no engine-clock time-out fires however slow the run.
    static bool StepUntil(const std::function<bool()>& done) { return QuenTest::StepUntil(*engine, done, Guard); }

    // Answers the download question when it comes, then waits for the target scene.
    static bool BootToTarget() {
        if (!StepUntil([] { return InTarget() || QuestionShown(); })) return false;
        if (QuestionShown()) ClickDownload();
        return StepUntil(InTarget);
    }

    static bool InTarget() {
        return SceneControllerManager::Get<E2eSceneController>() != nullptr && TesselEngine::SceneManager::GetActiveScene().name() == "E2eScene" &&
               !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
    }

    // The loading template the splash or the loading scene shows, if any.
    static QuenGame::LoadingPrefab* Screen() {
        for (auto* root : TesselEngine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (auto* prefab = root->GetComponentInChildren<QuenGame::LoadingPrefab>()) return prefab;
        }
        return nullptr;
    }
    static bool PanelShown() {
        auto* screen = Screen();
        return screen != nullptr && screen->accidentPanelUI() != nullptr && screen->accidentPanelUI()->activeInHierarchy();
    }
    static bool QuestionShown() { return PanelShown() && Screen()->downloadUI()->activeInHierarchy(); }
    static bool FailureShown() { return PanelShown() && Screen()->okButton()->gameObject()->activeInHierarchy(); }
    // The splash's own boot-failure panel (the failed connection, a scene it cannot open).
    static bool BootFailShown() {
        const auto* panel = TesselEngine::GameObject::Find("AccidentPanelUI");
        return panel != nullptr && panel->activeInHierarchy();
    }

    // Where a finger lands on a widget: the middle of its rectangle (the canvas is screen space).
    static TesselEngine::Vector2 CenterOf(const TesselEngine::Component& widget) {
        const auto* rect = widget.gameObject()->GetComponent<TesselEngine::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static TesselEngine::Vector2 DownloadButtonPoint() { return CenterOf(*Screen()->downloadButton()); }
    static void Tap(TesselEngine::Vector2 point) { TesselEngine::InputScript::Tap(point); }
    static void ClickDownload() { Tap(DownloadButtonPoint()); }

    [[nodiscard]] static std::filesystem::path BundleFolder() { return Storage::FileStorage::GetDirectory()->AssetBundles(); }
    // The bundle files the module fetched from the web peer, in order.
    [[nodiscard]] std::vector<std::string> BundleRequests() const {
        std::vector<std::string> paths;
        for (const auto& request : web.Requests()) {
            if (request.Path.starts_with(Web::AssetBundleFilePrefix)) paths.push_back(request.Path);
        }
        return paths;
    }

    [[nodiscard]] std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Messages()) {
            if (line.starts_with(prefix)) lines.push_back(line);
        }
        return lines;
    }
    // Where the first line starting with prefix was logged; -1 when none was.
    [[nodiscard]] long IndexOfFirst(const std::string& prefix) const {
        const auto messages = log.Messages();
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const std::string& m) { return m.starts_with(prefix); });
        return found == messages.end() ? -1 : static_cast<long>(found - messages.begin());
    }
    [[nodiscard]] long IndexOf(const std::string& line) const {
        const auto messages = log.Messages();
        const auto found = std::find(messages.begin(), messages.end(), line);
        return found == messages.end() ? -1 : static_cast<long>(found - messages.begin());
    }

    static inline TesselEngine::Engine* engine = nullptr;
    Host::HostPeer host;
    Web::WebPeer web;
    QuenTest::LogCapture log;
    std::vector<std::string> scenes;

private:
    TesselEngine::EventToken _scenesToken;
};

} // namespace QuenE2e
