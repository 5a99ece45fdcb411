// Fetching one outfit for 1 and 20 avatars wearing it, through the outfit bundle cache: cold
// (download from the web peer, MD5, recompression, load), warm (from the disk cache) and hot
// (from memory), each against what an avatar would do on its own: AssetBundle::LoadFromFile of
// the same runtime-form file plus LoadAsset of the outfit's model, once per avatar.
#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "comm/CommServices.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Network/Json/HostJson.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Engine.h"
#include "engine/Resources/TextAsset.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Main.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Server.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"
#include "PackedAssetsDirs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

using namespace QuenFramework;
using ::Modules::Character::ChangeClothesUtils;
using ::Modules::Character::CharacterConfigManager;
using ::Modules::Character::OutfitResourceInfo;
using ::Modules::Character::OutfitType;

// Boots the character module once, then times how long a group of simultaneous callers waits until
// each has loaded the model. Rig's constructor brings up the framework, enters the scene whose
// controller registers the manager, hands that manager one outfit config and runs a first fetch
// that leaves a bundle file on disk. Before each timed fetch, OutfitFetchQuen pauses the clock and
// puts memory and disk into the state its kind needs. LoadFromFile reads a separate copy, so
// deleting the cached file does not disturb it.
constexpr int32_t Gender = 2;

class BenchSceneController final : public Scenes::SceneController {
public:
    // The same name is registered with the SceneManager and compared in Rig's wait; the three must
    // agree, or the wait for the scene never ends.
    std::string SceneName() const override { return "CharacterScene"; }

protected:
    void OnPreSceneLoad(const std::any&) override { RegisterManager<CharacterConfigManager>(); }
};

// The module in a real-time engine, in the dress-up scene, against the web peer; the outfit's
// config is known, so a fetch asks the peer only for the bundle.
struct Rig {
    QuenTools::Web::WebPeer peer;
    std::unique_ptr<TesselEngine::Engine> engine;
    // Not owned. It is null until the scene is up, and Fetch depends on it.
    CharacterConfigManager* manager = nullptr;
    int32_t outfitID = 0;
    std::string modelPath;   // the outfit's model inside its bundle
    std::string cachePath;   // the cache's runtime-form file
    std::string rivalPath;   // a copy of it for the rival

    Rig() {
        const auto catalogue = QuenTools::Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
        QuenTools::Web::ServeCharacterCatalogue(peer, catalogue);
        peer.KeepConnections(true);
        peer.Start();
        TesselEngine::LaunchSettings settings;
        settings.virtualClock = false;
        // The process id keeps runs going on at the same time out of each other's folders.
        settings.rootFolder = (std::filesystem::temp_directory_path() / ("quen_outfit_bench_" + std::to_string(::getpid()))).string();
        engine = std::make_unique<TesselEngine::Engine>(settings);
        InstallCommServices();
        Main::Load();
        GlobalManagerCenter::CreateManagers();
        ServerSettings endpoints;
        // Points each listed origin at the local peer, so the module reaches it whichever of them
        // a request uses.
        for (auto* origins : {&endpoints.ws, &endpoints.wds, &endpoints.wdsCdn, &endpoints.cdn, &endpoints.uws, &endpoints.uwds,
                              &endpoints.uwus, &endpoints.uwdsCdn, &endpoints.client, &endpoints.log}) {
            *origins = {peer.BaseUrl(), peer.BaseUrl()};
        }
        App::Current().Server()->SetSettings(endpoints);
        App::Current().SetServer(static_cast<int>(Server::ServerEnv::Test));
        App::Current().SetState(App::AppState::AllInitialized);
        // Registered before Load, which brings in the scene by this name. The callback builds the
        // controller object and the canvas in code, in place of a scene file.
        TesselEngine::SceneManager::Register("CharacterScene", 22, [](TesselEngine::Scene) {
            TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
        });
        App::Current().Load<BenchSceneController>();
        // Waits for the controller, for the scene to be active and for the loading scene to be
        // gone, so that no scene change is still running when the manager is taken or a fetch is
        // timed.
        StepUntil([] {
            return Scenes::SceneControllerManager::Get<BenchSceneController>() != nullptr &&
                   TesselEngine::SceneManager::GetActiveScene().name() == "CharacterScene" &&
                   !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
        });
        manager = &CharacterConfigManager::Get();
        // Clears cached bundles before the first fetch, so that fetch has to produce the file
        // copied below.
        std::filesystem::remove_all(manager->CacheDir());

        const auto& outfit = catalogue.FirstOutfit(Gender, 1, 1);
        outfitID = outfit["outfit_id"];
        // Wraps the single catalogue entry as a list response and runs it through the JSON
        // decoder, because the manager takes decoded config objects and not raw JSON.
        auto config = Network::Json::Decode<API::Http::Model::OutfitConfigList>(
            nlohmann::json{{"code", 0}, {"list", nlohmann::json::array({outfit})}}.dump());
        if (!config) throw std::runtime_error("config: " + config.Error());
        manager->UpdateAllConfigData(*config.Value().Configs);
        const auto fileName = CharacterConfigManager::GetFileName(config.Value().Configs->front());
        // Two different names are at work here: modelPath addresses an asset inside the bundle,
        // while cachePath is the bundle file itself, named by the catalogue entry.
        modelPath = ChangeClothesUtils::GetFilePath(Gender, OutfitType::Wear, 1, fileName);
        cachePath = manager->CacheDir() + "/" + outfit["android_asset_bundle_filename"].get<std::string>();
        rivalPath = settings.rootFolder + "/rival_bundle";

        Fetch(1);  // fills the cache; the rival reads a copy of the same file
        std::filesystem::copy_file(cachePath, rivalPath, std::filesystem::copy_options::overwrite_existing);
    }
    // The rival's copy lies directly in the root folder, so its parent is that whole folder. The
    // destructor only runs after a completed constructor, so rivalPath is set by then. Its body
    // also runs before the members are destroyed, so the engine still exists at this point.
    ~Rig() { std::filesystem::remove_all(std::filesystem::path(rivalPath).parent_path()); }

