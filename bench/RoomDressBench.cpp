// Dressing 100 room members who share their outfits (16 outfits over both genders, four lists),
// each built by its controller from the room's skeleton and dressed through the room's outfit
// cache, against instantiating the same skeleton and outfit templates directly for each member.
// Cold: every outfit is fetched anew from the web peer, once per outfit id however many members
// wear it (checked against the peer's record: one bundle request per outfit and iteration). Hot:
// the bundles are in the cache, so only the dressing itself is timed.
#include "ball/world/MaskedBallBundles.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerComponents.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerDressUp.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "comm/CommServices.h"
#include "engine/Engine.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/AppContext.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Main.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Server.h"
#include "framework/Storage/FileStorage.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"
#include "PackedAssetsDirs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace QuenFramework;
using ::Modules::Character::ChangeClothesUtils;
using ::Modules::Character::CharacterConfigManager;
using ::Modules::Character::OutfitResourceInfo;
using ::Modules::MaskedBall::PlayerController;
using MemberInfo = API::CppResponse::Model::MaskedBallMemberInfo;
using Outfit = API::CppResponse::Model::Character::OutfitInfo;

constexpr int Members = 100;
// Even positions hold outfits for gender 1 and odd positions those for gender 2; GenderOf relies
// on this order. Member picks a list by index modulo four, so 25 of the 100 members share each
// list. The 16 ids are all different, which the request check in RoomDressQuen depends on.
const std::vector<std::vector<int32_t>> Lists = {
    {1101, 1111, 1121, 1131}, {2101, 2111, 2121, 2131}, {1102, 1112, 1122, 1132}, {2102, 2112, 2122, 2132}};

int32_t GenderOf(size_t list) { return list % 2 == 0 ? 1 : 2; }

class RoomBenchController final : public Scenes::SceneController {
public:
    std::string SceneName() const override { return "MaskedBallScene"; }

protected:
    // Runs before the scene loads, so the bundles, the player components and the managers are
    // there when members are built. Rig::PrepareBundles must already have brought the three
    // bundles in. The rival reads its common bodies from 24 and its skeletons from 26.
    void OnPreSceneLoad(const std::any&) override {
        auto* repository = App::Current().AssetBundleRepository();
        for (int32_t bundle : {24, 26, 27}) repository->Load(bundle);
        ::Modules::MaskedBall::RegisterPlayerComponents(TesselEngine::ComponentRegistry::Current());
        RegisterManager<CharacterConfigManager>();
        RegisterManager<::Modules::Character::CharacterXmlConfigManager>();
        RegisterManager<::Modules::MaskedBall::MaskedBallConfigManager>();
    }
};

// The module in a real-time engine, in the room's scene, against the web peer.
struct Rig {
    // Members are destroyed in reverse order, so the peer outlives the engine that sends requests
    // to it.
    QuenTools::Web::WebPeer peer;
    QuenTools::Web::CharacterCatalogue catalogue;
    std::unique_ptr<TesselEngine::Engine> engine;
    // Not owned: it belongs to the scene's controller and is set once that controller exists.
    CharacterConfigManager* manager = nullptr;
    std::map<int32_t, std::shared_ptr<const OutfitResourceInfo>> loaded;  // after a fetch, for the rival

