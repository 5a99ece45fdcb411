// The repository's contract: what Init does with no, Editor-only or repeated configs, the
// errors of Load and Get, opening a bundle once, unloading releases the engine's bundles, a
// damaged bundle file, and the application owning one repository.
#include "tests/framework/support/AssetTestSupport.h"

#include "engine/Assets/Sprite.h"
#include "framework/AppContext.h"
#include "engine/Resources/TextAsset.h"

using namespace QuenTest;
using QuenFramework::ArgumentException;
using QuenFramework::InvalidOperationException;
using QuenFramework::Asset::AssetBundleInitConfig;
using QuenFramework::Asset::AssetBundleSource;
using TesselEngine::AssetBundle;

namespace {

// Compared as a whole string with what the proxy throws, so a changed word or comma in the
// framework's message fails the editor proxy test.
constexpr const char* EditorOnlyText =
    "AssetBundleSource.Editor is only valid in TesselEditor environment, please use Local or Remote mode for real machine";

// Turns the outcome of a call into text, so that one EXPECT_EQ checks both that it threw and what
// it said. A call that returns normally gives "no error", which matches none of the expected
// messages. Only exceptions derived from std::exception are caught; others go on to the test.
template <typename F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

class AssetBundleRepositoryTest : public AssetRepositoryTest {
protected:
    // A repository in Success holding the packed local and remote bundles.
    void Prepare(PackedBundleServer& server, AssetBundleRepository& repository) {
        // Services and recorder are in place before Init because Init can report before it
        // returns, as it does when no config needs a device bundle.
        repository.SetRemoteServices(server.Services());
        ReportRecorder recorder(repository);
        repository.Init(*context, AssetBundleDir(), {{FarmUI, AssetBundleSource::Local}, {FarmVegetable, AssetBundleSource::Remote}});
        // Ended() turns true both when the repository stops to wait for the user and when it has
        // finished, so each wait is followed by a check of which state was reached.
        ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }, &server));
        ASSERT_EQ(recorder.LastState(), RepositoryState::UserCheck);
        // With a Remote config Init goes no further than UserCheck; the download begins only with
        // this call, and Success follows from it.
        repository.StartRemoteAssetBundleDownloadTask(*context);
        ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }, &server));
        ASSERT_EQ(recorder.LastState(), RepositoryState::Success);
    }
};

} // namespace

