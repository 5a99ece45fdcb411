// The outfit bundle cache against the web peer: an engine on the virtual clock, the module
// loaded with the comm layer's services, every endpoint at the web peer playing the character
// web service from the packed catalogue, and a "CharacterScene" whose controller registers the
// CharacterConfigManager, entered through the real scene switch. Each test starts with an
// empty outfit cache and ends by unloading the module.
#pragma once

#include "character/outfits/CharacterConfigManager.h"
#include "comm/CommServices.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Loop/PlayerLoop.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/LaunchSettings.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Main.h"
#include "framework/MainThreadDispatcher.h"
#include "comm/Network/Http/TesselHttpService.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Scenes/SceneComponents.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Server.h"
#include "framework/Utils/PlayerLoopUtils.h"
#include "support/Wait.h"
#include "support/ScratchFolder.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"
#include "PackedAssetsDirs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace QuenTest {

using CharacterConfigManager = Modules::Character::CharacterConfigManager;
using OutfitResourceInfo = Modules::Character::OutfitResourceInfo;

// The dress-up scene as far as the outfit cache needs it: its controller registers the config
// manager, the scene holds the controller object with its scene behaviour.
class OutfitSceneController final : public QuenFramework::Scenes::SceneController {
public:
    static inline int loads = 0;  // scenes of this controller that have loaded
    std::string SceneName() const override { return "CharacterScene"; }

protected:
    void OnPreSceneLoad(const std::any&) override { RegisterManager<CharacterConfigManager>(); }
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { ++loads; }
};

// What one caller of GetOutfitResource was told.
struct Answers {
    std::vector<CharacterConfigManager::State> states;
    std::vector<std::shared_ptr<const OutfitResourceInfo>> infos;
    bool onMainThread = true;

    [[nodiscard]] CharacterConfigManager::GetOutfitResourceCallback Callback() {
        return [this](CharacterConfigManager::State state, std::shared_ptr<const OutfitResourceInfo> info) {
            onMainThread = onMainThread && QuenFramework::MainThreadDispatcher::IsMainThread();
            states.push_back(state);
            infos.push_back(std::move(info));
        };
    }
    [[nodiscard]] std::size_t Count() const { return states.size(); }
};

class OutfitFixture : public ::testing::Test {
public:  // the case tables of the tests reach these through the fixture
    static constexpr int32_t Gender = 2;

    void SetUp() override {
        TesselEngine::LaunchSettings settings;
        // One folder per process: ctest runs the cases side by side.
        settings.rootFolder = QuenTest::ProcessScratchFolder("quen_character").string();
        engine = std::make_unique<TesselEngine::Engine>(settings);
        LoadModule();
        _cacheCleared = false;
        peer.SetScenario({});
        peer.ClearRequests();
        catalogue = QuenTools::Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
        peer.Start();
        auto& app = QuenFramework::App::Current();
        QuenFramework::ServerSettings endpoints;
        for (auto* origins : {&endpoints.ws, &endpoints.wds, &endpoints.wdsCdn, &endpoints.cdn, &endpoints.uws, &endpoints.uwds,
                              &endpoints.uwus, &endpoints.uwdsCdn, &endpoints.client, &endpoints.log}) {
            *origins = {peer.BaseUrl(), peer.BaseUrl()};
        }
        app.Server()->SetSettings(endpoints);
        app.SetServer(static_cast<int>(QuenFramework::Server::ServerEnv::Test));
        app.SetState(QuenFramework::App::AppState::AllInitialized);
        TesselEngine::SceneManager::Register("CharacterScene", 22, [](TesselEngine::Scene) {
            TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
        });
    }

    void TearDown() override {
        auto& app = QuenFramework::App::Current();
        if (app.State() != QuenFramework::App::AppState::Unloaded && app.State() != QuenFramework::App::AppState::None) {
            app.Unload();
            (void)StepUntil([&] { return app.State() == QuenFramework::App::AppState::Unloaded; });
        }
        QuenFramework::PlayerLoopHooker::Unload();
        engine.reset();
        peer.Stop();
    }

