// The outfit catalogue of a scene (outfit configs by id, face suits by id, the catalogue's style
// tabs) and the outfit bundle cache: an outfit id becomes a loaded bundle, from memory, from the
// disk cache "Resource" under the character folder, or downloaded from the CDN, checked against
// its config's MD5 and recompressed into the uncompressed runtime form first. Registered in the
// dress-up scene and in the masked ball; everything is called on the main thread.
//
//   CharacterConfigManager::Get().GetOutfitResource(12, [](auto state, auto info) {
//       if (state == CharacterConfigManager::State::Success) Dress(*info);
//   });
//
// Many avatars asking for one outfit share one config request, one download and one load, and
// get the same record. Every caller gets exactly one answer, on the main thread: Success with
// the record, or Failure (no config, a config reply naming another id, a failed download, MD5,
// recompression or load, or the 15 s config and 30 s fetch limits passing).
#pragma once

#include "character/outfits/CharacterPreloadData.h"
#include "character/outfits/OutfitResourceInfo.h"
#include "character/outfits/OutfitTypes.h"
#include "character/outfits/SortDictionary.h"
#include "comm/API/Handlers/ICharacterConfigManager.h"
#include "comm/API/Http/Model/OutfitWebModels.h"
#include "engine/Objects/Object.h"
#include "engine/Routines/Routine.h"
#include "framework/Core/Exceptions.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Scenes/SceneBusinessManager.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Timer/CallbackTimeoutHolder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Modules::Character {

using OutfitConfig = QuenFramework::API::Http::Model::OutfitConfig;
using OutfitConfigList = QuenFramework::API::Http::Model::OutfitConfigList;
using OutfitFaceSuitConfig = QuenFramework::API::Http::Model::OutfitFaceSuitConfig;
using OutfitFaceSuitConfigList = QuenFramework::API::Http::Model::OutfitFaceSuitConfigList;
using OutfitStyleConfigListInfo = QuenFramework::API::Http::Model::OutfitStyleConfigListInfo;
using OutfitPartInfo = QuenFramework::API::Http::Model::OutfitPartInfo;
using OutfitStyleInfo = QuenFramework::API::Http::Model::OutfitStyleInfo;

class CharacterConfigManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                     public QuenFramework::API::Handlers::ICharacterConfigManager {
public:
    enum class State : int32_t { Success = 0, Failure = 1 };

    // result 0: the config was found (config is set); otherwise config is null.
    using GetOutfitCallback = std::function<void(int32_t result, const OutfitConfig* config)>;
    // info is set exactly when the result is Success; the same record for every caller.
    using GetOutfitResourceCallback = std::function<void(State result, std::shared_ptr<const OutfitResourceInfo> info)>;
    // Receives every outfit config once per preload (the red-badge manager).
    using RedBadgeUpdate = std::function<void(const std::vector<OutfitConfig>& configs)>;

    // The tab tables: which parts get a tab, and which fold into the face and wear tab 1000.
    static constexpr std::array<int32_t, 8> FaceSupportParts{0, 1, 2, 3, 5, 6, 7, 4};
    static constexpr std::array<int32_t, 8> WearSupportParts{0, 1, 2, 3, 4, 5, 7, 8};
    static constexpr std::array<int32_t, 3> EyeSupportParts{5, 6, 7};
    static constexpr std::array<int32_t, 3> DressupSupportParts{5, 7, 8};
    static constexpr int32_t CombinedTabPart = 1000;  // FacePartType::Eye and WearPartType::Dressup

    static constexpr int ConfigTimeoutSeconds = 15;    // _holder
    static constexpr int DownloadTimeoutSeconds = 30;  // _downloadHolder

    CharacterConfigManager();
    ~CharacterConfigManager() override;

    // The manager of the dress-up scene "CharacterScene"; records its scene behaviour as the
    // context of downloads. InvalidOperationException unless that scene is current and loaded.
    [[nodiscard]] static CharacterConfigManager& Get();
    // The manager registered in the current scene controller when it is a T (the masked ball's).
    template <typename T>
    [[nodiscard]] static CharacterConfigManager& Get() {
        static_assert(std::is_base_of_v<QuenFramework::Scenes::SceneController, T>, "T must be a SceneController");
        auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<T>();
        if (controller == nullptr) throw QuenFramework::InvalidOperationException("CharacterConfigManager: the current scene is not the asked one");
        return FromController(*controller);
    }

    // The manager registered in that controller, recording its scene behaviour as the context of
    // downloads (for scenes whose controller type a caller cannot name).
    [[nodiscard]] static CharacterConfigManager& FromController(QuenFramework::Scenes::SceneController& controller);

    // The catalogue tabs after the tab rules; null until the dress-up scene's preload arrives.
    [[nodiscard]] const OutfitStyleConfigListInfo* TabConfig() const { return _tabConfig ? &*_tabConfig : nullptr; }