    // The first call pays for the whole boot; both benchmarks make it ahead of their timed loops.
    static Rig& Get() {
        static Rig rig;
        return rig;
    }
    template <class Done>
    void StepUntil(Done done) {
        while (!done()) engine->Step();
    }

    // avatars callers ask for the outfit at once; each loads the model from the bundle it gets.
    void Fetch(int avatars) {
        // Captured by reference in each callback, so Fetch must not return before all of them have
        // run. The requests are issued before any stepping, which lets them overlap. Should
        // callbacks answer during the loop itself, the count is already full and StepUntil steps
        // no frame.
        int answered = 0;
        for (int i = 0; i < avatars; ++i) {
            manager->GetOutfitResource(outfitID, [&](CharacterConfigManager::State state, std::shared_ptr<const OutfitResourceInfo> info) {
                if (state != CharacterConfigManager::State::Success) throw std::runtime_error("outfit fetch failed");
                // Loading is done per caller, so 20 avatars mean 20 LoadAsset calls even where
                // they are given the same bundle.
                auto model = info->AssetBundle()->LoadAsset<TesselEngine::TextAsset>(modelPath);
                if (!model) throw std::runtime_error("no model");
                benchmark::DoNotOptimize(model.get());
                ++answered;
            });
        }
        StepUntil([&] { return answered == avatars; });
    }
};

enum class Kind { Cold, Warm, Hot };

void OutfitFetchQuen(benchmark::State& state, Kind kind) {
    auto& rig = Rig::Get();
    const int avatars = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Preparation stays off the clock and is repeated every iteration, since the timed fetch
        // itself leaves the outfit loaded and its file on disk.
        state.PauseTiming();
        // Cold takes this step and the next, leaving neither a loaded bundle nor a file. Warm
        // takes only this one and so relies on the file an earlier fetch wrote. Hot skips both and
        // fetches once if the outfit is not loaded yet.
        if (kind != Kind::Hot) rig.manager->UnloadAssetBundles(rig.outfitID);
        if (kind == Kind::Cold) std::filesystem::remove(rig.cachePath);
        if (kind == Kind::Hot && !rig.manager->IsLoaded(rig.outfitID)) rig.Fetch(1);
        state.ResumeTiming();
        rig.Fetch(avatars);
    }
}

void LoadFromFile(benchmark::State& state) {
    auto& rig = Rig::Get();
    const int avatars = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < avatars; ++i) {
            auto bundle = TesselEngine::AssetBundle::LoadFromFile(rig.rivalPath);
            if (!bundle) throw std::runtime_error("rival load failed");
            auto model = bundle->LoadAsset<TesselEngine::TextAsset>(rig.modelPath);
            if (!model) throw std::runtime_error("no model");
            benchmark::DoNotOptimize(model.get());
            // Unloading inside the loop makes each avatar open the file anew: with 20 avatars an
            // iteration does 20 loads and 20 unloads. It has to follow the last use of the model,
            // because true asks for the loaded assets to go as well.
            bundle->Unload(true);
        }
    }
}

} // namespace

// Each Arg becomes state.range(0), the number of avatars, so this line yields two benchmarks.
BENCHMARK_CAPTURE(OutfitFetchQuen, cold, Kind::Cold)->Name("OutfitFetch/Cold/Quen")->Arg(1)->Arg(20)->UseRealTime();
// The rival ignores the cache state, so the same function is registered under all three names to
// give each kind a neighbour to compare with in the report.
BENCHMARK(LoadFromFile)->Name("OutfitFetch/Cold/LoadFromFile")->Arg(1)->Arg(20)->UseRealTime();
BENCHMARK_CAPTURE(OutfitFetchQuen, warm, Kind::Warm)->Name("OutfitFetch/Warm/Quen")->Arg(1)->Arg(20)->UseRealTime();
BENCHMARK(LoadFromFile)->Name("OutfitFetch/Warm/LoadFromFile")->Arg(1)->Arg(20)->UseRealTime();
BENCHMARK_CAPTURE(OutfitFetchQuen, hot, Kind::Hot)->Name("OutfitFetch/Hot/Quen")->Arg(1)->Arg(20)->UseRealTime();
BENCHMARK(LoadFromFile)->Name("OutfitFetch/Hot/LoadFromFile")->Arg(1)->Arg(20)->UseRealTime();
