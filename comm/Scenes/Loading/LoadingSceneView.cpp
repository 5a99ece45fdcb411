/*
 * Shows the target's loading template in Awake, then decides in Start whether the target can load
 * at once or must wait for a preloader. With a preloader, its state events drive the status text,
 * accident panel and progress bar, and its Success report adds the TargetSceneLoader. From then on
 * Update copies the loader's progress to the bar. The template is optional: without it the
 * handlers skip the display, while preparation and loading still run.
 */
#include "comm/Scenes/Loading/LoadingSceneView.h"

#include "comm/Scenes/Loading/EscapedText.h"
#include "comm/Scenes/Loading/LoadingPrefab.h"
#include "engine/Resources/Resources.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/AppContext.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <algorithm>

namespace QuenGame {

using QuenFramework::App;
using QuenFramework::LocalizedString;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Scenes::SceneControllerManager;
using State = QuenFramework::Scenes::Splash::SceneAssetPreLoader::State;

namespace {

void OnClick(TesselEngine::Button* button, std::function<void()> action) {
    if (button != nullptr) button->onClick().AddListener(std::move(action));
}

} // namespace

// Leaves _loadingPrefab null when the loading parameter, the template or its LoadingPrefab
// component is absent, so later uses check it first.
void LoadingSceneView::Awake() {
    const auto look = SceneControllerManager::LoadingParam();
    if (!look) return;
    const auto resource = TesselEngine::Resources::Load(look->PresetUIPath);
    if (resource == nullptr) {
        QuenLogger::Error("No loading template {0}", look->PresetUIPath);
        return;
    }
    TesselEngine::GameObject* made = TesselEngine::TemplateReader::Instantiate(resource->Text(), gameObject()->transform());
    _loadingPrefab = made->GetComponent<LoadingPrefab>();
    LoadingPrefab* prefab = _loadingPrefab.Get();
    if (prefab == nullptr) return;
    prefab->SetProgressBarActive(true);
    prefab->SetAccidentPanelActive(false);
    OnClick(prefab->okButton(), [] {
        App::Current().Unload();
        QuenLogger::Info("App Unload LoadingSceneView");
    });
    OnClick(prefab->cancelButton(), [] {
        QuenLogger::Info("App.Unload LoadingSceneView Cancel Download");
        App::Current().Unload();
    });
    // Answers a UserCheck report: closes the panel that report opened and starts the download if
    // both the repository and the context exist.
    OnClick(prefab->downloadButton(), [this] {
        if (LoadingPrefab* p = _loadingPrefab.Get()) p->SetAccidentPanelActive(false);
        auto* repository = App::Current().AssetBundleRepository();
        if (auto* context = App::Current().GetContext(); context != nullptr && repository != nullptr) {
            repository->StartRemoteAssetBundleDownloadTask(*context);
        }
        QuenLogger::Info("App LoadingSceneView Download");
    });
}

void LoadingSceneView::Start() { LoadTargetScene(); }

void LoadingSceneView::LoadTargetScene() {
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type. The match is exact: a shared_ptr to a derived preloader is not recognised, and the
    // target would load without preparation.
    const auto* preloader = std::any_cast<std::shared_ptr<SceneAssetPreLoader>>(&SceneControllerManager::TargetSceneParam());
    if (preloader == nullptr || *preloader == nullptr) {
        AddTargetSceneLoader();
        return;
    }
    _sceneAssetPreLoader = *preloader;
    // Subscribed before LoadAssetBundle so that no report of this run is missed.
    _stateToken = _sceneAssetPreLoader->LoadStateChangedEvent().Subscribe(
        [this](State state, float progress, const std::string& msg) { OnAssetLoadingStateChanged(state, progress, msg); });
    _sceneAssetPreLoader->LoadAssetBundle(*this);
    if (LoadingPrefab* prefab = _loadingPrefab.Get()) prefab->SetProgressBarActive(false);
}

void LoadingSceneView::OnAssetLoadingStateChanged(State state, float progress, const std::string& msg) {
    LoadingPrefab* prefab = _loadingPrefab.Get();
    // The preloader raises Loading ahead of each more specific bundle state, so one repository
    // report can set this text twice. The cases below replace it where another text is wanted.
    if (prefab != nullptr) prefab->SetStatus(msg);
    switch (state) {
    case State::Loading: return;
    case State::InitDone:
        if (prefab != nullptr) prefab->SetStatus(LocalizedString::Get("masked_ball_loading"));
        return;
    case State::UserCheck:
        if (prefab == nullptr) return;
        prefab->ShowDownload(true);
        // The question goes into the panel, so the status text that msg has just filled is
        // emptied.
        prefab->SetStatus("");
        if (auto* text = prefab->AccidentText()) text->SetText(ResolveEscapes(msg));
        prefab->SetProgressBarActive(false);
        prefab->SetAccidentPanelActive(true);
        return;
    case State::Download:
        if (prefab == nullptr) return;
        prefab->SetProgressBarActive(true);
        prefab->SetProgress(progress);
        return;
    case State::Success:
        if (prefab != nullptr) prefab->SetStatus(LocalizedString::Get("masked_ball_loading"));
        AddTargetSceneLoader();
        if (prefab != nullptr) prefab->SetProgressBarActive(true);
        return;
    case State::Failure: {
        // A failed data step arrives with an empty msg (see SceneAssetPreLoader::OnLoadData) and
        // gets the general connection text instead.
        const std::string status = msg.empty() ? LocalizedString::Get("remote_asset_bundle_connect_failure") : msg;
        if (prefab != nullptr) {
            prefab->SetStatus(status);
            prefab->SetAccidentPanelActive(true);
            if (auto* text = prefab->AccidentText()) text->SetText(status);
            prefab->ShowDownload(false);
        }
        QuenLogger::Info("LoadingSceneView LoadAssetStateChanged state={0}", "Failure");
        return;
    }
    }
}

void LoadingSceneView::AddTargetSceneLoader() {
    // One loader per view: a repeated call must not add a second component.
    if (_loader) return;
    _loader = gameObject()->AddComponent<QuenFramework::Scenes::TargetSceneLoader>();
}

void LoadingSceneView::Update() {
    QuenFramework::Scenes::TargetSceneLoader* loader = _loader.Get();
    LoadingPrefab* prefab = _loadingPrefab.Get();
    if (loader == nullptr || prefab == nullptr) return;
    // A loader progress of 0.9 fills the bar: 0.45 shows as 0.5, and 0.95 is clamped to 1.
    prefab->SetProgress(std::clamp(loader->LoadingProgress() / 0.9f, 0.0f, 1.0f));
}

void LoadingSceneView::OnDestroy() {
    // The handler captures this, and other holders can keep the preloader alive after the view, so
    // the subscription must end here. Without a preloader there is no token to give back.
    if (_sceneAssetPreLoader) _sceneAssetPreLoader->LoadStateChangedEvent().Unsubscribe(_stateToken);
}

} // namespace QuenGame
