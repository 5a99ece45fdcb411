/*
 * Keeps the catalogue of outfit configs and loads outfit bundles on request. A resource request is
 * answered from the loaded table, or it looks up the config (table, then server) and starts a
 * fetch: a disk check on the event loop, a download with a digest check, a recompression and the
 * load. Callers asking for the same outfit share one lookup and one fetch, each with a time limit.
 * The tables are changed on the main thread, and work that comes back from elsewhere reaches the
 * manager through Liveness, which tells whether it still exists.
 */
#include "character/outfits/CharacterConfigManager.h"

#include "character/outfits/ChangeClothesUtils.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Http/CharacterHttpAPI.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Network/Http/TesselHttpService.h"
#include "comm/Network/Http/UrlEscape.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Resources/Resources.h"
#include "engine/Routines/Routine.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Timer/ITimerTask.h"
#include "framework/Utils/CryptoUtils.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/SceneMapUtils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Modules::Character {

using QuenFramework::App;
using QuenFramework::InvalidOperationException;
using QuenFramework::MainThreadDispatcher;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Utils::Format;

namespace {

// Result codes for the config callbacks. The config pointer is set with ConfigFound and null with
// ConfigMissing.
constexpr int32_t ConfigFound = 0;
constexpr int32_t ConfigMissing = 1;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A name from the server used as a file name: exactly one plain path component.
bool IsPlainFileName(const std::string& name) { return !name.empty() && QuenFramework::UrlEscape::IsPlainPathComponent(name); }

// The error_code overload keeps a missing or locked file from throwing; callers are not told
// whether the file went away.
void RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

std::string CharacterFolder() {
    auto* directory = QuenFramework::Storage::FileStorage::GetDirectory();
    return directory != nullptr ? directory->CharacterPath() : std::string();
}

// A timer task that hops to the main thread and runs its action there.
class MainThreadTimerTask final : public QuenFramework::Timer::ITimerTask {
public:
    // The action should hold its targets weakly, since the task can outlive the request it limits.
    explicit MainThreadTimerTask(std::function<void()> action) : _action(std::move(action)) {}
    void Run(QuenFramework::Timer::ITimeout&) override { MainThreadDispatcher::Run(_action); }

private:
    std::function<void()> _action;
};

} // namespace

// Shared with work in flight; read and written on the main thread only.
struct CharacterConfigManager::Liveness {
    CharacterConfigManager* manager = nullptr;  // null once the manager is destroyed
    uint64_t loadGeneration = 0;                // the module load the manager belongs to

    // Gives the manager only while it exists and the module load is still the one it was created
    // in. Continuations must call this again each time they resume; a pointer kept from before a
    // wait may be stale.
    [[nodiscard]] CharacterConfigManager* Current() const {
        if (manager == nullptr) return nullptr;
        if (App::Current().LoadGeneration() != loadGeneration) return nullptr;
        return manager;
    }
};

// One caller's callback, answered at most once.
template <typename Callback>
struct Waiter {
    Callback callback;
    // Needed because one caller is reachable by two ways: through the timeout holder, which has a
    // lambda around this waiter, and through the waiter list of the lookup or fetch. Whichever
    // comes first sets the flag, and the other then does nothing.
    bool answered = false;
};

// One config request in flight, shared by the callers that asked for the same outfit while it ran.
struct CharacterConfigManager::Lookup {
    int32_t outfitID = 0;
    std::vector<std::shared_ptr<Waiter<GetOutfitCallback>>> waiters;
    std::shared_ptr<QuenFramework::Timer::ITimeout> limit;

    void Answer(int32_t result, const OutfitConfig* config) {
        // Walks a copy, because a callback may ask again and change the list meanwhile. The copy
        // shares the waiters themselves, so the answered flags still count everywhere.
        for (auto& waiter : std::vector(waiters)) {
            if (waiter->answered) continue;
            // Set before the call, so a callback that leads back here is not run a second time.
            waiter->answered = true;
            if (waiter->callback) waiter->callback(result, config);
        }
    }
};

