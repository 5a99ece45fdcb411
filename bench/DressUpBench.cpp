// One dress-up apply: a full worn list (hair, glasses, headdress, face dress, tops, pants,
// shoes, socks and a mouth), every outfit's bundle already loaded, put on the avatar in dressing
// order through its part objects (suit and body rules, socks onto the shoes, face materials),
// against instantiating the same templates onto the skeleton directly and setting the two
// materials by hand. Each iteration swaps between two worn lists so that every slot changes.
#include "character/avatar/CharacterAvatar.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleSystem.h"
#include "engine/Engine.h"
#include "engine/Kits/Cloth/ClothAvatar.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Model/AnimatorCallBack.h"
#include "tools/web_peer/CharacterServer.h"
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

using namespace ::Modules::Character;
using Proxy = std::shared_ptr<QuenFramework::Asset::AssetBundleProxy>;
using OutfitInfo = QuenFramework::API::CppResponse::Model::Character::OutfitInfo;

constexpr int32_t Gender = 1;
// Both lists hold nine ids and share none, and each position in one has its counterpart at the
// same position in the other. The item counts below use WornA.size() for either list, so the two
// must stay the same length.
const std::vector<int32_t> WornA = {1021, 1141, 1151, 1161, 1101, 1111, 1131, 1121, 1041};
const std::vector<int32_t> WornB = {1022, 1142, 1152, 1162, 1102, 1112, 1132, 1122, 1042};

// What one attach needs, gathered before timing starts: the type, part and id, the file name
// derived from them, and the opened bundle.
struct Outfit {
    OutfitInfo info;
    std::string fileName;
    Proxy bundle;
};

// Each benchmark function builds its own Rig before its timed loop, so starting the engine and
// opening bundles stay out of the figures.
struct Rig {
    std::unique_ptr<TesselEngine::Engine> engine;
    std::filesystem::path folder;
    std::map<int32_t, Outfit> outfits;
    Proxy common;
    Proxy skeletons;

