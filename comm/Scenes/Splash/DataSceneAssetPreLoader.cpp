/*
 * Runs a scene's data step against a timeout and passes one outcome to the callback given to
 * LoadPreData. The feature registry supplies both the data preloader, made once in the
 * constructor, and the switch to the scene. LoadData's result and the timeout routine race each
 * other; both end in Report, which lets the first one through. The two concrete preloaders add
 * only their loading parameter and bundle list.
 */
#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"

#include "framework/AppContext.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"

namespace QuenFramework::Scenes::Splash {

DataSceneAssetPreLoader::DataSceneAssetPreLoader(OpenSceneParams sceneParams, SceneType type) : SceneAssetPreLoader(sceneParams), _type(type) {
    const SceneFeature* feature = SceneFeatureRegistry::Find(type);
    // Stays null for an unregistered type or one without a data step; LoadPreData then reports
    // Failure.
    if (feature != nullptr && feature->makeDataPreloader) _dataPreloader = feature->makeDataPreloader(SceneParams());
}

void DataSceneAssetPreLoader::LoadPreData(std::function<void(State)> action) {
    _callback = std::move(action);
    _reported = false;
    if (!_dataPreloader) {
        Log::QuenLogger::Error("No data preloader for scene type {0}", static_cast<int>(_type));
        Report(State::Failure);
        return;
    }
    // The timer starts before LoadData so that a result delivered during that call already finds a
    // timer to stop.
    StartTimeOut();
    // The callbacks hold a weak pointer, so a pending load or timer does not keep a dropped
    // preloader alive; a result that comes after its destruction is ignored.
    std::weak_ptr<SceneAssetPreLoader> self = weak_from_this();
    _dataPreloader->LoadData([self](int32_t state) {
        auto alive = std::static_pointer_cast<DataSceneAssetPreLoader>(self.lock());
        if (alive) alive->OnDataPreloadFinished(state);
    });
}

void DataSceneAssetPreLoader::OnDataPreloadFinished(int32_t state) {
    StopTimeoutTask();
    Report(state == IDataPreloader::Success ? State::Success : State::Failure);
}

void DataSceneAssetPreLoader::StartTimeOut() {
    StopTimeoutTask();
    std::weak_ptr<SceneAssetPreLoader> self = weak_from_this();
    // The weak pointer is a parameter, not a capture: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda at the first suspension.
    _timeoutTask = App::Current().GetContext()->StartCoroutine([](std::weak_ptr<SceneAssetPreLoader> weak) -> TesselEngine::Routine {
        co_await TesselEngine::WaitForSeconds(TimeoutSeconds);
        auto alive = std::static_pointer_cast<DataSceneAssetPreLoader>(weak.lock());
        if (!alive) co_return;
        // The routine drops its own handle first, so a StopTimeoutTask called from the report does
        // not try to stop the routine that is running.
        alive->_timeoutTask.reset();
        alive->Report(State::Failure);
        // Comes after Report, so a result sent from inside OnTimeout finds _reported set and
        // cannot replace the Failure.
        if (alive->_dataPreloader) alive->_dataPreloader->OnTimeout();
    }(self));
}

void DataSceneAssetPreLoader::StopTimeoutTask() {
    if (!_timeoutTask) return;
    if (auto* context = App::Current().GetContext()) context->StopCoroutine(*_timeoutTask);
    _timeoutTask.reset();
}

void DataSceneAssetPreLoader::Report(State state) {
    if (_reported || !_callback) return;
    _reported = true;
    _callback(state);
}

void DataSceneAssetPreLoader::LoadScene() {
    const SceneFeature* feature = SceneFeatureRegistry::Find(_type);
    if (feature == nullptr || !feature->loadScene) return;
    // The controller gets the preloader itself, loaded data included, as a std::any holding
    // std::shared_ptr<IDataPreloader>; it must be cast back to exactly that type.
    feature->loadScene(_dataPreloader);
}

SceneLoadingParam CharacterAssetPreLoader::LoadingParam() { return SceneLoadingParamBuilder::Character(); }

std::vector<AssetBundleInitConfig> CharacterAssetPreLoader::AssetBundleInitConfigs() {
    return {{28, SourceOf(AssetBundleSource::Remote)}, {1000003, SourceOf(AssetBundleSource::Local)}, {24, SourceOf(AssetBundleSource::Remote)},
            {25, SourceOf(AssetBundleSource::Remote)}, {22, SourceOf(AssetBundleSource::Remote)}};
}

SceneLoadingParam MaskedBallAssetPreLoader::LoadingParam() { return SceneLoadingParamBuilder::MeskedBall(); }

std::vector<AssetBundleInitConfig> MaskedBallAssetPreLoader::AssetBundleInitConfigs() {
    return {{28, SourceOf(AssetBundleSource::Remote)}, {1000004, SourceOf(AssetBundleSource::Local)}, {21, SourceOf(AssetBundleSource::Remote)},
            {24, SourceOf(AssetBundleSource::Remote)}, {26, SourceOf(AssetBundleSource::Remote)}, {27, SourceOf(AssetBundleSource::Remote)},
            {23, SourceOf(AssetBundleSource::Remote)}};
}

} // namespace QuenFramework::Scenes::Splash