    // The module's start-up in this engine (a re-load after the first test), with the signed-in
    // user's master data.
    static void LoadModule() {
        using QuenFramework::App;
        auto& app = App::Current();
        if (app.State() == App::AppState::None) QuenFramework::InstallCommServices();
        if (app.State() == App::AppState::None || app.State() == App::AppState::Unloaded) QuenFramework::Main::Load();
        using QuenFramework::Utils::PlayerLoopUtils;
        if (PlayerLoopUtils::FindPlayerLoopEntryIndex(&QuenFramework::PlayerLoopHooker::OnUpdate, TesselEngine::PlayerLoop::GetCurrentPlayerLoop(),
                                                      typeid(TesselEngine::PlayerLoopPhases::Update)) < 0) {
            QuenFramework::PlayerLoopHooker::HookPlayerLoop();
        }
        using TesselEngine::SceneManager;
        if (!SceneManager::sceneLoaded().HasSubscribers()) {
            QuenFramework::Scenes::SceneControllerManager::Init("LoadingScene");
            SceneManager::sceneLoaded().Subscribe(&QuenFramework::Main::OnSceneLoaded);
            SceneManager::sceneUnloaded().Subscribe(&QuenFramework::Main::OnSceneUnloaded);
            QuenFramework::Scenes::SceneComponents::Register(TesselEngine::ComponentRegistry::Current());
        }
        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        using QuenFramework::Modules::Foundation::MasterManager;
        if (std::none_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); })) {
            QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        }
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::GlobalManagerCenter::CreateManagers();
        auto& master = QuenFramework::GlobalManagerCenter::Get<MasterManager>();
        master.SetUserID(7);
        master.SetSessionID("sess");
        master.SetVersion(12);
        master.SetGender(static_cast<MasterManager::GenderType>(Gender));
    }

    // Serves the catalogue as it is now (a test changes it, or adds its own routes, first).
    void ServeCatalogue() { QuenTools::Web::ServeCharacterCatalogue(peer, catalogue); }

    // Switches to the dress-up scene and waits until it has loaded; the cache starts empty.
    CharacterConfigManager& EnterScene() {
        const int loadsBefore = OutfitSceneController::loads;
        QuenFramework::App::Current().Load<OutfitSceneController>();
        EXPECT_TRUE(StepUntil([&] {
            return OutfitSceneController::loads > loadsBefore && TesselEngine::SceneManager::GetActiveScene().name() == "CharacterScene" &&
                   !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
        }));
        auto& manager = CharacterConfigManager::Get();
        if (!_cacheCleared) {
            std::filesystem::remove_all(manager.CacheDir());
            _cacheCleared = true;
        }
        return manager;
    }

    // Leaves the dress-up scene (its manager is destroyed) by entering it anew.
    CharacterConfigManager& ReenterScene() { return EnterScene(); }

    bool StepUntil(const std::function<bool()>& done) { return QuenTest::StepUntil(*engine, done); }

    // Steps the engine `seconds` and returns once the global wheel has run every tick up to
    // 0.2 s before then, so that a time limit due by then has fired.
    void AdvanceWheel(double seconds) {
        auto probe = std::make_shared<Probe>();
        auto ran = probe->ran.get_future();
        (void)QuenFramework::GlobalWheelTimer::Current().NewTimeout(probe, std::chrono::milliseconds(static_cast<int>(seconds * 1000) - 200));
        engine->RunFor(seconds);
        ASSERT_EQ(ran.wait_for(WaitGuard), std::future_status::ready);
        engine->RunFrames(2);  // the main-thread hops the timer queued
    }

    // Lets the HTTP service's loop and the main thread finish what they have queued.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            std::promise<void> done;
            QuenFramework::App::Current().Http()->EventLoop().Run([&] { done.set_value(); });
            ASSERT_EQ(done.get_future().wait_for(WaitGuard), std::future_status::ready);
            engine->Step(0);
        }
    }

    [[nodiscard]] std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests()) {
            if (request.Path == path) ++count;
        }
        return count;
    }
    [[nodiscard]] std::size_t ConfigRequests() const { return RequestsTo(QuenTools::Web::OutfitConfigItemPath); }
    [[nodiscard]] std::size_t BundleRequests(int32_t outfitID) const { return RequestsTo(BundleUrlPath(outfitID)); }
    [[nodiscard]] std::string BundleName(int32_t outfitID) const {
        return catalogue.Outfit(outfitID).value("android_asset_bundle_filename", "");
    }
    [[nodiscard]] std::string BundleUrlPath(int32_t outfitID) const {
        return std::string(QuenTools::Web::OutfitBundlePrefix) + "/" + BundleName(outfitID);
    }
    [[nodiscard]] static std::string CachePath(const CharacterConfigManager& manager, const std::string& bundleName) {
        return manager.CacheDir() + "/" + bundleName;
    }

    // A female tops outfit of the catalogue.
    [[nodiscard]] int32_t FemaleTops() const { return catalogue.FirstOutfit(Gender, 1, 1).value("outfit_id", 0); }

    std::unique_ptr<TesselEngine::Engine> engine;
    QuenTools::Web::WebPeer peer;
    QuenTools::Web::CharacterCatalogue catalogue;

private:
    struct Probe final : QuenFramework::Timer::ITimerTask {
        std::promise<void> ran;
        void Run(QuenFramework::Timer::ITimeout&) override { ran.set_value(); }
    };
    bool _cacheCleared = false;
};

} // namespace QuenTest
