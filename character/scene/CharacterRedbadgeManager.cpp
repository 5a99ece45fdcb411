/*
 * Keeps a tree of dots, type over part over style, in memory and mirrors it in one JSON file. The
 * constructor loads the tree, UpdateRedBadgeData then adds what the catalogue's new outfits still
 * lack, and the tab queries read it. Part and style calls take only their own key and find the
 * rest of the path through CharacterManager's current tab, so that tab must be set before they are
 * called. Clearing a dot changes one node, neither its parent nor its children, and passes the
 * whole table through ToJson to the file.
 */
#include "character/scene/CharacterRedbadgeManager.h"

#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterSceneController.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Storage/FileStorage.h"
#include "framework/Storage/FileStorageDirectory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;
using Json = nlohmann::ordered_json;

namespace {

// Empty when there is no storage directory; the file path then becomes the bare file name,
// relative to the working directory.
std::string CharacterFolder() {
    auto* directory = QuenFramework::Storage::FileStorage::GetDirectory();
    return directory != nullptr ? directory->CharacterPath() : std::string();
}

template <std::size_t N>
bool Contains(const std::array<int32_t, N>& parts, int32_t part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); }

// A property name of the file: the decimal form of an int key; anything else does not parse.
int32_t Key(const std::string& name) {
    int32_t key = 0;
    const auto* end = name.data() + name.size();
    const auto [ptr, error] = std::from_chars(name.data(), end, key);
    // from_chars stops at the first character it cannot use: "12a" yields 12 with ptr short of the
    // end, which counts as a failure here. A number too large for int32_t sets error. FromJson
    // catches the exception and gives up the whole table.
    if (name.empty() || error != std::errc() || ptr != end) throw std::invalid_argument("not an int key: " + name);
    return key;
}

// Members missing from a record keep their defaults, as the reader of the file's format does;
// a member of the wrong kind fails the whole file.
bool Bool(const Json& object, const char* key) { return object.contains(key) ? object.at(key).get<bool>() : false; }
int32_t Int(const Json& object, const char* key) { return object.contains(key) ? object.at(key).get<int32_t>() : 0; }
// A null member counts as missing here, whereas in Bool and Int the get call throws on it.
const Json& Object(const Json& object, const char* key) {
    // Static because a reference to it is returned; the caller's loop over its items simply runs
    // zero times.
    static const Json empty = Json::object();
    if (!object.contains(key) || object.at(key).is_null()) return empty;
    const auto& member = object.at(key);
    if (!member.is_object()) throw std::invalid_argument(std::string(key) + " is not an object");
    return member;
}

} // namespace

// The path is set in the initialiser list because InitData, called from the body, already reads
// it.
CharacterRedbadgeManager::CharacterRedbadgeManager() : _filePath((std::filesystem::path(CharacterFolder()) / FileName).string()) { InitData(); }

CharacterRedbadgeManager& CharacterRedbadgeManager::Get() { return CharacterSceneManager<CharacterRedbadgeManager>(); }

// Read afresh on every call, so the part and style methods follow the tab that is open at that
// moment. The index starts at -1, which is no outfit type, so until a tab is chosen the queries
// find no entry and the updates do nothing.
int32_t CharacterRedbadgeManager::CurTypeIndex() { return CharacterManager::Get().CurTypeIndex; }
int32_t CharacterRedbadgeManager::CurSelectedPartType() { return CharacterManager::Get().CurSelectedPartType; }

void CharacterRedbadgeManager::InitData() {
    // Emptied first, so that each early return below leaves an empty table and not the previous
    // one.
    _table = {};
    std::error_code error;
    // Creates the folder even when there is no file yet, since UpdateJsonConfigText later writes
    // into it without creating it. A failure is ignored here and shows up when that write fails.
    std::filesystem::create_directories(std::filesystem::path(_filePath).parent_path(), error);
    if (!std::filesystem::exists(_filePath, error)) return;
    std::ifstream file(_filePath, std::ios::binary);
    if (!file) return;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return;
    // An empty file ends as an empty table too: its empty text is not valid JSON, and FromJson
    // turns the parse error into {}.
    _table = FromJson(text.str());
}

