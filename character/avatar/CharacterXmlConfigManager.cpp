/*
 * Loads two XML texts from an asset bundle when the scene starts, passes them through five section
 * readers into one shared set of tables, and answers lookups from those tables. Loading and
 * reading catch standard exceptions, so a bad config shows up as missing rows rather than as a
 * failed scene start. Lookups made before OnStart or ReadConfigs find nothing and return false.
 */
#include "character/avatar/CharacterXmlConfigManager.h"

#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterSceneController.h"
#include "engine/Resources/TextAsset.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;

namespace {

// A missing repository, bundle or asset gives an empty text without a log line; only an exception
// is logged.
std::string BundleText(const std::string& path) {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    if (repository == nullptr) return {};
    try {
        const auto bundle = repository->Get(CharacterXmlConfigManager::CommonAvatarBundle);
        const auto asset = bundle != nullptr ? bundle->LoadAsset<TesselEngine::TextAsset>(path) : nullptr;
        return asset != nullptr ? asset->Text() : std::string();
    } catch (const std::exception& e) {
        QuenLogger::Error("Character config {0} not readable: {1}", path, e.what());
        return {};
    }
}

// One section: its failure is logged with its text and stops that section only.
template <class Reader>
void ReadSection(Reader reader, std::string_view text, CharacterXmlConfigTables& tables) {
    try {
        reader(text, tables);
    } catch (const std::exception& e) {
        QuenLogger::Error("{0}", e.what());
    }
}

} // namespace

CharacterXmlConfigManager& CharacterXmlConfigManager::Get() { return CharacterSceneManager<CharacterXmlConfigManager>(); }

void CharacterXmlConfigManager::OnStart() {
    SceneBusinessManager::OnStart();
    // ReadConfigs takes string views, so both texts are held in locals that outlive the call.
    const std::string configs = BundleText(QuenGame::PathUtils::CharacterAnimConfig());
    const std::string repel = BundleText(QuenGame::PathUtils::CharacterRepelConfig());
    ReadConfigs(configs, repel);
}

// Four sections come from the first text and the repel section from the second, so losing one file
// leaves the other's tables filled. The tables are not emptied first.
void CharacterXmlConfigManager::ReadConfigs(std::string_view configsText, std::string_view repelText) {
    ReadSection(&CharacterXmlConfigReader::ReadAnimator, configsText, _tables);
    ReadSection(&CharacterXmlConfigReader::ReadCameraPos, configsText, _tables);
    ReadSection(&CharacterXmlConfigReader::ReadShoeType, configsText, _tables);
    ReadSection(&CharacterXmlConfigReader::ReadSpecialPart, configsText, _tables);
    ReadSection(&CharacterXmlConfigReader::ReadRepel, repelText, _tables);
}

// On false, config is left untouched, so a caller's preset values survive; on true it receives a
// copy of the row. The other lookups work the same way.
bool CharacterXmlConfigManager::TryGetAnimConfig(int32_t outfitID, CharacterAnimConfig& config) const {
    const auto found = _tables._characterAnimConfig.find(outfitID);
    if (found == _tables._characterAnimConfig.end()) return false;
    config = found->second;
    return true;
}

// Bare feet share the table with shoes through negative keys: gender 1 is looked up as -1.
bool CharacterXmlConfigManager::TryGetAnimStateConfig(int32_t characterID, CharacterShoeTypeConfig& config) const {
    const auto found = _tables._characterAnimStateConfig.find(characterID);
    if (found == _tables._characterAnimStateConfig.end()) return false;
    config = found->second;
    return true;
}

bool CharacterXmlConfigManager::TryGetCameraStandConfig(int32_t type, CharacterCameraStandConfig& config) const {
    // The current character ID serves as the gender key.
    return TryGetCameraStandConfig(CharacterManager::GetCurCharacterID(), type, config);
}

bool CharacterXmlConfigManager::TryGetCameraStandConfig(int32_t gender, int32_t type, CharacterCameraStandConfig& config) const {
    // Looks up gender first, then type within it. Using find at both levels keeps a miss from
    // inserting an empty row, which operator[] would do.
    const auto byGender = _tables._characterCameraStandConfig.find(gender);
    if (byGender == _tables._characterCameraStandConfig.end()) return false;
    const auto found = byGender->second.find(type);
    if (found == byGender->second.end()) return false;
    config = found->second;
    return true;
}

bool CharacterXmlConfigManager::TryGetRepelConfig(int32_t outfitID, CharacterRepelConfig& config) const {
    const auto found = _tables._characterRepelConfig.find(outfitID);
    if (found == _tables._characterRepelConfig.end()) return false;
    config = found->second;
    return true;
}

} // namespace Modules::Character