// One bundle load in flight, from the disk check to the loaded bundle. The paths and the URL are
// filled in only after the bundle file name has been accepted.
struct CharacterConfigManager::Fetch {
    OutfitConfig config;
    std::string fileName;   // the outfit's file name: the temporary download file
    std::string cachePath;  // the cache folder + the config's bundle file name
    std::string tempPath;   // the cache folder + the outfit's file name
    std::string url;
    std::vector<std::shared_ptr<Waiter<GetOutfitResourceCallback>>> waiters;
    std::shared_ptr<QuenFramework::Timer::ITimeout> limit;

    void Answer(State result, const std::shared_ptr<const OutfitResourceInfo>& info) {
        // Copied for the same reason as in Lookup::Answer: callbacks may change the list.
        for (auto& waiter : std::vector(waiters)) {
            if (waiter->answered) continue;
            waiter->answered = true;
            if (waiter->callback) waiter->callback(result, info);
        }
    }
};

// The cache folder is only named here; CheckDiskAndDownload creates it before the first download.
CharacterConfigManager::CharacterConfigManager()
    : _cacheDir(CharacterFolder() + "/Resource"),
      _holder(QuenFramework::GlobalWheelTimer::Current(), std::chrono::seconds(ConfigTimeoutSeconds)),
      _downloadHolder(QuenFramework::GlobalWheelTimer::Current(), std::chrono::seconds(DownloadTimeoutSeconds)),
      _liveness(std::make_shared<Liveness>()) {
    _liveness->manager = this;
    _liveness->loadGeneration = App::Current().LoadGeneration();
}

CharacterConfigManager::~CharacterConfigManager() {
    // Cleared first, so work that resumes from now on finds no manager. The limits are cancelled
    // after that, since nothing is left for them to end.
    _liveness->manager = nullptr;
    for (auto& [id, lookup] : _lookups) {
        if (lookup->limit) lookup->limit->Cancel();
    }
    for (auto& [id, fetch] : _fetches) {
        if (fetch->limit) fetch->limit->Cancel();
    }
}

// Works only while the character scene is the current one and throws otherwise. Code that already
// has its controller can use FromController, which has no such check.
CharacterConfigManager& CharacterConfigManager::Get() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenFramework::Scenes::SceneController>();
    if (controller == nullptr || controller->SceneName() != QuenFramework::Utils::SceneMapUtils::CharacterScene) {
        throw InvalidOperationException("CharacterConfigManager: the current scene is not the asked one");
    }
    return FromController(*controller);
}

CharacterConfigManager& CharacterConfigManager::FromController(QuenFramework::Scenes::SceneController& controller) {
    auto& manager = controller.Get<CharacterConfigManager>();
    // Refreshed on each access. The fetch needs this scene object to run its coroutine, so a
    // manager obtained by another way has no context and can serve only bundles that are already
    // on disk.
    manager._context = controller.SceneBehaviour();
    return manager;
}

// Registers after the base class has started; OnStop undoes the two steps in reverse order.
void CharacterConfigManager::OnStart() {
    SceneBusinessManager::OnStart();
    QuenFramework::API::Handlers::FeatureRegistry<QuenFramework::API::Handlers::ICharacterConfigManager>::Register(this);
}

void CharacterConfigManager::OnStop() {
    QuenFramework::API::Handlers::FeatureRegistry<QuenFramework::API::Handlers::ICharacterConfigManager>::Unregister(this);
    SceneBusinessManager::OnStop();
}

void CharacterConfigManager::OnDestroy() {
    _context = nullptr;
    _outfitConfigs.Clear();
    _outfitSuitConfigs.Clear();
    // The bundles are unloaded while the table still holds them. The table is emptied before
    // unused assets are collected, so that it no longer keeps them in use.
    for (auto& [id, resource] : _loadedResources) {
        if (resource->AssetBundle()) resource->AssetBundle()->Unload(true);
    }
    _loadedResources.clear();
    (void)TesselEngine::Resources::UnloadUnusedAssets();
    // Work still in flight belongs to a scene that is gone: its results are dropped.
    _liveness->manager = nullptr;
    SceneBusinessManager::OnDestroy();
}

