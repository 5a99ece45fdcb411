/*
 * Loads the crop bundle's vegetable file once per OnStart and answers lookups from the parsed
 * result. The parsed file is immutable and shared with the icon path lookup installed in
 * PathUtils, which OnDestroy removes again. Until OnStart runs, the lookups work on an empty file.
 */
#include "farm/Modules/Farm/FarmVegetableConfig.h"

#include "engine/Resources/TextAsset.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"

#include <algorithm>

namespace Modules::Farm {

using QuenFramework::Log::QuenLogger;

FarmVegetableConfig& FarmVegetableConfig::Get() { return QuenGame::Farm::FarmSceneManager<FarmVegetableConfig>(); }

std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> FarmVegetableConfig::AssetBundle() const {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    // A missing repository is treated like a bundle that is not loaded: both give null.
    return repository != nullptr ? repository->Get(FarmVegetableBundle) : nullptr;
}

void FarmVegetableConfig::OnStart() {
    std::string text;
    try {
        const auto bundle = AssetBundle();
        const auto asset = bundle != nullptr ? bundle->LoadAsset<TesselEngine::TextAsset>(QuenGame::PathUtils::FarmVegetableXml()) : nullptr;
        // Thrown only to reach the catch below, so a missing bundle, a missing asset and a failing
        // load all end in the same error line.
        if (asset == nullptr) throw std::runtime_error(QuenGame::PathUtils::FarmVegetableXml() + " is not in the crop bundle");
        text = asset->Text();
    } catch (const std::exception& e) {
        QuenLogger::Error("FarmVegetableConfig load error: {0}", e.what());
    }
    // Runs after a failed load too, with the text still empty; the scene then goes on with no
    // vegetables instead of failing to start.
    _file = std::make_shared<const FarmVegetableFile>(FarmVegetableFile::Parse(text));
    // The icon paths read this scene's file; the lookup holds it, not this manager.
    QuenGame::PathUtils::SetVegetableResNameLookup([file = _file](int32_t vegID) -> std::optional<std::string> {
        const auto found = file->vegetables.find(vegID);
        if (found == file->vegetables.end()) return std::nullopt;
        return found->second.resName;
    });
}

void FarmVegetableConfig::OnDestroy() { QuenGame::PathUtils::SetVegetableResNameLookup(nullptr); }

// The pointer leads into the parsed file, so it must not be kept beyond this manager or a further
// OnStart, which replaces that file.
const FarmVegetableRes* FarmVegetableConfig::GetVegetableRes(int32_t vegID) const {
    const auto found = _file->vegetables.find(vegID);
    return found == _file->vegetables.end() ? nullptr : &found->second;
}

bool FarmVegetableConfig::DisableRandomAnimaiton(int32_t vegID) const {
    const auto& ids = _file->randomAnimationDisabledIDs;
    return std::find(ids.begin(), ids.end(), vegID) != ids.end();
}

} // namespace Modules::Farm
