// The catalogue tab rules of CharacterConfigManager: which parts get a tab, the folded eye and
// dress-up tabs, and the "All" wear tab and styles.
#include "character/outfits/CharacterConfigManager.h"

#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/Localization/LocalizedString.h"

#include <algorithm>

namespace Modules::Character {

namespace {

// A template on the array size, so part tables of different lengths share one search.
template <std::size_t N>
bool Contains(const std::array<int32_t, N>& parts, int32_t part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

} // namespace

// The way back from a tab to the outfit parts it shows. The "All" and folded tabs stand for
// several real parts, while another tab stands for its own part alone.
std::vector<int32_t> CharacterConfigManager::GetSupportTypes(int32_t outfitPart) {
    if (outfitPart == OutfitPartInfo::OutfitPartAll) return {WearSupportParts.begin(), WearSupportParts.end()};
    if (outfitPart == CombinedTabPart) return {DressupSupportParts.begin(), DressupSupportParts.end()};
    return {outfitPart};
}

// Replaces the tabs named in combineTypes with one tab that sits where the first of them was. With
// parts 1, 4, 5, 2 and combineTypes {4, 5} the list becomes 1, outfitPart, 2. Without a match no
// folded tab is made.
void CharacterConfigManager::GetCombinePart(std::vector<OutfitPartInfo>& list, OutfitType outfitType, int32_t outfitPart,
                                            std::span<const int32_t> combineTypes) {
    std::vector<OutfitPartInfo> folded;
    folded.reserve(list.size());
    std::optional<std::size_t> combinedAt;  // index of the folded tab in `folded`
    for (auto& entry : list) {
        if (std::find(combineTypes.begin(), combineTypes.end(), entry.OutfitPart) == combineTypes.end()) {
            folded.push_back(std::move(entry));
            continue;
        }
        if (!combinedAt) {
            OutfitPartInfo combined;
            combined.outfitType = outfitType;
            combined.OutfitPart = outfitPart;
            combined.OutfitPartStyles.emplace();
            combinedAt = folded.size();
            folded.push_back(std::move(combined));
        }
        // Each folded part lives on as a style of the new tab: its name labels the style and
        // OutfitPartType keeps the real part. The styles the part had itself are dropped.
        OutfitStyleInfo style;
        style.OutfitStyleType = 0;
        style.OutfitPartType = entry.OutfitPart;
        style.OutfitStyleName = entry.OutfitPartName;
        folded[*combinedAt].OutfitPartStyles->push_back(std::move(style));
    }
    list = std::move(folded);
}

void CharacterConfigManager::ApplyTabRules(OutfitStyleConfigListInfo& tabConfig, int32_t gender) {
    // value_or copies the list before emplace replaces it, so a missing list becomes an empty one
    // and the rules below need no null checks.
    auto& face = tabConfig.FaceStyleList.emplace(tabConfig.FaceStyleList.value_or(std::vector<OutfitPartInfo>{}));
    auto& wear = tabConfig.WearStyleList.emplace(tabConfig.WearStyleList.value_or(std::vector<OutfitPartInfo>{}));

    std::erase_if(face, [gender](const OutfitPartInfo& entry) {
        if (!Contains(FaceSupportParts, entry.OutfitPart)) return true;
        return gender == FemaleCharacterID && entry.OutfitPart == static_cast<int32_t>(FacePartType::Mustache);
    });
    std::erase_if(wear, [](const OutfitPartInfo& entry) { return !Contains(WearSupportParts, entry.OutfitPart); });

    // Folding comes after the filters, so a removed part can't return as a style of a folded tab.
    GetCombinePart(face, OutfitType::Face, CombinedTabPart, EyeSupportParts);
    GetCombinePart(wear, OutfitType::Wear, CombinedTabPart, DressupSupportParts);

    const std::string allName = QuenFramework::LocalizedString::Get("character_tab_all");
    OutfitPartInfo allTab;
    allTab.outfitType = OutfitType::Wear;
    allTab.OutfitPart = OutfitPartInfo::OutfitPartAll;
    allTab.OutfitPartName = allName;
    wear.insert(wear.begin(), std::move(allTab));

    for (auto& tab : wear) {
        tab.outfitType = OutfitType::Wear;
        auto& styles = tab.OutfitPartStyles;
        if (!styles) styles.emplace();
        // A lone style would show the same outfits as "All", so it goes: one style leaves just
        // "All", three leave four entries.
        if (styles->size() == 1) styles->clear();
        OutfitStyleInfo all;
        all.OutfitStyleType = OutfitStyleInfo::OutfitStyleTypeAll;
        all.OutfitStyleName = allName;
        all.OutfitPartType = 0;
        styles->insert(styles->begin(), std::move(all));
    }
    for (auto& tab : face) tab.outfitType = OutfitType::Face;
}

// Without a master the gender is 0, which is not FemaleCharacterID, so the mustache tab stays.
void CharacterConfigManager::UpdateAllTabConfigData(const CharacterPreloadData& preloader) {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    const int32_t gender = master != nullptr ? static_cast<int32_t>(master->Gender()) : 0;
    UpdateAllTabConfigData(preloader, gender);
}

// Works on a copy, so the preloaded tabs stay unchanged and a second call doesn't add a second
// "All" tab. Without preloaded tabs the earlier ones are kept.
void CharacterConfigManager::UpdateAllTabConfigData(const CharacterPreloadData& preloader, int32_t gender) {
    if (!preloader.TabConfig) return;
    _tabConfig = *preloader.TabConfig;
    ApplyTabRules(*_tabConfig, gender);
}

} // namespace Modules::Character