// ---- catalogue tables

bool CharacterConfigManager::TryGetOutfitConfig(int32_t outfitID, OutfitConfig& config) const {
    return _outfitConfigs.TryGetValue(outfitID, config);
}

// Fills just the two fields set below, for callers that know the manager by its handler interface.
// The entry is left unchanged when the outfit is unknown.
bool CharacterConfigManager::TryGetOutfitConfig(int32_t outfitID, QuenFramework::API::Handlers::OutfitConfigEntry& config) const {
    const auto* found = _outfitConfigs.Find(outfitID);
    if (found == nullptr) return false;
    config.Type = static_cast<int32_t>(found->Type);
    config.OutfitPart = found->OutfitPart;
    return true;
}

bool CharacterConfigManager::TryGetSuitConfig(int32_t suitID, OutfitFaceSuitConfig& config) const {
    return _outfitSuitConfigs.TryGetValue(suitID, config);
}

std::vector<OutfitConfig> CharacterConfigManager::GetAllOutfitConfigs() const { return _outfitConfigs.OrderValues(); }

std::vector<OutfitFaceSuitConfig> CharacterConfigManager::GetAllFaceSuitConfigs() const { return _outfitSuitConfigs.OrderValues(); }

// Refreshes the tables from the preload reply. A list missing from the reply leaves its old table
// in place. The red badge update runs last, because it is given the configs as they are after the
// refresh.
void CharacterConfigManager::UpdatePreloadData(const CharacterPreloadData& preloader, const RedBadgeUpdate& updateRedBadgeData) {
    UpdateAllTabConfigData(preloader);
    if (preloader.ConfigList && preloader.ConfigList->Configs) UpdateAllConfigData(*preloader.ConfigList->Configs);
    UpdateAllSuitConfigData(preloader);
    if (updateRedBadgeData) updateRedBadgeData(_outfitConfigs.Values());
}

// Replaces the whole table, so a config fetched singly before is gone unless the new list has it.
// Loaded resources are not touched.
void CharacterConfigManager::UpdateAllConfigData(const std::vector<OutfitConfig>& configs) {
    _outfitConfigs.Clear();
    for (const auto& config : configs) _outfitConfigs.Add(config.OutfitID, config);
}

// A missing list changes nothing, while a list that is present but empty clears the table.
void CharacterConfigManager::UpdateAllSuitConfigData(const CharacterPreloadData& preloader) {
    if (!preloader.SuitConfigList || !preloader.SuitConfigList->Configs) return;
    _outfitSuitConfigs.Clear();
    for (const auto& suit : *preloader.SuitConfigList->Configs) _outfitSuitConfigs.Add(suit.SuitID, suit);
}

// Names the outfit by part and id, padded to five digits: tops with id 12 give "Tops_00012".
// Backgrounds are not padded, so id 12 gives "Background_12". Types without a case get an empty
// name before the underscore, "_00012".
std::string CharacterConfigManager::GetFileName(const OutfitConfig& config) {
    switch (config.Type) {
        case OutfitType::Face: return Format("{0}_{1:D5}", ChangeClothesUtils::FacePartName(config.OutfitPart), config.OutfitID);
        case OutfitType::Wear: return Format("{0}_{1:D5}", ChangeClothesUtils::WearPartName(config.OutfitPart), config.OutfitID);
        case OutfitType::Background: return Format("{0}_{1}", "Background", config.OutfitID);
        default: return Format("{0}_{1:D5}", "", config.OutfitID);
    }
}

// ---- fetching a loaded outfit

