// The dress-up page's red dots for new outfits: one table per device of which type, part and
// style tabs lead to new outfits, kept in "character_red_badge_data.json" in the character
// folder. A dot the user has cleared stays cleared across loads; the file is rewritten only
// when a shown dot is cleared.
//
//   auto& badges = CharacterRedbadgeManager::Get();
//   badges.UpdateRedBadgeData(configs);           // once per scene load, from the catalogue
//   if (badges.HasNewTypeData(1)) ...              // the clothing tab's dot
//   badges.UpdateTypeRedbadge(1);                  // the user opened it: cleared and written
#pragma once

#include "character/outfits/CharacterConfigManager.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Character {

// Keys in the order they were added, as the file lists them.
template <typename TValue>
class RedbadgeMap final {
public:
    [[nodiscard]] TValue* Find(int32_t key) {
        for (auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    [[nodiscard]] const TValue* Find(int32_t key) const { return const_cast<RedbadgeMap*>(this)->Find(key); }
    TValue& Add(int32_t key, TValue value) {
        if (auto* found = Find(key)) return *found = std::move(value);
        return _entries.emplace_back(key, std::move(value)).second;
    }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }
    friend bool operator==(const RedbadgeMap&, const RedbadgeMap&) = default;

private:
    std::vector<std::pair<int32_t, TValue>> _entries;
};

struct StyleRedBadgeInfo final {
    int32_t OutfitStyleType = 0;  // never set; always 0
    bool ShowBadge = false;
    friend bool operator==(const StyleRedBadgeInfo&, const StyleRedBadgeInfo&) = default;
};

struct PartRedbadgeInfo final {
    int32_t OutfitType = 0;
    int32_t OutfitPart = 0;  // a part, or 1000 for a combined tab
    bool ShowBadge = false;
    RedbadgeMap<StyleRedBadgeInfo> OutfitStyles;  // by style key
    friend bool operator==(const PartRedbadgeInfo&, const PartRedbadgeInfo&) = default;
};

struct TypeRedbadgeInfo final {
    bool ShowBadge = false;
    RedbadgeMap<PartRedbadgeInfo> PartInfo;  // by part key
    friend bool operator==(const TypeRedbadgeInfo&, const TypeRedbadgeInfo&) = default;
};

using RedbadgeTable = RedbadgeMap<TypeRedbadgeInfo>;  // by outfit type (Face 0, Wear 1, Background 2)

class CharacterRedbadgeManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr const char* FileName = "character_red_badge_data.json";

    // Builds the file path from the character folder and loads the table.
    CharacterRedbadgeManager();

    // The manager of the dress-up scene's controller.
    [[nodiscard]] static CharacterRedbadgeManager& Get();

    // Loads the table from the file; missing, unreadable or unparsable: empty.
    void InitData();
    // Adds entries (dot shown) for every new outfit that has none yet; never writes the file.
    void UpdateRedBadgeData(const std::vector<OutfitConfig>& configs);

    [[nodiscard]] bool HasNewTypeData(int32_t type) const;
    // Under CharacterManager's current type.
    [[nodiscard]] bool HasNewPartData(int32_t part) const;
    // Under CharacterManager's current type and selected part.
    [[nodiscard]] bool HasNewStyleData(int32_t style) const;

    // Each clears one dot and, only when it was shown, writes the whole table.
    void UpdateTypeRedbadge(int32_t type);
    void UpdatePartRedbadge(int32_t part);
    void UpdateStyleRedbadge(int32_t style);

    // The part key and style key of an outfit: the combined tab 1000 with the part as style for
    // the eye parts of a face and the dress-up parts of a wear outfit.
    [[nodiscard]] static std::pair<int32_t, int32_t> BadgeKeys(const OutfitConfig& config);

    // The table in its file form (compact JSON, members in declaration order).
    [[nodiscard]] static std::string ToJson(const RedbadgeTable& table);
    // The table a file text describes; an empty table when the text does not parse.
    [[nodiscard]] static RedbadgeTable FromJson(const std::string& text);

    [[nodiscard]] const RedbadgeTable& Table() const { return _table; }
    [[nodiscard]] const std::string& FilePath() const { return _filePath; }

private:
    void UpdateJsonConfigText();
    [[nodiscard]] static int32_t CurTypeIndex();
    [[nodiscard]] static int32_t CurSelectedPartType();

    std::string _filePath;
    RedbadgeTable _table;
};

} // namespace Modules::Character