    [[nodiscard]] bool TryGetOutfitConfig(int32_t outfitID, OutfitConfig& config) const;
    // The request senders' view of a config (type and part).
    [[nodiscard]] bool TryGetOutfitConfig(int32_t outfitID, QuenFramework::API::Handlers::OutfitConfigEntry& config) const override;
    [[nodiscard]] bool TryGetSuitConfig(int32_t suitID, OutfitFaceSuitConfig& config) const;
    // In the order of their last write.
    [[nodiscard]] std::vector<OutfitConfig> GetAllOutfitConfigs() const;
    [[nodiscard]] std::vector<OutfitFaceSuitConfig> GetAllFaceSuitConfigs() const;
    // The parts a tab lists: every wear part for -1, the dress-up parts for 1000, else the part.
    [[nodiscard]] static std::vector<int32_t> GetSupportTypes(int32_t outfitPart);

    // The dress-up scene's preload: tab rules, outfit configs, face suits, then the red badges
    // with every outfit config.
    void UpdatePreloadData(const CharacterPreloadData& preloader, const RedBadgeUpdate& updateRedBadgeData = {});
    // The tab rules on the preloader's tab reply for the signed-in user's gender; nothing
    // without a reply.
    void UpdateAllTabConfigData(const CharacterPreloadData& preloader);
    // The same for a given gender (1 male, 2 female).
    void UpdateAllTabConfigData(const CharacterPreloadData& preloader, int32_t gender);
    // Replaces the outfit configs by the list's, in list order (a later duplicate id wins).
    void UpdateAllConfigData(const std::vector<OutfitConfig>& configs);
    // Replaces the face suits when the preloader has a suit list; otherwise leaves them.
    void UpdateAllSuitConfigData(const CharacterPreloadData& preloader);

    // Delivers the loaded outfit; a null callback is allowed (the fetch still runs).
    void GetOutfitResource(int32_t outfitID, GetOutfitResourceCallback callback);
    // Unloads one outfit's bundle (objects already taken from it stay) and forgets it.
    void UnloadAssetBundles(int32_t outfitID);

    // The outfit's asset and download file name: "Tops_00012", "Background_7".
    [[nodiscard]] static std::string GetFileName(const OutfitConfig& config);
    // The tab rules on one reply, in place, for a gender.
    static void ApplyTabRules(OutfitStyleConfigListInfo& tabConfig, int32_t gender);

    // The outfit bundle cache folder: the character folder + "/Resource".
    [[nodiscard]] const std::string& CacheDir() const { return _cacheDir; }
    // Whether the outfit's bundle is loaded in this scene.
    [[nodiscard]] bool IsLoaded(int32_t outfitID) const { return _loadedResources.contains(outfitID); }

    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    struct Fetch;    // one outfit's bundle fetch: its config, waiting callers and the limit's timer
    struct Lookup;   // one outfit's config request: its waiting continuations and the limit's timer
    struct Liveness; // shared with work in flight: reads false once the manager is gone

    // The walk over one tab list of GetCombinePart: folds the entries of the combine set.
    static void GetCombinePart(std::vector<OutfitPartInfo>& list, OutfitType outfitType, int32_t outfitPart,
                               std::span<const int32_t> combineTypes);

    void GetOutfitConfig(int32_t outfitID, GetOutfitCallback callback);
    void OnGetOutfitConfig(int32_t outfitID, bool successful, const std::optional<OutfitConfigList>& reply);
    void OnConfigLimit(const std::shared_ptr<Lookup>& lookup);
    void StartFetch(const OutfitConfig& config, GetOutfitResourceCallback callback);
    void CheckDiskAndDownload(const std::shared_ptr<Fetch>& fetch);
    void OnDownloaded(const std::shared_ptr<Fetch>& fetch, bool successful, const std::string& url);
    TesselEngine::Routine RecompressRoutine(std::shared_ptr<Fetch> fetch);
    void LoadAssetBundle(const std::shared_ptr<Fetch>& fetch);
    void FailFetch(const std::shared_ptr<Fetch>& fetch);
    void OnFetchLimit(const std::shared_ptr<Fetch>& fetch);

    std::optional<OutfitStyleConfigListInfo> _tabConfig;
    SortDictionary<int32_t, OutfitFaceSuitConfig> _outfitSuitConfigs;
    SortDictionary<int32_t, OutfitConfig> _outfitConfigs;
    std::string _cacheDir;
    std::unordered_map<int32_t, std::shared_ptr<const OutfitResourceInfo>> _loadedResources;
    QuenFramework::Timer::CallbackTimeoutHolder<int32_t, GetOutfitCallback> _holder;
    QuenFramework::Timer::CallbackTimeoutHolder<int32_t, GetOutfitResourceCallback> _downloadHolder;
    // The scene behaviour of the controller last used to fetch this manager; null once destroyed.
    TesselEngine::Ref<QuenFramework::Scenes::SceneBehaviour> _context;

    std::unordered_map<int32_t, std::shared_ptr<Lookup>> _lookups;  // config requests in flight
    std::unordered_map<int32_t, std::shared_ptr<Fetch>> _fetches;   // bundle fetches in flight
    std::shared_ptr<Liveness> _liveness;
};

} // namespace Modules::Character
