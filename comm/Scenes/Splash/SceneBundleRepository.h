// The asset-bundle repository as the scene preloaders drive it: Unload, Init with the scene's
// bundle list, the user's consent to download, and the init-state reports. Until the
// repository itself is part of the module, this one has nothing to prepare and reports Success
// on the frame after Init; its shape is the repository's, so the preloaders do not change when
// it joins.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuenFramework::Scenes::Splash {

enum class AssetBundleSource : int32_t { Local = 0, Remote = 1, Editor = 2 };

struct AssetBundleInitConfig {
    int32_t BundleType = 0;
    AssetBundleSource Source = AssetBundleSource::Local;
};

class SceneBundleRepository final {
public:
    enum class State : int32_t { None = 0, LocalRecompressing = 1, RemoteDownloading = 2, UserCheck = 3, Failure = 4, Success = 5 };
    using AssetBundleRepositoryInitDelegate = TesselEngine::Event<State, float, const std::string&>;

    [[nodiscard]] static SceneBundleRepository& Current();

    [[nodiscard]] AssetBundleRepositoryInitDelegate& InitStateChangedEvent() { return _initStateChangedEvent; }
    void Init(TesselEngine::Behaviour& context, const std::string& localAssetsBundleCacheDir,
              const std::vector<AssetBundleInitConfig>& bundleInitConfigs);
    void StartRemoteAssetBundleDownloadTask(TesselEngine::Behaviour& context);
    void Unload();

    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] const std::vector<AssetBundleInitConfig>& Configs() const { return _configs; }

private:
    std::vector<AssetBundleInitConfig> _configs;
    State _state = State::None;
    uint64_t _generation = 0;  // a report started before an Unload is dropped
    AssetBundleRepositoryInitDelegate _initStateChangedEvent;
};

} // namespace QuenFramework::Scenes::Splash