    // The order matters: the peer is given its content and started before its address is read, the
    // server settings point at it before any bundle is requested, and the bundles arrive before
    // the controller that loads them.
    Rig() {
        catalogue = QuenTools::Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
        QuenTools::Web::ServeCharacterCatalogue(peer, catalogue);
        QuenTools::Web::ServeAssetBundles(peer, QUEN_REMOTE_ASSET_BUNDLES_DIR);
        peer.KeepConnections(true);
        peer.Start();
        TesselEngine::LaunchSettings settings;
        settings.virtualClock = false;
        // The process id keeps runs at the same time out of each other's folder. The destructor
        // builds the same name again to remove it, so the two must stay equal.
        settings.rootFolder = (std::filesystem::temp_directory_path() / ("quen_room_dress_bench_" + std::to_string(::getpid()))).string();
        engine = std::make_unique<TesselEngine::Engine>(settings);
        InstallCommServices();
        Main::Load();
        GlobalManagerCenter::CreateManagers();
        ServerSettings endpoints;
        // Every origin in this list is pointed at the local peer, so requests to these servers end
        // up there.
        for (auto* origins : {&endpoints.ws, &endpoints.wds, &endpoints.wdsCdn, &endpoints.cdn, &endpoints.uws, &endpoints.uwds,
                              &endpoints.uwus, &endpoints.uwdsCdn, &endpoints.client, &endpoints.log}) {
            *origins = {peer.BaseUrl(), peer.BaseUrl()};
        }
        auto& app = App::Current();
        app.Server()->SetSettings(endpoints);
        app.SetServer(static_cast<int>(Server::ServerEnv::Test));
        app.SetState(App::AppState::AllInitialized);
        PrepareBundles();
        // The scene has to be registered before the controller is loaded, under the name that
        // RoomBenchController::SceneName returns.
        TesselEngine::SceneManager::Register("MaskedBallScene", 23, [](TesselEngine::Scene) {
            TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
        });
        app.Load<RoomBenchController>();
        // The controller existing is not enough: the room must also be the active scene and the
        // loading scene gone, or the remains of the scene change would fall into the measurements.
        StepUntil([] {
            return Scenes::SceneControllerManager::Get<RoomBenchController>() != nullptr &&
                   TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene" &&
                   !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
        });
        manager = &CharacterConfigManager::FromController(*Scenes::SceneControllerManager::Get<RoomBenchController>());
        // Starts with an empty outfit cache on disk, so the first fetch goes to the peer.
        std::filesystem::remove_all(manager->CacheDir());
    }
    ~Rig() {
        loaded.clear();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("quen_room_dress_bench_" + std::to_string(::getpid())));
    }

    // Built on the first call and shared by all the benchmarks, so outfits loaded by one are still
    // there for the next. Each benchmark calls it ahead of its timed loop, which keeps the set-up
    // out of the results.
    static Rig& Get() {
        static Rig rig;
        return rig;
    }
    // There is no limit on the number of steps, so the condition must be one that stepping the
    // engine eventually makes true.
    template <class Done>
    void StepUntil(Done done) {
        while (!done()) engine->Step();
    }

    void PrepareBundles() {
        auto& app = App::Current();
        auto* repository = app.AssetBundleRepository();
        using State = Asset::AssetBundleRepository::State;
        State state = State::None;
        const auto token = repository->InitStateChangedEvent().Subscribe([&](State s, float, const std::string&) { state = s; });
        repository->Unload();
        using Asset::AssetBundleSource;
        repository->Init(*app.GetContext(), Storage::FileStorage::GetDirectory()->AssetBundles(),
                         {{24, AssetBundleSource::Remote}, {26, AssetBundleSource::Remote}, {27, AssetBundleSource::Remote}});
        // UserCheck counts as an end too, because the repository then waits for the download to be
        // started explicitly.
        const auto ended = [&] { return state == State::Success || state == State::Failure || state == State::UserCheck; };
        StepUntil(ended);
        if (state == State::UserCheck) {
            // Without this reset the state would still be UserCheck and the second wait would
            // return at once.
            state = State::None;
            repository->StartRemoteAssetBundleDownloadTask(*app.GetContext());
            StepUntil(ended);
        }
        // The handler refers to the local state variable, so it must be removed before this method
        // returns or throws.
        repository->InitStateChangedEvent().Unsubscribe(token);
        if (state != State::Success) throw std::runtime_error("the room's bundles did not arrive");
    }

    [[nodiscard]] static std::vector<int32_t> AllOutfits() {
        std::vector<int32_t> ids;
        for (const auto& list : Lists) ids.insert(ids.end(), list.begin(), list.end());
        return ids;
    }
    [[nodiscard]] std::size_t BundleRequests() const {
        std::size_t count = 0;
        // Searching backwards from position 0 matches only at the start of the path, and each
        // match adds one. The total runs from the start of the peer, so callers compare two
        // readings.
        for (const auto& request : peer.Requests()) count += request.Path.rfind(QuenTools::Web::OutfitBundlePrefix, 0) == 0;
        return count;
    }
    // Every outfit out of memory and off the disk: the next fetch downloads it.
    void ForgetOutfits() {
        // Memory and disk both have to be emptied, since an outfit left in either could be served
        // without a download. Clearing loaded drops the references held here; AwaitOutfits fills
        // it again.
        for (int32_t id : AllOutfits()) manager->UnloadAssetBundles(id);
        std::filesystem::remove_all(manager->CacheDir());
        loaded.clear();
    }
    // Waits until the cache has answered every outfit (its earlier callers first).
    void AwaitOutfits() {
        const auto ids = AllOutfits();
        std::size_t answered = 0;
        for (int32_t id : ids) {
            // The callback holds a reference to the local counter, so this method must not return
            // before all the answers are in. The id is captured by value because the loop moves on
            // before a late answer comes.
            manager->GetOutfitResource(id, [this, id, &answered](CharacterConfigManager::State result, std::shared_ptr<const OutfitResourceInfo> info) {
                if (result != CharacterConfigManager::State::Success) throw std::runtime_error("outfit fetch failed");
                loaded[id] = std::move(info);
                ++answered;
            });
        }
        StepUntil([&] { return answered == ids.size(); });
    }
    [[nodiscard]] static std::shared_ptr<MemberInfo> Member(int index) {
        // Index 37, for example, takes list 1 and so gender 2, gets id 1037 and seat 38, and
        // stands at (7, 0, 3).
        const auto list = static_cast<size_t>(index) % Lists.size();
        auto info = std::make_shared<MemberInfo>();
        info->MaskedID = 1000 + index;
        info->Gender = GenderOf(list);
        info->SeatID = index + 1;
        info->MakedBallName = std::to_string(index);
        info->Position = {static_cast<float>(index % 10), 0, static_cast<float>(index / 10)};
        std::vector<Outfit> outfits;
        // The second value is the 1-based place in the list and the third the outfit id, so 2111
        // is entered as 2.
        for (size_t i = 0; i < Lists[list].size(); ++i) outfits.push_back({1, static_cast<int32_t>(i + 1), Lists[list][i]});
        info->OutfitInfos = std::move(outfits);
        return info;
    }
};

