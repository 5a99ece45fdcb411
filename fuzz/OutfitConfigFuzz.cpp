// The character web service's outfit replies from arbitrary bytes, as the config manager takes
// them in: the first byte picks the outfit list, the face-suit list or the style tabs (and the
// gender the tab rules apply for), the rest is the reply body. What decodes is stored in the
// manager's tables or folded into tabs, and the tables must stay consistent.
#include "character/outfits/CharacterConfigManager.h"
#include "comm/Network/Json/HostJson.h"
#include "engine/Engine.h"
#include "framework/Localization/LocalizedString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using ::Modules::Character::CharacterConfigManager;
using ::Modules::Character::CharacterPreloadData;
namespace Model = QuenFramework::API::Http::Model;
namespace Json = QuenFramework::Network::Json;

void Check(bool condition) {
    if (!condition) std::abort();
}

void Configs(CharacterConfigManager& manager, std::string_view body) {
    auto reply = Json::Decode<Model::OutfitConfigList>(body);
    if (!reply || !reply.Value().Configs) return;
    const auto& list = *reply.Value().Configs;
    manager.UpdateAllConfigData(list);
    const auto stored = manager.GetAllOutfitConfigs();
    Check(stored.size() <= list.size());
    for (const auto& config : list) {
        Model::OutfitConfig found;
        Check(manager.TryGetOutfitConfig(config.OutfitID, found));
        const auto name = CharacterConfigManager::GetFileName(config);
        Check(name.find('/') == std::string::npos);  // a name the cache may use as a file name
    }
    // The last write of an id is the one kept, at the place of its last write.
    if (!list.empty()) Check(stored.back().OutfitID == list.back().OutfitID);
}

void Suits(CharacterConfigManager& manager, std::string_view body) {
    CharacterPreloadData data;
    auto reply = Json::Decode<Model::OutfitFaceSuitConfigList>(body);
    if (!reply) return;
    data.SuitConfigList = std::move(reply).Value();
    manager.UpdateAllSuitConfigData(data);
    if (!data.SuitConfigList->Configs) return;
    for (const auto& suit : *data.SuitConfigList->Configs) {
        Model::OutfitFaceSuitConfig found;
        Check(manager.TryGetSuitConfig(suit.SuitID, found));
    }
}

void Tabs(CharacterConfigManager& manager, std::string_view body, int32_t gender) {
    CharacterPreloadData data;
    auto reply = Json::Decode<Model::OutfitStyleConfigListInfo>(body);
    if (!reply) return;
    data.TabConfig = std::move(reply).Value();
    manager.UpdateAllTabConfigData(data, gender);
    const auto* tabs = manager.TabConfig();
    Check(tabs != nullptr && tabs->WearStyleList && tabs->FaceStyleList);
    Check(!tabs->WearStyleList->empty() && tabs->WearStyleList->front().OutfitPart == Model::OutfitPartInfo::OutfitPartAll);
    for (const auto& tab : *tabs->WearStyleList) {
        Check(tab.OutfitPartStyles && !tab.OutfitPartStyles->empty());
        Check(tab.OutfitPartStyles->front().OutfitStyleType == Model::OutfitStyleInfo::OutfitStyleTypeAll);
    }
    int folded = 0;
    for (const auto& tab : *tabs->FaceStyleList) {
        const auto& parts = CharacterConfigManager::FaceSupportParts;
        const bool known = std::find(parts.begin(), parts.end(), tab.OutfitPart) != parts.end();
        Check(known || tab.OutfitPart == CharacterConfigManager::CombinedTabPart);
        Check(!(gender == 2 && tab.OutfitPart == 4));
        if (tab.OutfitPart == CharacterConfigManager::CombinedTabPart) ++folded;
    }
    Check(folded <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TesselEngine::Engine engine;  // the built-in string table, for the "All" tab
    static const bool strings = [] {
        QuenFramework::LocalizedString::Init();
        return true;
    }();
    (void)strings;
    if (size == 0) return 0;
    CharacterConfigManager manager;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: Configs(manager, body); break;
        case 1: Suits(manager, body); break;
        case 2: Tabs(manager, body, 1); break;
        default: Tabs(manager, body, 2); break;
    }
    return 0;
}