std::pair<int32_t, int32_t> CharacterRedbadgeManager::BadgeKeys(const OutfitConfig& config) {
    const bool combined = (config.Type == OutfitType::Face && Contains(CharacterConfigManager::EyeSupportParts, config.OutfitPart)) ||
                          (config.Type == OutfitType::Wear && Contains(CharacterConfigManager::DressupSupportParts, config.OutfitPart));
    // The outfit's own style is dropped here. If part 4 is in the matching list, an outfit with
    // part 4 and style 2 gets {1000, 4}, so all styles of part 4 share one dot; if it is not in
    // the list, the keys are {4, 2}.
    if (combined) return {CharacterConfigManager::CombinedTabPart, config.OutfitPart};
    return {config.OutfitPart, config.OutfitStyle};
}

void CharacterRedbadgeManager::UpdateRedBadgeData(const std::vector<OutfitConfig>& configs) {
    for (const auto& config : configs) {
        // Outfits that are not new are skipped, but entries they got earlier are not removed.
        if (!config.IsNew) continue;
        const auto type = static_cast<int32_t>(config.Type);
        // Looked up again for each config, because adding a type can move the entries in memory
        // and leave an older pointer dangling. Adding to PartInfo below moves only parts, so
        // typeInfo stays valid for the rest of the round.
        auto* typeInfo = _table.Find(type);
        // An existing entry is left as it is, shown or cleared. A new part under a cleared type
        // therefore shows its own dot while the type's stays off.
        if (typeInfo == nullptr) typeInfo = &_table.Add(type, TypeRedbadgeInfo{true, {}});
        const auto [partKey, styleKey] = BadgeKeys(config);
        auto* partInfo = typeInfo->PartInfo.Find(partKey);
        if (partInfo == nullptr) partInfo = &typeInfo->PartInfo.Add(partKey, PartRedbadgeInfo{type, partKey, true, {}});
        // A second new outfit with the same keys changes nothing. For an empty table, a new outfit
        // of type 1 with keys {3, 2} creates type 1, part 3 and style 2, all shown.
        if (partInfo->OutfitStyles.Find(styleKey) == nullptr) partInfo->OutfitStyles.Add(styleKey, StyleRedBadgeInfo{0, true});
    }
}

bool CharacterRedbadgeManager::HasNewTypeData(int32_t type) const {
    const auto* typeInfo = _table.Find(type);
    return typeInfo != nullptr && typeInfo->ShowBadge;
}

bool CharacterRedbadgeManager::HasNewPartData(int32_t part) const {
    const auto* typeInfo = _table.Find(CurTypeIndex());
    // A missing step on the path gives null, which reads as no dot. The type's own ShowBadge is
    // not consulted, so a part can still show its dot after the type's was cleared.
    const auto* partInfo = typeInfo != nullptr ? typeInfo->PartInfo.Find(part) : nullptr;
    return partInfo != nullptr && partInfo->ShowBadge;
}

bool CharacterRedbadgeManager::HasNewStyleData(int32_t style) const {
    const auto* typeInfo = _table.Find(CurTypeIndex());
    const auto* partInfo = typeInfo != nullptr ? typeInfo->PartInfo.Find(CurSelectedPartType()) : nullptr;
    const auto* styleInfo = partInfo != nullptr ? partInfo->OutfitStyles.Find(style) : nullptr;
    return styleInfo != nullptr && styleInfo->ShowBadge;
}

void CharacterRedbadgeManager::UpdateTypeRedbadge(int32_t type) {
    auto* typeInfo = _table.Find(type);
    if (typeInfo == nullptr || !typeInfo->ShowBadge) return;
    // Parts and styles below keep their dots; each goes off only through its own update call.
    typeInfo->ShowBadge = false;
    UpdateJsonConfigText();
}

void CharacterRedbadgeManager::UpdatePartRedbadge(int32_t part) {
    auto* typeInfo = _table.Find(CurTypeIndex());
    auto* partInfo = typeInfo != nullptr ? typeInfo->PartInfo.Find(part) : nullptr;
    if (partInfo == nullptr || !partInfo->ShowBadge) return;
    partInfo->ShowBadge = false;
    UpdateJsonConfigText();
}

