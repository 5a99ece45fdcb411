// What the splash and the loading scene show while a scene is prepared, as the module computes
// it: the splash's background and title from the requested scene's look (built-in sprites), the
// repository's reports as the preloader's states, and the loading scene's progress bar against
// the engine's load progress.
#include "tests/e2e/support/E2eSupport.h"

#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "comm/Scenes/Splash/FarmSceneAssetPreLoader.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Scenes/TargetSceneLoader.h"
#include "TestPaths.h"

#include <cmath>

using namespace QuenE2e;
using Scenes::Splash::SceneAssetPreLoader;
using PreLoaderState = SceneAssetPreLoader::State;
using RepositoryState = Asset::AssetBundleRepository::State;

namespace {

class LookCharacterController final : public Scenes::SceneController {
public:
    std::string SceneName() const override { return "E2eScene"; }
    std::optional<Scenes::SceneLoadingParam> LoadingParams() const override { return Scenes::SceneLoadingParamBuilder::Character(); }
};

class SilentDataPreloader final : public Scenes::Splash::IDataPreloader {
public:
    void LoadData(std::function<void(int32_t)>) override {}
    void OnTimeout() override {}
};

TesselEngine::GameObject* SplashChild(const std::string& name) {
    auto* canvas = TesselEngine::GameObject::Find("__UICanvas");
    if (canvas == nullptr) return nullptr;
    auto* child = canvas->transform()->Find(name);
    return child != nullptr ? child->gameObject() : nullptr;
}

struct Report {
    PreLoaderState state;
    float progress;
    std::string msg;
    bool operator==(const Report&) const = default;
};

} // namespace

