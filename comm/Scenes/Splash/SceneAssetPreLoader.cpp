/*
 * Turns the repository's init reports into the preloader's own states and starts the data step
 * once the bundles are ready. LoadAssetBundle begins the run; the path then goes from the
 * repository event through LoadPreData to OnLoadData, which raises the final state. The repository
 * is shared, so the subscription ends at its Success or Failure, or in the destructor if neither
 * came.
 */
#include "comm/Scenes/Splash/SceneAssetPreLoader.h"

#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::Scenes::Splash {

using RepositoryState = Asset::AssetBundleRepository::State;

namespace {

Asset::AssetBundleRepository& ApplicationRepository() {
    auto* repository = App::Current().AssetBundleRepository();
    if (repository == nullptr) throw InvalidOperationException("App.Current.AssetBundleRepository is not created");
    return *repository;
}

} // namespace

SceneAssetPreLoader::SceneAssetPreLoader(OpenSceneParams sceneParams) : _sceneParams(sceneParams), _repository(&ApplicationRepository()) {
    _repositoryToken = _repository->InitStateChangedEvent().Subscribe(
        [this](RepositoryState state, float progress, const std::string& msg) { OnAssetBundleRepositoryInitStateChanged(state, progress, msg); });
    _listening = true;
}

SceneAssetPreLoader::~SceneAssetPreLoader() { StopListening(); }

void SceneAssetPreLoader::StopListening() {
    // Makes a second call harmless: the destructor also runs after an outcome has already ended
    // the subscription.
    if (!_listening) return;
    _listening = false;
    _repository->InitStateChangedEvent().Unsubscribe(_repositoryToken);
}

void SceneAssetPreLoader::LoadAssetBundle(TesselEngine::Behaviour& context) {
    // Init, as SceneBundleRepository implements it, throws unless the state is None, and Unload
    // restores that state after an earlier scene's run.
    _repository->Unload();
    const auto* directory = Storage::FileStorage::GetDirectory();
    _repository->Init(context, directory != nullptr ? directory->AssetBundles() : std::string(), AssetBundleInitConfigs());
}

void SceneAssetPreLoader::OnAssetBundleRepositoryInitStateChanged(RepositoryState state, float progress, const std::string& msg) {
    // A report that was already queued when the outcome arrived changes nothing any more.
    if (!_listening) return;
    // A listener may release the last shared_ptr during a Raise; this hold keeps the members valid
    // until the method returns.
    const auto keepAlive = weak_from_this().lock();
    // Listeners get Loading for each report, then the specific state if there is one:
    // RemoteDownloading at 0.4 raises Loading 0.4, then Download 0.4.
    _loadStateChangedEvent.Raise(State::Loading, progress, msg);
    switch (state) {
    case RepositoryState::None:
    case RepositoryState::LocalRecompressing: return;
    case RepositoryState::RemoteDownloading: _loadStateChangedEvent.Raise(State::Download, progress, msg); return;
    case RepositoryState::UserCheck: _loadStateChangedEvent.Raise(State::UserCheck, progress, msg); return;
    case RepositoryState::Failure:
        StopListening();
        _loadStateChangedEvent.Raise(State::Failure, progress, msg);
        return;
    case RepositoryState::Success:
        StopListening();
        // Raised before LoadPreData because that call may answer at once, as the farm's does, and
        // InitDone would then follow Success.
        _loadStateChangedEvent.Raise(State::InitDone, progress, msg);
        LoadPreData([this](State result) { OnLoadData(result); });
        return;
    }
}

// The data step has no message or partial progress of its own, so listeners get 1 and an empty
// text, even on Failure.
void SceneAssetPreLoader::OnLoadData(State state) { _loadStateChangedEvent.Raise(state, 1.0f, ""); }

const char* SceneAssetPreLoader::StateName(State state) {
    switch (state) {
    case State::Loading: return "Loading";
    case State::InitDone: return "InitDone";
    case State::UserCheck: return "UserCheck";
    case State::Download: return "Download";
    case State::Success: return "Success";
    case State::Failure: return "Failure";
    }
    return "Unknown";
}

// In the editor both Local and Remote become Editor, so the bundle lists need no platform cases.
AssetBundleSource SceneAssetPreLoader::SourceOf(AssetBundleSource source) {
    return Utils::EnvUtils::GetPlatform() == Utils::Platform::TesselEditor ? AssetBundleSource::Editor : source;
}

} // namespace QuenFramework::Scenes::Splash
