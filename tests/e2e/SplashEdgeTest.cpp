// The splash's rough edges against the real host and web peers: an open-scene request it cannot
// serve, a second request while the first is being prepared, a data step that answers only
// after its time ran out; and a run-time switch prepared by the loading scene.
#include "tests/e2e/support/E2eSupport.h"

#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "framework/Localization/LocalizedString.h"
#include "TestPaths.h"

using namespace QuenE2e;

namespace {

class E2eCharacterController final : public Scenes::SceneController {
public:
    std::string SceneName() const override { return "E2eScene"; }
    std::optional<Scenes::SceneLoadingParam> LoadingParams() const override { return Scenes::SceneLoadingParamBuilder::Character(); }
};

// A feature's data step that answers when the test says so, also after its time-out.
class HeldDataPreloader final : public Scenes::Splash::IDataPreloader {
public:
    void LoadData(std::function<void(int32_t state)> done) override { _done = std::move(done); }
    void OnTimeout() override { timedOut = true; }
    void Answer(int32_t state) {
        if (_done) _done(state);
    }
    [[nodiscard]] bool Pending() const { return static_cast<bool>(_done); }
    bool timedOut = false;

private:
    std::function<void(int32_t)> _done;
};

} // namespace

TEST_F(ModuleBoot, AnUnknownSceneTypeShowsTheBootFailurePanel) {
    host.SetScenario(WithOpenScene(Host::Scenario::Load(E2E_HOST_SCENARIO), {7}));
    LoadModule();
    ASSERT_TRUE(StepUntil(BootFailShown)) << "no boot-failure panel";
    EXPECT_GE(IndexOf("InitAssetLoader Please Register AssetLoader sceneParams.Type=7"), 0);
    EXPECT_LT(IndexOf("AssetBundleRepository.Init, localAssetsBundleCacheDir=" + BundleFolder().string()), 0);
    engine->RunFrames(5);
    EXPECT_FALSE(TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded());

    Tap({540, 710});  // the panel's OK button
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_GE(IndexOf("App Unload Boot Fail"), 0);
}

TEST_F(ModuleBoot, ASecondOpenSceneWhilePreparingIsIgnored) {
    host.SetScenario(WithOpenScene(Host::Scenario::Load(E2E_HOST_SCENARIO), {0, 1}));
    LoadModule();
    ASSERT_TRUE(BootToTarget());
    EXPECT_GE(IndexOf("Splash openScene again while preparing, ignored"), 0);
    EXPECT_EQ(Matching("AssetBundleRepository.Init, ").size(), 1u);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoadingScene", "E2eScene"}));
}

// The data step's 10 s run out: the failure panel shows, and the data that come later open nothing.
TEST_F(ModuleBoot, DataThatComeAfterTheTimeOutOpenNothing) {
    auto data = std::make_shared<HeldDataPreloader>();
    SceneFeatureRegistry::Register(SceneType::Character, SceneFeature::Of<E2eCharacterController>([data](const auto&) { return data; }));
    host.SetScenario(WithOpenScene(Host::Scenario::Load(E2E_HOST_SCENARIO), {1}));
    LoadModule();
    ASSERT_TRUE(StepUntil(QuestionShown));
    ClickDownload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::AllInitialized; }));
    EXPECT_FALSE(FailureShown());

    engine->RunFor(10.1);
    ASSERT_TRUE(FailureShown()) << "no failure panel after 10 s without data";
    EXPECT_TRUE(data->timedOut);
    EXPECT_EQ(Screen()->AccidentText()->text(), LocalizedString::Get("remote_asset_bundle_connect_failure"));

    data->Answer(Scenes::Splash::IDataPreloader::Success);
    engine->RunFrames(10);
    EXPECT_LT(IndexOf("Splash LoadAssetStateChanged state=Success"), 0);
    EXPECT_FALSE(TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded());
    EXPECT_TRUE(FailureShown());
    SceneFeatureRegistry::Unregister(SceneType::Character);
}

// A switch at run time whose parameter is a preloader: the loading scene prepares the target's
// bundles (asking about the download on its own panel) and data before the target loads.
TEST_F(ModuleBoot, ASwitchWithAPreloaderPreparesTheTargetInTheLoadingScene) {
    auto data = std::make_shared<HeldDataPreloader>();
    SceneFeatureRegistry::Register(SceneType::Character, SceneFeature::Of<E2eCharacterController>([data](const auto&) { return data; }));
    LoadModule();
    ASSERT_TRUE(BootToTarget());
    const auto downloadsBefore = BundleRequests().size();

    std::shared_ptr<Scenes::Splash::SceneAssetPreLoader> preloader =
        std::make_shared<Scenes::Splash::CharacterAssetPreLoader>(API::FromNative::Model::Init::OpenSceneParams{});
    App::Current().Load<E2eCharacterController>(preloader);
    ASSERT_TRUE(StepUntil(QuestionShown)) << "no download question in the loading scene";
    EXPECT_EQ(TesselEngine::SceneManager::GetActiveScene().name(), "LoadingScene");
    ClickDownload();
    ASSERT_TRUE(StepUntil([&] { return data->Pending(); })) << "the data step never started";
    EXPECT_GT(BundleRequests().size(), downloadsBefore);
    data->Answer(Scenes::Splash::IDataPreloader::Success);
    ASSERT_TRUE(StepUntil([] {
        return SceneControllerManager::Get<E2eCharacterController>() != nullptr && TesselEngine::SceneManager::GetActiveScene().name() == "E2eScene" &&
               !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
    })) << "the target never opened";
    SceneFeatureRegistry::Unregister(SceneType::Character);
}