TEST_F(ModuleBoot, TheSplashShowsTheRequestedScenesBackgroundAndTitle) {
    struct Case {
        const char* name;
        int sceneType;
        const char* background;  // the built-in texture's name
        int backgroundWidth;
        bool title;
    };
    const Case cases[] = {
        {"farm", 0, "farm_image_loading_bg", 54, true},
        {"character: no title", 1, "character_image_loading_bg", 54, false},
    };
    SceneFeatureRegistry::Register(SceneType::Character,
                                   SceneFeature::Of<LookCharacterController>([](const auto&) { return std::make_shared<SilentDataPreloader>(); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.SetScenario(WithOpenScene(Host::Scenario::Load(E2E_HOST_SCENARIO), {c.sceneType}));
        LoadModule();
        ASSERT_TRUE(StepUntil([] { return TesselEngine::SceneManager::GetActiveScene().name() == "SplashScene" && Screen() != nullptr; }))
            << "the splash never showed its loading template";

        auto* background = SplashChild("SplashBackground")->GetComponent<TesselEngine::Image>();
        ASSERT_NE(background->sprite(), nullptr);
        EXPECT_EQ(background->sprite()->texture->name(), c.background);
        EXPECT_EQ(background->sprite()->texture->width(), c.backgroundWidth);
        EXPECT_EQ(background->color(), (TesselEngine::Color{1, 1, 1, 1}));

        auto* caption = SplashChild("Caption");
        auto* title = caption->GetComponent<TesselEngine::Image>();
        EXPECT_EQ(title->enabled(), c.title);
        if (c.title) {
            ASSERT_NE(title->sprite(), nullptr);
            EXPECT_EQ(title->sprite()->texture->name(), "farm_img_splash_title");
            const auto* rect = caption->GetComponent<TesselEngine::RectTransform>();
            EXPECT_EQ(rect->anchorMin(), (TesselEngine::Vector2{0.5f, 1}));
            EXPECT_EQ(rect->anchorMax(), (TesselEngine::Vector2{0.5f, 1}));
            EXPECT_EQ(rect->pivot(), (TesselEngine::Vector2{0.5f, 1}));
            EXPECT_EQ(rect->anchoredPosition(), (TesselEngine::Vector2{0, -232}));
            EXPECT_EQ(rect->sizeDelta(), (TesselEngine::Vector2{654, 248}));
        }

        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        ASSERT_TRUE(StepUntilLinkEnded());
    }
    SceneFeatureRegistry::Unregister(SceneType::Character);
}

// Each repository report reaches the preloader's listeners as Loading, then as the preloader's
// own state for the four outcomes that have one; after Failure or Success it listens no more.
TEST_F(ModuleBoot, RepositoryReportsBecomeThePreloadersStates) {
    struct Case {
        const char* name;
        RepositoryState reported;
        std::vector<Report> heard;
    };
    const Case cases[] = {
        {"none", RepositoryState::None, {{PreLoaderState::Loading, 0.25f, "m"}}},
        {"recompressing", RepositoryState::LocalRecompressing, {{PreLoaderState::Loading, 0.25f, "m"}}},
        {"downloading", RepositoryState::RemoteDownloading, {{PreLoaderState::Loading, 0.25f, "m"}, {PreLoaderState::Download, 0.25f, "m"}}},
        {"asking the user", RepositoryState::UserCheck, {{PreLoaderState::Loading, 0.25f, "m"}, {PreLoaderState::UserCheck, 0.25f, "m"}}},
        {"failure", RepositoryState::Failure, {{PreLoaderState::Loading, 0.25f, "m"}, {PreLoaderState::Failure, 0.25f, "m"}}},
        // The farm has no data step: its Success follows at once, with progress 1 and no text.
        {"success", RepositoryState::Success,
         {{PreLoaderState::Loading, 0.25f, "m"}, {PreLoaderState::InitDone, 0.25f, "m"}, {PreLoaderState::Success, 1.0f, ""}}},
    };
    LoadModule();
    auto& repository = *App::Current().AssetBundleRepository();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto preloader = std::make_shared<Scenes::Splash::FarmSceneAssetPreLoader>(API::FromNative::Model::Init::OpenSceneParams{});
        std::vector<Report> heard;
        preloader->LoadStateChangedEvent().Subscribe(
            [&heard](PreLoaderState state, float progress, const std::string& msg) { heard.push_back({state, progress, msg}); });
        repository.InitStateChangedEvent().Raise(c.reported, 0.25f, "m");
        EXPECT_EQ(heard, c.heard);

        const bool ended = c.reported == RepositoryState::Failure || c.reported == RepositoryState::Success;
        heard.clear();
        repository.InitStateChangedEvent().Raise(RepositoryState::RemoteDownloading, 0.5f, "again");
        EXPECT_EQ(heard.empty(), ended) << "a preloader hears the repository until its outcome";
    }
}

// The loading scene's bar follows the engine's load progress, reaching 1 at the engine's 0.9.
// Read in the module's per-frame hook, after the screens' updates and before the engine's load
// moves on at the end of the frame.
TEST_F(ModuleBoot, TheLoadingBarShowsTheEnginesProgressOverPointNine) {
    LoadModule();
    ASSERT_TRUE(BootToTarget());
    std::vector<std::pair<float, float>> seen;  // engine progress, bar value
    const auto token = PlayerLoopHooker::PlayerLoopUpdateEvent.Subscribe([&seen] {
        auto* screen = Screen();
        if (screen == nullptr || TesselEngine::SceneManager::GetActiveScene().name() != "LoadingScene") return;
        auto* loader = screen->gameObject()->transform()->parent()->gameObject()->GetComponent<Scenes::TargetSceneLoader>();
        if (loader != nullptr) seen.emplace_back(loader->LoadingProgress(), screen->progressBar()->value());
    });
    App::Current().Load<E2eSceneController>({});
    const bool arrived = StepUntil([] { return TesselEngine::SceneManager::GetActiveScene().name() == "LoadingScene"; }) && StepUntil(InTarget);
    PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(token);
    ASSERT_TRUE(arrived);

    // The engine climbs 0.3 a frame to 0.9 and then activates the scene.
    const std::vector<std::pair<float, float>> expected = {{0.3f, 1 / 3.0f}, {0.6f, 2 / 3.0f}, {0.9f, 1.0f}};
    std::vector<std::pair<float, float>> loading;
    for (const auto& pair : seen)
        if (pair.first > 0) loading.push_back(pair);
    ASSERT_EQ(loading.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("engine progress " + std::to_string(expected[i].first));
        EXPECT_NEAR(loading[i].first, expected[i].first, 1e-5);
        EXPECT_NEAR(loading[i].second, expected[i].second, 1e-5);
    }
}
