// Assets loaded from bundles are let go once nothing holds them: when memory runs low, when a
// scene's controller is done with its scene (after its business managers let go of theirs), and
// when the module unloads. Counted in the engine, which keeps every loaded asset until released.
#include "tests/framework/support/SceneTestSupport.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFormat.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"
#include "framework/Asset/AssetBundleProxy.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace QuenTest;
using QuenFramework::Asset::AssetBundleProxy;
using QuenFramework::Asset::AssetBundleSource;
using TesselEngine::Resources;
using TesselEngine::TextAsset;
namespace fs = std::filesystem;

namespace {

const std::string PanelPath = "Assets/Bundles/Test/UI/Prefab/HomeView.prefab";
const std::string HeldPath = "Assets/Bundles/Test/Text/held.txt";
const std::string SparePath = "Assets/Bundles/Test/Text/spare.txt";

// One bundle file with a screen template and two texts, opened as a scene's bundle.
class SceneBundle final {
public:
    SceneBundle() {
        static int counter = 0;
        _file = fs::temp_directory_path() / ("quen-release-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        const std::string panel = Panel("HomeView");
        const std::vector<TesselEngine::BundleEntry> entries = {
            {PanelPath, TesselEngine::BundleEntryType::Template, {panel.begin(), panel.end()}},
            {HeldPath, TesselEngine::BundleEntryType::Text, {'h', 'e', 'l', 'd'}},
            {SparePath, TesselEngine::BundleEntryType::Text, {'s', 'p', 'a', 'r', 'e'}},
        };
        const auto bytes = TesselEngine::BundleFormat::WriteRuntime(entries);
        std::ofstream(_file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto bundle = TesselEngine::AssetBundle::LoadFromFile(_file.string());
        EXPECT_NE(bundle, nullptr);
        proxy = std::make_shared<AssetBundleProxy>(AssetBundleSource::Local, std::move(bundle));
    }
    ~SceneBundle() {
        proxy->Unload(true);
        std::error_code ignored;
        fs::remove(_file, ignored);
    }
    SceneBundle(const SceneBundle&) = delete;
    SceneBundle& operator=(const SceneBundle&) = delete;

    std::shared_ptr<AssetBundleProxy> proxy;

private:
    fs::path _file;
};

// Holds a text of the scene's bundle from the scene's start until its OnDestroy.
class HoldingManager final : public SceneBusinessManager {
public:
    static inline std::shared_ptr<AssetBundleProxy> bundle;

protected:
    void OnStart() override { _held = bundle->LoadAsset<TextAsset>(HeldPath); }
    void OnDestroy() override { _held.reset(); }

private:
    std::shared_ptr<TextAsset> _held;
};

class SceneAssetRelease : public SceneFrameworkTest {
protected:
    void SetUp() override {
        SceneFrameworkTest::SetUp();
        _bundle = std::make_unique<SceneBundle>();  // inside the test's engine
        HoldingManager::bundle = _bundle->proxy;
        ScriptedSceneController::script.preLoad = [](ScriptedSceneController& controller) { controller.Register<HoldingManager>(); };
        ScriptedSceneController::script.loading = [this](ScriptedSceneController& controller) {
            controller.GameObjectCache().SetUIAssetBundle(_bundle->proxy);
            controller.GameObjectCache().TryAddUIPrefab(PanelPath);
        };
    }
    void TearDown() override {
        _bundle.reset();  // while the engine lives
        HoldingManager::bundle.reset();
        SceneFrameworkTest::TearDown();
    }

    // Loads the spare text and lets go of it at once: the engine keeps it until a release.
    void TouchSpare() { (void)_bundle->proxy->LoadAsset<TextAsset>(SparePath); }

private:
    std::unique_ptr<SceneBundle> _bundle;
};

} // namespace

TEST_F(SceneAssetRelease, AScenesAssetsGoOnceItsManagersAreDestroyed) {
    SwitchTo<ScriptedSceneController>();
    TouchSpare();
    // The template's text (parsed, then unused), the held text and the spare one.
    EXPECT_EQ(Resources::LoadedAssetCount(), 3u);

    SwitchTo<OtherSceneController>();
    EXPECT_EQ(Resources::LoadedAssetCount(), 0u) << "the manager's text went after its OnDestroy";
}

TEST_F(SceneAssetRelease, LowMemoryReleasesWhatNobodyHolds) {
    SwitchTo<ScriptedSceneController>();
    TouchSpare();
    ASSERT_EQ(Resources::LoadedAssetCount(), 3u);

    TesselEngine::Application::SimulateLowMemory();
    EXPECT_EQ(Resources::LoadedAssetCount(), 1u) << "only the text the scene's manager holds stays";
}

TEST_F(SceneAssetRelease, TheModulesUnloadReleasesWhatTheLastSceneLeft) {
    SwitchTo<ScriptedSceneController>();
    TouchSpare();
    ASSERT_EQ(Resources::LoadedAssetCount(), 3u);

    // The release comes before the engine unloads its scenes at the end of the frame.
    QuenFramework::App::Current().Unload();
    EXPECT_EQ(Resources::LoadedAssetCount(), 1u) << "the manager still holds its text until the scene is gone";
    engine->Step();
    EXPECT_EQ(Resources::LoadedAssetCount(), 0u);
}

TEST(SceneGameObjectCache, ClearReleasesTheTemplatesNobodyHolds) {
    TesselEngine::Engine engine;
    SceneBundle bundle;
    QuenFramework::Scenes::SceneGameObjectCache cache;
    cache.SetUIAssetBundle(bundle.proxy);
    ASSERT_TRUE(cache.TryAddUIPrefab(PanelPath));
    EXPECT_EQ(Resources::LoadedAssetCount(), 1u);
    cache.Clear();
    EXPECT_EQ(Resources::LoadedAssetCount(), 0u);
}