// Neither an empty list nor Editor configs give the repository anything to fetch or open, so both
// end in Success inside Init. They differ in the message: "Resources ready" without configs, an
// empty text with Editor ones.
TEST_F(AssetBundleRepositoryTest, InitWithoutDeviceBundlesSucceedsAtOnce) {
    struct Case {
        const char* name;
        std::vector<AssetBundleInitConfig> configs;
        std::string msg;
    };
    const Case cases[] = {
        {"no configs", {}, "Resources ready"},
        {"only editor configs", {{FarmUI, AssetBundleSource::Editor}, {FarmVegetable, AssetBundleSource::Editor}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Server, repository and recorder are new for each case, so the counts below start from
        // zero.
        PackedBundleServer server;
        AssetBundleRepository repository;
        repository.SetRemoteServices(server.Services());
        ReportRecorder recorder(repository);
        repository.Init(*context, AssetBundleDir(), c.configs);
        // No engine step has run since Init, so the single report must have come from the call
        // itself.
        ASSERT_EQ(recorder.reports.size(), 1u);
        EXPECT_EQ(recorder.Last().state, RepositoryState::Success);
        // Success arrives here with progress still at 0, so a listener has to go by the state and
        // not wait for the progress to fill up.
        EXPECT_EQ(recorder.Last().progress, 0.0f);
        EXPECT_EQ(recorder.Last().msg, c.msg);
        EXPECT_EQ(server.listRequests, 0);
    }
}

TEST_F(AssetBundleRepositoryTest, InitIsRefusedUnlessUnloaded) {
    AssetBundleRepository repository;
    ReportRecorder recorder(repository);
    // The same bundle type twice is refused even though the sources differ. The refusal comes
    // before any report and leaves the repository unloaded, which is why the next Init on the same
    // object is accepted.
    EXPECT_THROW(repository.Init(*context, AssetBundleDir(), {{FarmUI, AssetBundleSource::Editor}, {FarmUI, AssetBundleSource::Local}}),
                 ArgumentException);
    EXPECT_TRUE(recorder.reports.empty());

    repository.Init(*context, AssetBundleDir(), {{FarmUI, AssetBundleSource::Editor}});
    // An empty config list is valid on a new repository, so the error can only come from the
    // earlier Init.
    EXPECT_EQ(ErrorOf([&] { repository.Init(*context, AssetBundleDir(), {}); }), "AssetBundleRepo has been initialized");
    // Still one report: none from the duplicate configs, one from the accepted Init, none from the
    // refused one.
    EXPECT_EQ(recorder.reports.size(), 1u);
    repository.Load(FarmUI);   // the first preparation is untouched
    EXPECT_NE(repository.Get(FarmUI), nullptr);

    repository.Unload();
    EXPECT_NO_THROW(repository.Init(*context, AssetBundleDir(), {}));
}

TEST_F(AssetBundleRepositoryTest, LoadAndGetRefuseWhatWasNotPrepared) {
    AssetBundleRepository repository;
    EXPECT_EQ(ErrorOf([&] { repository.Load(FarmUI); }), "AssetBundleRepository is not initialized");
    EXPECT_EQ(ErrorOf([&] { (void)repository.Get(FarmUI); }), "AssetBundleRepository is not initialized");
    repository.Init(*context, AssetBundleDir(), {{FarmUI, AssetBundleSource::Editor}});
    // Type 5 was in no config, which is a different error from a prepared type that has not been
    // loaded yet, as on the next line.
    EXPECT_EQ(ErrorOf([&] { repository.Load(5); }), "Unsupported bundleType=5");
    EXPECT_EQ(ErrorOf([&] { (void)repository.Get(FarmUI); }), "AssetBundle not loaded, bundleType=1000001");
    repository.Unload();
    // After Unload the message is again the one of a repository that was never initialized, not
    // "not loaded".
    EXPECT_EQ(ErrorOf([&] { (void)repository.Get(FarmUI); }), "AssetBundleRepository is not initialized");
}

TEST_F(AssetBundleRepositoryTest, TheEditorProxyRefusesLoadsAndIgnoresUnload) {
    AssetBundleRepository repository;
    repository.Init(*context, AssetBundleDir(), {{FarmUI, AssetBundleSource::Editor}});
    // Loading an Editor bundle succeeds and yields a proxy; the error is put off until an asset is
    // asked of it.
    repository.Load(FarmUI);
    const auto proxy = repository.Get(FarmUI);
    EXPECT_EQ(ErrorOf([&] { (void)proxy->LoadAsset<TesselEngine::TextAsset>("Assets/x"); }), EditorOnlyText);
    EXPECT_EQ(ErrorOf([&] { (void)proxy->LoadAssetAsync<TesselEngine::TextAsset>("Assets/x"); }), EditorOnlyText);
    EXPECT_NO_THROW(proxy->Unload(true));
}

TEST_F(AssetBundleRepositoryTest, ProxiesLoadAssetsByPath) {
    PackedBundleServer server;
    AssetBundleRepository repository;
    Prepare(server, repository);
    repository.Load(FarmUI);
    const auto proxy = repository.Get(FarmUI);

    const auto panel = proxy->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Prefab/TestScenePanel.prefab");
    ASSERT_NE(panel, nullptr);
    // The expected text is read from the source file the bundle was packed from, so the check
    // covers packing and loading together and survives edits to the prefab.
    EXPECT_EQ(panel->Text(), ReadText(AssetSources / "Bundles/Farm/UI/Prefab/TestScenePanel.prefab"));
    const auto sprite = proxy->LoadAsset<TesselEngine::Sprite>("Assets/Bundles/Farm/UI/Texture/test_image.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (TesselEngine::Sprite::Area{0, 0, 2, 2}));
    // A path the bundle does not hold gives null, not an exception.
    EXPECT_EQ(proxy->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/none.txt"), nullptr);

    const auto request = proxy->LoadAssetAsync<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Text/test_text.txt");
    ASSERT_NE(request, nullptr);
    // The asynchronous request is finished by engine steps, so its asset is read only once
    // isDone() is true.
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    ASSERT_NE(request->Asset<TesselEngine::TextAsset>(), nullptr);
    EXPECT_EQ(request->Asset<TesselEngine::TextAsset>()->Text(), ReadText(AssetSources / "Bundles/Farm/UI/Text/test_text.txt"));
}

TEST_F(AssetBundleRepositoryTest, ProxiesHandTheSceneFrameworkParsedTemplates) {
    PackedBundleServer server;
    AssetBundleRepository repository;
    Prepare(server, repository);
    repository.Load(FarmUI);
    // Held through the scene framework's interface, so LoadGameObject is called the way scenes
    // call it.
    const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle> bundle = repository.Get(FarmUI);
    const std::string path = "Assets/Bundles/Farm/UI/Prefab/TestScenePanel.prefab";
    const auto* panel = bundle->LoadGameObject(path);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsTemplate());
    EXPECT_EQ(panel->name(), nlohmann::json::parse(ReadText(AssetSources / "Bundles/Farm/UI/Prefab/TestScenePanel.prefab"))["name"]);
    // A second request for the same path returns the same template object, so its users share it.
    EXPECT_EQ(bundle->LoadGameObject(path), panel);
    EXPECT_EQ(bundle->LoadGameObject("Assets/Bundles/Farm/UI/Prefab/None.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadGameObject("Assets/Bundles/Farm/UI/Text/test_text.txt"), nullptr);   // not a template
}

TEST_F(AssetBundleRepositoryTest, BundlesOpenOnceAndUnloadWithTheirObjects) {
    PackedBundleServer server;
    AssetBundleRepository repository;
    Prepare(server, repository);
    repository.Load(FarmUI);
    repository.Load(FarmUI);
    repository.Load(FarmVegetable);
    // Three loads, two open bundles: the repeated load of FarmUI opens nothing new.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    const auto proxy = repository.Get(FarmUI);
    EXPECT_EQ(repository.Get(FarmUI), proxy);

    // Closes the engine's bundles but keeps the preparation, so the later Load works without
    // another Init.
    repository.UnloadLoadedAssetBundles();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // A proxy still held after its bundle was closed answers null, both here and for the
    // asynchronous load, while the Editor proxy throws.
    EXPECT_EQ(proxy->LoadAsset<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Text/test_text.txt"), nullptr);
    EXPECT_EQ(proxy->LoadAssetAsync<TesselEngine::TextAsset>("Assets/Bundles/Farm/UI/Text/test_text.txt"), nullptr);
    EXPECT_EQ(ErrorOf([&] { (void)repository.Get(FarmUI); }), "AssetBundle not loaded, bundleType=1000001");

    // Opened again on demand; Unload closes them as well and forgets the preparation.
    repository.Load(FarmUI);
    // Only FarmUI was loaded again, so one bundle is open and not the earlier two.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    repository.Unload();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(ErrorOf([&] { repository.Load(FarmUI); }), "AssetBundleRepository is not initialized");
}

TEST_F(AssetBundleRepositoryTest, ADamagedBundleFileIsAnErrorNotAnEmptyProxy) {
    PackedBundleServer server;
    AssetBundleRepository repository;
    Prepare(server, repository);
    // The file is overwritten after the preparation reached Success, so the damage is first met
    // when Load opens the bundle.
    WriteText(fs::path(AssetBundleDir()) / "farm_vegetable", "TBUN damaged");
    EXPECT_THROW(repository.Load(FarmVegetable), QuenFramework::IOException);
    // The failed Load leaves no proxy behind, and the repository itself stays initialized: the
    // message is "not loaded", not "not initialized".
    EXPECT_EQ(ErrorOf([&] { (void)repository.Get(FarmVegetable); }), "AssetBundle not loaded, bundleType=18");
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleRepositoryTest, TheApplicationOwnsOneRepositoryAndUnloadsItWhenItStops) {
    auto& app = QuenFramework::App::Current();
    auto* repository = app.AssetBundleRepository();
    ASSERT_NE(repository, nullptr);
    PackedBundleServer server;
    repository->SetRemoteServices(server.Services());
    ReportRecorder recorder(*repository);
    // Init is refused on a repository that is already initialized, and this one belongs to the
    // application, so it is brought back to the unloaded state first.
    repository->Unload();
    // The application's own context object runs the routines, as the loading scene uses it.
    auto* appContext = app.GetContext();
    ASSERT_NE(appContext, nullptr);
    repository->Init(*appContext, AssetBundleDir(), {{FarmUI, AssetBundleSource::Local}, {FarmVegetable, AssetBundleSource::Remote}});
    ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }, &server));
    ASSERT_EQ(recorder.LastState(), RepositoryState::UserCheck);
    repository->StartRemoteAssetBundleDownloadTask(*appContext);
    ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }, &server));
    ASSERT_EQ(recorder.LastState(), RepositoryState::Success);
    repository->Load(FarmUI);
    repository->Load(FarmVegetable);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);

    app.Stop();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // Stop unloads the repository without destroying or replacing it, so the pointer taken at the
    // start can still be asked for its error below.
    EXPECT_EQ(app.AssetBundleRepository(), repository);
    EXPECT_EQ(ErrorOf([&] { (void)repository->Get(FarmUI); }), "AssetBundleRepository is not initialized");
    // The repository outlives this test's local server, so the server's services are taken out of
    // it before the server goes away.
    repository->SetRemoteServices({});
}