void RoomDressQuen(benchmark::State& state, bool cold) {
    auto& rig = Rig::Get();
    // Loads every outfit before the first iteration, so the hot case starts with a filled cache
    // even when it runs alone.
    rig.AwaitOutfits();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) rig.ForgetOutfits();
        // Read after the cache is emptied and while the timer is paused, so the difference below
        // covers only this iteration.
        const auto requestsBefore = rig.BundleRequests();
        std::vector<std::unique_ptr<PlayerController>> members;
        members.reserve(Members);
        state.ResumeTiming();
        for (int i = 0; i < Members; ++i) members.push_back(std::make_unique<PlayerController>(Rig::Member(i)));
        // Building the controllers only starts the dressing; this wait is timed too, so a cold run
        // includes the downloads.
        rig.AwaitOutfits();
        state.PauseTiming();
        const auto requests = rig.BundleRequests() - requestsBefore;
        // The 100 members wear 400 outfits between them, but a cold iteration must cause exactly
        // 16 requests and a hot one none.
        if (requests != (cold ? Rig::AllOutfits().size() : 0)) state.SkipWithError("not one bundle request per outfit");
        for (const auto& member : members) {
            if (!member->DressUp().IsCombined()) state.SkipWithError("a member was left unmerged");
        }
        members.clear();  // each unloads its avatar
        // The frame that follows the members' removal is also run outside the timing.
        rig.engine->Step(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Members);
}