void CharacterConfigManager::GetOutfitResource(int32_t outfitID, GetOutfitResourceCallback callback) {
    // Id 0 stands for no outfit, so it fails at once without a request.
    if (outfitID == 0) {
        QuenLogger::Info("==Character== GetOutfitResource outfitID = {0}", outfitID);
        if (callback) callback(State::Failure, nullptr);
        return;
    }
    // Answered within the call itself, so a caller must be ready for its callback to run before
    // GetOutfitResource returns.
    if (auto it = _loadedResources.find(outfitID); it != _loadedResources.end()) {
        if (callback) callback(State::Success, it->second);
        return;
    }
    // Captures the liveness record, not this, because the reply may come after the manager is
    // gone. The config pointer is valid only during the callback; StartFetch copies what it points
    // to.
    GetOutfitConfig(outfitID, [liveness = _liveness, outfitID, callback = std::move(callback)](int32_t result, const OutfitConfig* config) mutable {
        if (result != ConfigFound || config == nullptr) {
            QuenLogger::Info("==Character== GetOutfitConfig Failure outfitID={0}", outfitID);
            if (callback) callback(State::Failure, nullptr);
            return;
        }
        auto* manager = liveness->Current();
        // The scene has gone, so the request is dropped without an answer.
        if (manager == nullptr) return;
        manager->StartFetch(*config, std::move(callback));
    });
}

// Finds a config in the table or asks the server, with one request per outfit at a time. Calls
// from other threads are repeated on the main thread, so the tables need no lock and the callback
// runs there too.
void CharacterConfigManager::GetOutfitConfig(int32_t outfitID, GetOutfitCallback callback) {
    if (!MainThreadDispatcher::IsMainThread()) {
        MainThreadDispatcher::Run([liveness = _liveness, outfitID, callback = std::move(callback)]() mutable {
            if (auto* manager = liveness->Current()) manager->GetOutfitConfig(outfitID, std::move(callback));
        });
        return;
    }
    if (const auto* config = _outfitConfigs.Find(outfitID)) {
        // Copied because the callback may refresh the table, which could leave a pointer into it
        // dangling.
        const OutfitConfig found = *config;
        callback(ConfigFound, &found);
        return;
    }
    auto waiter = std::make_shared<Waiter<GetOutfitCallback>>(Waiter<GetOutfitCallback>{std::move(callback)});
    auto answer = [waiter](int32_t result, const OutfitConfig* config) {
        if (waiter->answered) return;
        waiter->answered = true;
        if (waiter->callback) waiter->callback(result, config);
    };
    // False means no new task was started for this outfit: the caller joins the lookup already
    // running, and no second request is sent.
    if (!_holder.StartTimeoutTask(outfitID, answer)) {
        auto it = _lookups.find(outfitID);
        if (it != _lookups.end()) it->second->waiters.push_back(waiter);
        return;
    }
    auto lookup = std::make_shared<Lookup>();
    lookup->outfitID = outfitID;
    lookup->waiters.push_back(waiter);
    // Held weakly, so a limit still waiting on the timer does not keep the lookup and its
    // callbacks alive.
    std::weak_ptr<Liveness> weakLiveness = _liveness;
    std::weak_ptr<Lookup> weakLookup = lookup;
    // Runs beside the limit inside _holder, for the same number of seconds. This one also takes
    // the lookup out of _lookups, and the answered flag keeps the two from answering a caller
    // twice.
    lookup->limit = QuenFramework::GlobalWheelTimer::Current().NewTimeout(
        std::make_shared<MainThreadTimerTask>([weakLiveness, weakLookup] {
            auto liveness = weakLiveness.lock();
            auto expired = weakLookup.lock();
            if (!liveness || !expired) return;
            if (auto* manager = liveness->Current()) manager->OnConfigLimit(expired);
        }),
        std::chrono::seconds(ConfigTimeoutSeconds));
    // Stored before the request goes out, so a reply finds its lookup however soon it arrives.
    _lookups[outfitID] = lookup;
    QuenFramework::API::Http::CharacterHttpAPI::GetOutfitConfigByID(
        outfitID, [liveness = _liveness, outfitID](bool successful, const QuenFramework::HttpResponseHeaders&,
                                                    std::optional<OutfitConfigList> reply, std::optional<std::string>) {
            if (!MainThreadDispatcher::IsMainThread()) throw InvalidOperationException("MUST be called from MainThread");
            if (auto* manager = liveness->Current()) manager->OnGetOutfitConfig(outfitID, successful, reply);
        });
}