    // The order matters: Open steps the engine and writes into the folder, so both must exist
    // before the first bundle is opened.
    Rig() {
        TesselEngine::LaunchSettings settings;
        // The process id keeps two benchmark processes running at once out of each other's files.
        // Rigs within one process share the path, one after another, and each removes it when
        // done.
        settings.rootFolder = (std::filesystem::temp_directory_path() / ("quen_dressup_bench_" + std::to_string(::getpid()))).string();
        engine = std::make_unique<TesselEngine::Engine>(settings);
        auto& registry = TesselEngine::ComponentRegistry::Current();
        registry.Register<QuenFramework::Model::AnimatorCallBack>("AnimatorCallBack");
        folder = settings.rootFolder;
        std::filesystem::create_directories(folder);
        common = Open(std::string(QUEN_REMOTE_ASSET_BUNDLES_DIR) + "/common_avatar");
        skeletons = Open(std::string(QUEN_REMOTE_ASSET_BUNDLES_DIR) + "/virtual_avatar");
        const auto catalogue = QuenTools::Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
        for (const auto* list : {&WornA, &WornB}) {
            for (const int32_t id : *list) {
                const auto& json = catalogue.Outfit(id);
                OutfitConfig config;
                config.OutfitID = id;
                // A key missing from the catalogue entry reads as 0.
                config.Type = static_cast<OutfitType>(json.value("outfit_type", 0));
                config.OutfitPart = json.value("outfit_part", 0);
                // The inner braces fill the info as type, part, id. DressUpQuen later uses
                // info.OutfitID as the key into this map, so it must equal the id stored under.
                outfits[id] = {{static_cast<int32_t>(config.Type), config.OutfitPart, id}, CharacterConfigManager::GetFileName(config),
                               Open(catalogue.BundlePath(id))};
            }
        }
    }
    // The bundle proxies are let go while the engine still runs, and the folder goes last because
    // it is the engine's root and holds the opened files.
    ~Rig() {
        outfits.clear();
        common.reset();
        skeletons.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // The shipped (compressed) file in the runtime form, opened as the cache would open it.
    Proxy Open(const std::string& path) {
        // Only the last path component is kept, so ".../common_avatar" becomes "common_avatar" in
        // the folder. Two sources with the same last component would land on one file.
        const auto runtime = (folder / std::filesystem::path(path).filename()).string();
        // The conversion is asynchronous: the engine is stepped with no time passing until it
        // reports done, and only then is the output opened.
        auto op = TesselEngine::AssetBundle::RecompressAssetBundleAsync(path, runtime, TesselEngine::BuildCompression::UncompressedRuntime);
        while (!op->isDone()) engine->Step(0);
        auto bundle = TesselEngine::AssetBundle::LoadFromFile(runtime);
        if (bundle == nullptr) throw std::runtime_error("cannot open " + path);
        return std::make_shared<QuenFramework::Asset::AssetBundleProxy>(QuenFramework::Asset::AssetBundleSource::Local, bundle);
    }

    // Returns a fresh copy of the skeleton template on each call. Both benchmarks start from it,
    // so they differ only in how the outfits go on.
    TesselEngine::GameObject* NewSkeleton() const {
        const auto* original = skeletons->LoadGameObject(ChangeClothesUtils::GetVirtualAvatarPrefab(Gender, "Skeleton"));
        if (original == nullptr) throw std::runtime_error("no skeleton");
        return TesselEngine::Object::Instantiate(*original);
    }
    // Keeps the order of the ids. An id the constructor did not open makes at() throw.
    std::vector<OutfitInfo> List(const std::vector<int32_t>& ids) const {
        std::vector<OutfitInfo> list;
        for (const int32_t id : ids) list.push_back(outfits.at(id).info);
        return list;
    }
};

// Times the ordering by HandleOutfitData as well as the attaching, since both run inside the loop.
void DressUpQuen(benchmark::State& state) {
    Rig rig;
    // Declared after the rig, so it is destroyed first, while the engine and the bundles still
    // exist.
    CharacterAvatar avatar(Gender, rig.NewSkeleton(), rig.common);
    // The loop never steps the engine, so removal of old parts must not wait for a later frame.
    // The rival destroys at once too.
    avatar.DestroyImmediate = true;
    avatar.Initialize();
    // Built ahead so that the timed loop does no work to assemble its input.
    const std::vector<OutfitInfo> lists[] = {rig.List(WornA), rig.List(WornB)};
    size_t turn = 0;
    for (auto _ : state) {
        // turn alternates the lists: 0 takes WornA, 1 takes WornB, 2 takes WornA again. Only the
        // first pass meets an undressed avatar.
        for (const auto& info : ChangeClothesUtils::HandleOutfitData(lists[turn++ % 2])) {
            const auto& outfit = rig.outfits.at(info.OutfitID);
            avatar.AttachAvatarParts(info.OutfitID, info.OutfitType, info.OutfitPart, outfit.fileName, outfit.bundle, {});
        }
    }
    // Reports an error instead of a figure if the tops slot is still empty, shown by id 0, after
    // the loop.
    if (avatar.FindParts("Tops")->OutfitID == 0) state.SkipWithError("the tops never went on");
    // An item is one outfit, not one list: 10 iterations count as 90 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(WornA.size()));
}

// The templates straight onto the skeleton: the previous instance of each slot destroyed, the
// new one instantiated under the skeleton, the socks and mouth materials set on known slots.
void DressUpInstantiate(benchmark::State& state) {
    Rig rig;
    auto* skeleton = rig.NewSkeleton();
    std::map<std::string, TesselEngine::GameObject*> slots;
    const std::vector<int32_t>* lists[] = {&WornA, &WornB};
    size_t turn = 0;
    for (auto _ : state) {
        // Takes the ids as listed, without HandleOutfitData, so no ordering is paid for here.
        for (const int32_t id : *lists[turn++ % 2]) {
            const auto& outfit = rig.outfits.at(id);
            const auto type = static_cast<OutfitType>(outfit.info.OutfitType);
            const std::string path = ChangeClothesUtils::GetFilePath(Gender, type, outfit.info.OutfitPart, outfit.fileName);
            const std::string key = ChangeClothesUtils::GetPartString(type, outfit.info.OutfitPart);
            // An outfit that is not a prefab has no instance to place, so it never enters slots.
            // DoNotOptimize keeps its load from being dropped.
            if (!ChangeClothesUtils::IsPrefab(type, outfit.info.OutfitPart)) {
                auto material = outfit.bundle->LoadAsset<TesselEngine::Material>(path);
                benchmark::DoNotOptimize(material.get());
                continue;
            }
            // The lookup inserts null for a key seen for the first time, so nothing is destroyed
            // then. On later passes it finds the other list's instance.
            if (auto* previous = slots[key]) TesselEngine::Object::DestroyImmediate(previous);
            const auto* original = outfit.bundle->LoadGameObject(path);
            if (original == nullptr) throw std::runtime_error("no template " + path);
            slots[key] = TesselEngine::Object::Instantiate(*original, skeleton->transform());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(WornA.size()));
}

} // namespace

// Wall time sets the figures, so any time the benchmark thread spends waiting is counted, which
// its CPU time would leave out.
BENCHMARK(DressUpQuen)->Name("DressUp/FullList/Quen")->UseRealTime();
BENCHMARK(DressUpInstantiate)->Name("DressUp/FullList/Instantiate")->UseRealTime();