// Each member on its own: the skeleton template instantiated and placed, the common body and
// every outfit's template instantiated under it from the already loaded bundles.
void RoomDressInstantiate(benchmark::State& state) {
    auto& rig = Rig::Get();
    // Fills rig.loaded, which the loop reads with at() and which would throw for a missing outfit.
    // Nothing is fetched inside the loop.
    rig.AwaitOutfits();
    auto skeletons = ::Modules::MaskedBall::LoadedBundle(26);
    auto common = ::Modules::MaskedBall::LoadedBundle(24);
    // Index 0 is gender 1 and index 1 gender 2, hence the Gender - 1 in the loop.
    const TesselEngine::GameObject* skeleton[] = {
        skeletons->LoadGameObject(ChangeClothesUtils::GetMaskedBallAvatarPrefab(1, "Skeleton")),
        skeletons->LoadGameObject(ChangeClothesUtils::GetMaskedBallAvatarPrefab(2, "Skeleton"))};
    const TesselEngine::GameObject* body[] = {common->LoadGameObject(ChangeClothesUtils::GetCommonAvatarPrefab(1, "Body")),
                                              common->LoadGameObject(ChangeClothesUtils::GetCommonAvatarPrefab(2, "Body"))};
    // Checked once here because the loop dereferences these templates without testing them.
    if (skeleton[0] == nullptr || skeleton[1] == nullptr || body[0] == nullptr || body[1] == nullptr) {
        state.SkipWithError("no skeleton or body template");
        return;
    }
    for (auto _ : state) {
        std::vector<TesselEngine::GameObject*> made;
        made.reserve(Members);
        for (int i = 0; i < Members; ++i) {
            const auto info = Rig::Member(i);
            const int g = info->Gender - 1;
            auto* root = TesselEngine::Object::Instantiate(*skeleton[g]);
            root->transform()->SetPosition({info->Position[0], info->Position[1], info->Position[2]});
            (void)TesselEngine::Object::Instantiate(*body[g], root->transform());
            for (const auto& outfit : *info->OutfitInfos) {
                const auto& resource = rig.loaded.at(outfit.OutfitID);
                // Parts that do not come as a prefab have no template to instantiate and are left
                // out.
                if (!ChangeClothesUtils::IsPrefab(::Modules::Character::OutfitType::Wear, outfit.OutfitPart)) continue;
                const auto path = ChangeClothesUtils::GetFilePath(info->Gender, ::Modules::Character::OutfitType::Wear, outfit.OutfitPart,
                                                                  resource->FileName().value_or(""));
                const auto* model = resource->AssetBundle()->LoadGameObject(path);
                if (model == nullptr) throw std::runtime_error("no template " + path);
                (void)TesselEngine::Object::Instantiate(*model, root->transform());
            }
            made.push_back(root);
        }
        // Only the roots were kept, as the body and outfits hang under them. Destroying them at
        // once, off the clock, keeps members from piling up over the iterations.
        state.PauseTiming();
        for (auto* root : made) TesselEngine::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Members);
}

} // namespace

// Real time is used because a cold run spends part of its time waiting for the peer, which CPU
// time would not show.
BENCHMARK_CAPTURE(RoomDressQuen, cold, true)->Name("RoomDress/100Members/Cold/Quen")->UseRealTime()->Unit(benchmark::kMillisecond);
// The same function as the Hot entry below, registered twice so that each of the two cases has a
// rival under its own name; its bundles are already loaded in both.
BENCHMARK(RoomDressInstantiate)->Name("RoomDress/100Members/Cold/Instantiate")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomDressQuen, hot, false)->Name("RoomDress/100Members/Hot/Quen")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RoomDressInstantiate)->Name("RoomDress/100Members/Hot/Instantiate")->UseRealTime()->Unit(benchmark::kMillisecond);