// Stores the config from the reply and answers those waiting for it. The outfit asked for and the
// outfit received are handled apart: if 10 was asked and the reply holds 12, the callers of 10 get
// ConfigMissing, and callers waiting for 12 get the config.
void CharacterConfigManager::OnGetOutfitConfig(int32_t outfitID, bool successful, const std::optional<OutfitConfigList>& reply) {
    auto it = _lookups.find(outfitID);
    std::shared_ptr<Lookup> lookup = it != _lookups.end() ? it->second : nullptr;
    // Takes the lookup out of the holder and the table before answering, so a callback that asks
    // again starts a new lookup. The callbacks handed back by the holder are not called, because
    // the same callers are in the lookup's waiter list.
    auto fail = [&] {
        std::vector<GetOutfitCallback> callbacks;
        (void)_holder.TryCancel(outfitID, callbacks);
        if (!lookup) return;
        _lookups.erase(outfitID);
        if (lookup->limit) lookup->limit->Cancel();
        lookup->Answer(ConfigMissing, nullptr);
    };
    if (!successful) {
        QuenLogger::Info("==Character== OnGetOutfitConfig Failure");
        fail();
        return;
    }
    if (!reply || !reply->Configs || reply->Configs->empty()) {
        fail();
        return;
    }
    const OutfitConfig config = reply->Configs->back();
    // Stored even when nobody waits any more: a reply that comes after the time limit still spares
    // the next caller a request.
    _outfitConfigs.Add(config.OutfitID, config);
    if (config.OutfitID != outfitID) {
        // The reply answers another outfit: the callers of this one learn at once that it has
        // no config, and the stored outfit's own callers (if any) are answered below.
        fail();
    }
    // Looked up again by the received id, which may differ from the one asked for, and because
    // fail() may have changed the table.
    auto answeredIt = _lookups.find(config.OutfitID);
    std::shared_ptr<Lookup> answered = answeredIt != _lookups.end() ? answeredIt->second : nullptr;
    std::vector<GetOutfitCallback> callbacks;
    // The cancel comes first in the condition, so the holder's entry is removed in either case.
    // The function ends here only if neither the holder nor the table knows the outfit.
    if (!_holder.TryCancel(config.OutfitID, callbacks) && !answered) return;
    if (answered) {
        _lookups.erase(config.OutfitID);
        if (answered->limit) answered->limit->Cancel();
    }
    // A caller can be in both lists; the answered flag lets only the first call through.
    for (auto& callback : callbacks) callback(ConfigFound, &config);
    if (answered) answered->Answer(ConfigFound, &config);
}

// The pointer comparison tells this lookup from a newer one for the same outfit. If it has been
// replaced, the newer one keeps running and only the expired one's callers are answered.
void CharacterConfigManager::OnConfigLimit(const std::shared_ptr<Lookup>& lookup) {
    auto it = _lookups.find(lookup->outfitID);
    if (it != _lookups.end() && it->second == lookup) {
        std::vector<GetOutfitCallback> callbacks;
        (void)_holder.TryCancel(lookup->outfitID, callbacks);
        _lookups.erase(it);
    }
    lookup->Answer(ConfigMissing, nullptr);
}

