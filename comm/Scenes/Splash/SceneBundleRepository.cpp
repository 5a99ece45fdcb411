/*
 * Keeps the state and bundle list of one application-wide repository and announces Success through
 * a coroutine on the caller's context. A run goes from None through LocalRecompressing to Success,
 * and Unload must return it to None before the next Init.
 */
#include "comm/Scenes/Splash/SceneBundleRepository.h"

#include "engine/Routines/Routine.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Scenes::Splash {

SceneBundleRepository& SceneBundleRepository::Current() {
    static SceneBundleRepository repository;
    return repository;
}

void SceneBundleRepository::Init(TesselEngine::Behaviour& context, const std::string& localAssetsBundleCacheDir,
                                 const std::vector<AssetBundleInitConfig>& bundleInitConfigs) {
    if (_state != State::None) throw InvalidOperationException("AssetBundleRepository Init state=" + std::to_string(static_cast<int>(_state)));
    Log::QuenLogger::Info("AssetBundleRepository.Init dir={0} count={1}", localAssetsBundleCacheDir, bundleInitConfigs.size());
    _configs = bundleInitConfigs;
    _state = State::LocalRecompressing;
    const uint64_t generation = _generation;
    context.StartCoroutine([](SceneBundleRepository* self, uint64_t started) -> TesselEngine::Routine {
        co_await TesselEngine::NextFrame();
        // The state alone cannot expose a stale routine. If Init starts at generation 3, then
        // Unload and a new Init follow before the next frame, the state is LocalRecompressing
        // again, but 3 no longer equals 4 and the old routine ends silently.
        if (self->_generation != started || self->_state != State::LocalRecompressing) co_return;
        // Set before the event so that a listener reading CurrentState already sees Success.
        self->_state = State::Success;
        self->_initStateChangedEvent.Raise(State::Success, 1.0f, "");
    }(this, generation));
}

void SceneBundleRepository::StartRemoteAssetBundleDownloadTask(TesselEngine::Behaviour& context) {
    (void)context;
    if (_state != State::UserCheck) {
        Log::QuenLogger::Info("StartRemoteAssetBundleDownloadTask ignored, state={0}", static_cast<int>(_state));
        return;
    }
    _state = State::RemoteDownloading;
}

void SceneBundleRepository::Unload() {
    ++_generation;
    _configs.clear();
    _state = State::None;
}

} // namespace QuenFramework::Scenes::Splash