void CharacterRedbadgeManager::UpdateStyleRedbadge(int32_t style) {
    auto* typeInfo = _table.Find(CurTypeIndex());
    // The style is looked up under the selected part, so the part tab must already be the one that
    // owns this style, with 1000 for the combined tab.
    auto* partInfo = typeInfo != nullptr ? typeInfo->PartInfo.Find(CurSelectedPartType()) : nullptr;
    auto* styleInfo = partInfo != nullptr ? partInfo->OutfitStyles.Find(style) : nullptr;
    if (styleInfo == nullptr || !styleInfo->ShowBadge) return;
    styleInfo->ShowBadge = false;
    UpdateJsonConfigText();
}

std::string CharacterRedbadgeManager::ToJson(const RedbadgeTable& table) {
    // ordered_json keeps names in insertion order, so the text follows the order of the table and
    // FromJson rebuilds the entries in that same order; the defaulted comparison of two tables
    // depends on it.
    Json root = Json::object();
    for (const auto& [type, typeInfo] : table) {
        Json parts = Json::object();
        for (const auto& [part, partInfo] : typeInfo.PartInfo) {
            Json styles = Json::object();
            for (const auto& [style, styleInfo] : partInfo.OutfitStyles) {
                // A braced list whose elements are all pairs starting with a string becomes a JSON
                // object, not an array.
                styles[std::to_string(style)] = Json{{"outfit_style_type", styleInfo.OutfitStyleType}, {"show_badge", styleInfo.ShowBadge}};
            }
            parts[std::to_string(part)] = Json{{"outfit_type", partInfo.OutfitType},
                                               {"outfit_part", partInfo.OutfitPart},
                                               {"show_badge", partInfo.ShowBadge},
                                               {"outfit_styles", std::move(styles)}};
        }
        root[std::to_string(type)] = Json{{"show_badge", typeInfo.ShowBadge}, {"part_info", std::move(parts)}};
    }
    return root.dump();
}

RedbadgeTable CharacterRedbadgeManager::FromJson(const std::string& text) {
    try {
        const auto root = Json::parse(text);
        if (!root.is_object()) return {};
        // Filled locally and returned only when complete: one bad record at any depth discards
        // everything, so callers get the full table or an empty one.
        RedbadgeTable table;
        for (const auto& [typeName, typeJson] : root.items()) {
            if (!typeJson.is_object()) return {};
            TypeRedbadgeInfo typeInfo{Bool(typeJson, "show_badge"), {}};
            for (const auto& [partName, partJson] : Object(typeJson, "part_info").items()) {
                if (!partJson.is_object()) return {};
                PartRedbadgeInfo partInfo{Int(partJson, "outfit_type"), Int(partJson, "outfit_part"), Bool(partJson, "show_badge"), {}};
                for (const auto& [styleName, styleJson] : Object(partJson, "outfit_styles").items()) {
                    if (!styleJson.is_object()) return {};
                    partInfo.OutfitStyles.Add(Key(styleName), StyleRedBadgeInfo{Int(styleJson, "outfit_style_type"), Bool(styleJson, "show_badge")});
                }
                // The key comes from the property name, not from the outfit_part member, and the
                // two are not compared. Names such as "1" and "01" give the same key, and Add lets
                // the later entry replace the earlier.
                typeInfo.PartInfo.Add(Key(partName), std::move(partInfo));
            }
            table.Add(Key(typeName), std::move(typeInfo));
        }
        return table;
    } catch (const std::exception&) {
        // Parse errors, members of the wrong kind and the exceptions of Key and Object all derive
        // from std::exception and end here.
        return {};
    }
}

// The whole table under a temporary name, then renamed over the file, so that a write cut
// short never leaves half a table behind.
void CharacterRedbadgeManager::UpdateJsonConfigText() {
    // Placed beside the target, so that the rename stays within one folder.
    const std::string temporary = _filePath + ".tmp";
    const std::string text = ToJson(_table);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        // Checked after the flush, since a full disk may only show once the buffered text is
        // really written. On failure the old file stays untouched, while the table in memory keeps
        // the cleared dot.
        if (!file) {
            QuenLogger::Error("==Character== red badge file write failed path={0}", temporary);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    // The inner block has ended, so the stream is closed before its file is renamed.
    std::error_code error;
    std::filesystem::rename(temporary, _filePath, error);
    if (!error) return;
    QuenLogger::Error("==Character== red badge file write failed path={0} error={1}", _filePath, error.message());
    // Reuses error, so it has to come after the log line that reads the rename's message.
    std::filesystem::remove(temporary, error);
}

} // namespace Modules::Character