// Joins the fetch already running for this outfit or starts a new one, with the same double time
// limit as the config lookup.
void CharacterConfigManager::StartFetch(const OutfitConfig& config, GetOutfitResourceCallback callback) {
    const int32_t outfitID = config.OutfitID;
    auto waiter = std::make_shared<Waiter<GetOutfitResourceCallback>>(Waiter<GetOutfitResourceCallback>{std::move(callback)});
    auto answer = [waiter](State result, std::shared_ptr<const OutfitResourceInfo> info) {
        if (waiter->answered) return;
        waiter->answered = true;
        if (waiter->callback) waiter->callback(result, std::move(info));
    };
    // The caller joins the running fetch; the config passed in is not used, as the fetch has its
    // own copy.
    if (!_downloadHolder.StartTimeoutTask(outfitID, answer)) {
        auto it = _fetches.find(outfitID);
        if (it != _fetches.end()) it->second->waiters.push_back(waiter);
        return;
    }
    auto fetch = std::make_shared<Fetch>();
    fetch->config = config;
    fetch->waiters.push_back(waiter);
    std::weak_ptr<Liveness> weakLiveness = _liveness;
    std::weak_ptr<Fetch> weakFetch = fetch;
    fetch->limit = QuenFramework::GlobalWheelTimer::Current().NewTimeout(
        std::make_shared<MainThreadTimerTask>([weakLiveness, weakFetch] {
            auto liveness = weakLiveness.lock();
            auto expired = weakFetch.lock();
            if (!liveness || !expired) return;
            if (auto* manager = liveness->Current()) manager->OnFetchLimit(expired);
        }),
        std::chrono::seconds(DownloadTimeoutSeconds));
    // Stored before the checks below, because FailFetch clears the holder only for a fetch it
    // finds in this table. Left out, a bad file name would block the outfit's next request until
    // the holder's limit.
    _fetches[outfitID] = fetch;

    const std::string bundleFileName = config.AndroidAssetBundleFilename.value_or("");
    // The name is joined to the cache folder and put into the download URL, so it must be a single
    // path component. A config without a name gives an empty text and fails here as well.
    if (!IsPlainFileName(bundleFileName)) {
        QuenLogger::Error("==Character== GetOutfitResource outfitID={0} bad asset bundle file name: {1}", outfitID, bundleFileName);
        FailFetch(fetch);
        return;
    }
    fetch->fileName = GetFileName(config);
    // The raw download goes to tempPath and the recompressed bundle to cachePath. They are kept
    // apart because the disk check takes whatever regular file is at cachePath for a finished
    // bundle.
    fetch->cachePath = _cacheDir + "/" + bundleFileName;
    fetch->tempPath = _cacheDir + "/" + fetch->fileName;
    fetch->url = QuenFramework::API::Http::CharacterHttpAPI::BuildCharacterDownloadUrl(bundleFileName);
    CheckDiskAndDownload(fetch);
}

// Looks for the bundle on disk and downloads it if it is not there. The file system is touched on
// the event loop, and the next step comes back to the main thread.
void CharacterConfigManager::CheckDiskAndDownload(const std::shared_ptr<Fetch>& fetch) {
    // Everything the event loop needs is read here, on the main thread, and handed over.
    std::shared_ptr<QuenFramework::TesselHttpService> http = App::Current().Http() ? App::Current().Http()->shared_from_this() : nullptr;
    if (!http) {
        FailFetch(fetch);
        return;
    }
    const bool hasContext = static_cast<bool>(_context);
    const std::string cacheDir = _cacheDir;
    const std::string cachePath = fetch->cachePath;
    const std::string tempPath = fetch->tempPath;
    const std::string url = fetch->url;
    std::weak_ptr<Liveness> weakLiveness = _liveness;
    std::weak_ptr<QuenFramework::TesselHttpService> weakHttp = http;
    // The loop holds the fetch only weakly: the record and its callers' callbacks are released
    // on the main thread, never on the loop.
    std::weak_ptr<Fetch> weakFetch = fetch;
    // Carries a step of the manager back to the main thread. The weak pointers are locked there,
    // so a fetch that has ended or a manager that is gone turns the step into nothing.
    auto onMain = [weakLiveness, weakFetch](void (CharacterConfigManager::*step)(const std::shared_ptr<Fetch>&)) {
        MainThreadDispatcher::Run([weakLiveness, weakFetch, step] {
            auto liveness = weakLiveness.lock();
            auto pending = weakFetch.lock();
            if (!liveness || !pending) return;
            if (auto* manager = liveness->Current()) (manager->*step)(pending);
        });
    };
    // Only locals may be used inside: naming a member would make [=] capture this without notice,
    // and the manager can be destroyed while the loop runs.
    http->EventLoop().Run([=] {
        std::error_code error;
        if (std::filesystem::is_regular_file(cachePath, error)) {
            QuenLogger::Info("==Character== Outfit cache hit: " + cachePath);
            onMain(&CharacterConfigManager::LoadAssetBundle);
            return;
        }
        // Without a scene object nothing could run the recompression, so the download is not
        // started. A cache hit needs no context and has been handled above.
        if (!hasContext) {
            QuenLogger::Info("==Character== DownloadAsset Context null");
            onMain(&CharacterConfigManager::FailFetch);
            return;
        }
        auto service = weakHttp.lock();
        // With the HTTP service gone no step follows, and the fetch is ended by its time limit.
        if (!service) return;
        std::filesystem::create_directories(cacheDir, error);
        auto request = std::make_shared<QuenFramework::HttpRequest>(url, std::nullopt, std::nullopt);
        service->Download(
            request, tempPath,
            [weakLiveness, weakFetch, url](const QuenFramework::DownloadResponse& response) {
                auto liveness = weakLiveness.lock();
                auto pending = weakFetch.lock();
                if (!liveness || !pending) return;
                if (auto* manager = liveness->Current()) manager->OnDownloaded(pending, response.Successful, url);
            },
            QuenFramework::CallbackSchedule::MainThread);
    });
}

void CharacterConfigManager::OnDownloaded(const std::shared_ptr<Fetch>& fetch, bool successful, const std::string& url) {
    const std::string expected = fetch->config.AndroidAssetBundleMd5.value_or("");
    // The file is hashed only if the download succeeded. The computed digest is put in lower case
    // before the comparison, so the config's value has to be in lower case.
    const bool verified = successful && Lower(QuenFramework::Utils::CryptoUtils::GetFileMD5(fetch->tempPath)) == expected;
    if (!verified) {
        QuenLogger::Info("Character Download assetBundle Failure uriPath=" + url);
        FailFetch(fetch);
        return;
    }
    // Read again, because the scene object may have gone during the download, after hasContext was
    // taken.
    auto* context = _context.Get();
    if (context == nullptr || !context->StartCoroutine(RecompressRoutine(fetch)).IsValid()) {
        QuenLogger::Info("==Character== DownloadAsset Context null");
        FailFetch(fetch);
        return;
    }
    QuenLogger::Info("Character Download assetBundle Success uriPath=" + url);
}

// Takes the fetch by value, so that the coroutine owns a share of it across its waits; a reference
// could dangle after the first one. For the same reason this is used only before the wait, and
// afterwards the manager is taken from the liveness record.
TesselEngine::Routine CharacterConfigManager::RecompressRoutine(std::shared_ptr<Fetch> fetch) {
    std::weak_ptr<Liveness> weakLiveness = _liveness;
    auto operation = TesselEngine::AssetBundle::RecompressAssetBundleAsync(fetch->tempPath, fetch->cachePath,
                                                                            TesselEngine::BuildCompression::UncompressedRuntime, 0,
                                                                            TesselEngine::ThreadPriority::High);
    while (!operation->isDone()) co_await TesselEngine::NextFrame();
    auto liveness = weakLiveness.lock();
    auto* manager = liveness ? liveness->Current() : nullptr;
    if (manager == nullptr) co_return;
    if (!operation->success()) {
        QuenLogger::Info("==Character== Download assetBundle Failure inputPath={0} state={1}", fetch->tempPath,
                         TesselEngine::AssetBundleLoadResultName(operation->result()));
        manager->FailFetch(fetch);
        co_return;
    }
    // The recompressed copy is complete at this point, so the raw download is no longer needed.
    RemoveFile(fetch->tempPath);
    manager->LoadAssetBundle(fetch);
}

// Last step for both a cache hit and a finished recompression. It ends the fetch's bookkeeping
// first, then loads the bundle and answers the callers.
void CharacterConfigManager::LoadAssetBundle(const std::shared_ptr<Fetch>& fetch) {
    const int32_t outfitID = fetch->config.OutfitID;
    auto it = _fetches.find(outfitID);
    if (it == _fetches.end() || it->second != fetch) return;  // its time limit passed: load nothing
    std::vector<GetOutfitResourceCallback> callbacks;
    // The callbacks collected here are not called, since fetch->Answer reaches the same callers.
    // If the cancel fails, the fetch stays in the table for OnFetchLimit to remove and answer.
    if (!_downloadHolder.TryCancel(outfitID, callbacks)) {
        // The limit has passed on the timer and its answer is on its way to the main thread.
        return;
    }
    // Removed before the load and the answers, so a callback that asks again after a failure
    // starts a new fetch.
    _fetches.erase(it);
    if (fetch->limit) fetch->limit->Cancel();

    std::string error;
    auto bundle = TesselEngine::AssetBundle::LoadFromFile(fetch->cachePath, error);
    if (!bundle) {
        QuenLogger::Info("==Character== LoadAssetBundle failure path=" + fetch->cachePath);
        // A file that does not load would fail every later request too: the next one downloads it again.
        RemoveFile(fetch->cachePath);
        fetch->Answer(State::Failure, nullptr);
        return;
    }
    const auto source = QuenFramework::Utils::EnvUtils::GetPlatform() == QuenFramework::Core::Platform::TesselEditor
                            ? QuenFramework::Asset::AssetBundleSource::Editor
                            : QuenFramework::Asset::AssetBundleSource::Local;
    // The proxy takes over the bundle, and the resource info takes over the proxy. Callers that
    // keep the info therefore share one bundle object with _loadedResources.
    auto proxy = std::make_shared<QuenFramework::Asset::AssetBundleProxy>(source, std::move(bundle));
    const auto& config = fetch->config;
    auto info = std::make_shared<const OutfitResourceInfo>(config.CharacterId, config.OutfitID, static_cast<int32_t>(config.Type),
                                                           config.OutfitPart, config.OutfitStyle, fetch->fileName, std::move(proxy));
    // Kept before anyone is answered, so a caller that asks again from its callback is answered at once.
    _loadedResources[outfitID] = info;
    fetch->Answer(State::Success, info);
}

// Ends a fetch from whichever step it failed in. It can be called again for the same fetch without
// harm: the table is changed only if it still holds this very fetch, and answered waiters are
// skipped. The entry goes before the answers, so a callback may retry at once.
void CharacterConfigManager::FailFetch(const std::shared_ptr<Fetch>& fetch) {
    const int32_t outfitID = fetch->config.OutfitID;
    auto it = _fetches.find(outfitID);
    if (it != _fetches.end() && it->second == fetch) {
        std::vector<GetOutfitResourceCallback> callbacks;
        (void)_downloadHolder.TryCancel(outfitID, callbacks);
        _fetches.erase(it);
    }
    if (fetch->limit) fetch->limit->Cancel();
    fetch->Answer(State::Failure, nullptr);
}

// Does not stop a download or recompression under way. Their later steps find the fetch released,
// or, where the coroutine still holds it, LoadAssetBundle sees that it is no longer in the table.
void CharacterConfigManager::OnFetchLimit(const std::shared_ptr<Fetch>& fetch) {
    QuenLogger::Info("==Character== GetOutfitResource timeout outfitID={0}", fetch->config.OutfitID);
    FailFetch(fetch);
}

// Forgets a loaded outfit, so the next request goes through the disk check again. In the editor
// the entry is kept and requests are still answered from the table.
void CharacterConfigManager::UnloadAssetBundles(int32_t outfitID) {
    auto it = _loadedResources.find(outfitID);
    if (it == _loadedResources.end()) return;
    if (QuenFramework::Utils::EnvUtils::GetPlatform() == QuenFramework::Core::Platform::TesselEditor) return;
    // Passes false, where OnDestroy passes true for the end of the whole scene.
    if (it->second->AssetBundle()) it->second->AssetBundle()->Unload(false);
    _loadedResources.erase(it);
}

} // namespace Modules::Character
