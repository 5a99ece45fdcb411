/*
 * Turns the text of the avatar's XML files into the maps and the list of CharacterXmlConfigTables.
 * Each reader takes the same path: Load parses the text, Section finds the element that holds the
 * rows, and a loop converts the attributes of a row and stores it. The readers share no state but
 * the tables passed in, and none needs another to have run first. They add to what the tables
 * already hold: a repeated key ends in Duplicate, except in ReadCameraPos, which replaces, and
 * ReadSpecialPart, which appends.
 */
#include "character/avatar/CharacterXmlConfigReader.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/XmlUtils.h"

#include <pugixml.hpp>

#include <limits>
#include <string>

namespace Modules::Character {

using QuenFramework::XmlSyntaxException;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Utils::XmlUtils;

namespace {

std::string Attribute(const pugi::xml_node& row, std::string_view name) { return XmlUtils::GetAttributeValue(row, name, ""); }

// The bounds handed to ParseSigned are those of int32_t, which is what lets the cast at the end
// keep the value whole. A refused text raises FormatException with the attribute's name and text,
// so the bad row can be found in the file.
int32_t IntAttribute(const pugi::xml_node& row, std::string_view name) {
    const std::string text = Attribute(row, name);
    const auto value = QuenFramework::Utils::ConvertDetail::ParseSigned(text, std::numeric_limits<int32_t>::min(),
                                                                       std::numeric_limits<int32_t>::max());
    if (!value) throw QuenFramework::FormatException("Attribute " + std::string(name) + " is not an integer: \"" + text + "\"");
    return static_cast<int32_t>(*value);
}

// Follows the same contract as IntAttribute, for columns that may hold a fraction.
float FloatAttribute(const pugi::xml_node& row, std::string_view name) {
    const std::string text = Attribute(row, name);
    const auto value = QuenFramework::Utils::ConvertDetail::ParseSingle(text);
    if (!value) throw QuenFramework::FormatException("Attribute " + std::string(name) + " is not a number: \"" + text + "\"");
    return *value;
}

// Called after an emplace that inserted nothing, so the map still holds the first row with this
// key. It ends the whole read: the rows after the repeated one are not looked at.
[[noreturn]] void Duplicate(const char* table, int32_t key) {
    throw QuenFramework::ArgumentException(std::string(table) + ": an item with the same key has already been added. Key: " + std::to_string(key));
}

// Parses the whole text; a text that does not parse is logged and leaves an empty document.
pugi::xml_document Load(std::string_view text, const char* logPrefix) {
    // load_buffer parses a private copy, so the caller's text has to stay valid only during this
    // call.
    pugi::xml_document document;
    // parse_comments keeps XML comments as nodes, so they turn up in children() next to the real
    // rows.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed) {
        QuenLogger::Error("{0}{1}, stack: at offset {2}", logPrefix, parsed.description(), static_cast<int64_t>(parsed.offset));
        // A failed parse can leave the nodes read before the error. Dropping them makes Section
        // raise its missing-root error, where a half-read section would otherwise pass for a
        // complete one.
        document.reset();
    }
    return document;
}

// The section under the root; XmlSyntaxException with the reader's texts when either is missing.
pugi::xml_node Section(const pugi::xml_document& document, const char* root, const char* section, const char* noRoot,
                       const char* noSection) {
    // The nodes are handles into the document, so the caller must keep the document alive while it
    // walks the section. A child that is not found is a null node, which tests false.
    const pugi::xml_node rootNode = document.child(root);
    if (!rootNode) throw XmlSyntaxException(noRoot);
    const pugi::xml_node sectionNode = rootNode.child(section);
    if (!sectionNode) throw XmlSyntaxException(noSection);
    return sectionNode;
}

} // namespace

void CharacterXmlConfigReader::ReadAnimator(std::string_view text, CharacterXmlConfigTables& tables) {
    const auto document = Load(text, "CharacterAnimConfig load error: ");
    const auto section = Section(document, "configs", "animator", "CharacterAnimConfig without root node: <configs></configs>",
                                 "CharacterAnimConfig without root node: character");
    for (const pugi::xml_node row : section.children()) {
        // A comment node has no attributes, so without this skip a comment between two rows would
        // reach IntAttribute and stop the read.
        if (row.type() == pugi::node_comment) continue;
        const int32_t outfitID = IntAttribute(row, "outfit_id");
        // All five arguments are strings, so the compiler does not catch a swapped pair; the order
        // is the constructor's, not that of the struct's fields. The two counts stay text, and a
        // bad number in them raises nothing here.
        CharacterAnimConfig config(Attribute(row, "mod"), Attribute(row, "appear"), Attribute(row, "keep"), Attribute(row, "appear_count"),
                                   Attribute(row, "keep_count"));
        if (!tables._characterAnimConfig.emplace(outfitID, std::move(config)).second) Duplicate("CharacterAnimConfig", outfitID);
    }
}

// Reads two levels: an element per gender, and inside it a row per stand type.
void CharacterXmlConfigReader::ReadCameraPos(std::string_view text, CharacterXmlConfigTables& tables) {
    using QuenFramework::Utils::ConvertUtils;
    const auto document = Load(text, "CharacterCameraStandConfig load error: ");
    const auto section = Section(document, "configs", "camera-pos", "CharacterCameraStandConfig without root node: <configs></configs>",
                                 "CharacterCameraStandConfig without root node: character");
    for (const pugi::xml_node genderRow : section.children()) {
        const int32_t gender = IntAttribute(genderRow, "id");
        // The stands are gathered here and stored once the whole gender is read. If a row throws,
        // the table keeps what it held for this gender before, and the genders finished earlier
        // stay updated.
        std::map<int32_t, CharacterCameraStandConfig> byType;
        for (const pugi::xml_node row : genderRow.children()) {
            const int32_t type = IntAttribute(row, "type");
            CharacterCameraStandConfig config;
            config.Pos = ConvertUtils::StringToV3(Attribute(row, "pos"), ',');
            config.MinPos = ConvertUtils::StringToV3(Attribute(row, "min"), ',');
            config.MaxPos = ConvertUtils::StringToV3(Attribute(row, "max"), ',');
            config.FieldOfView = IntAttribute(row, "fov");
            // The camera's height limits divide by the stand's depth range.
            if (config.MaxPos.z == config.MinPos.z) {
                QuenLogger::Error("CharacterCameraStandConfig refused: stand {0} of character {1} has an empty depth range (z {2})", type, gender,
                                  config.MinPos.z);
                // Only this stand is left out, and the loop goes on. With min z 2 and max z 2 the
                // stand is refused; with 1 and 3 it is kept.
                continue;
            }
            // Assignment, not emplace: a type repeated within one gender replaces the earlier
            // stand without an error.
            byType[type] = config;
        }
        // A gender that appears twice is not merged. The later element's map replaces the earlier
        // one whole, types included.
        tables._characterCameraStandConfig[gender] = std::move(byType);
    }
}

void CharacterXmlConfigReader::ReadShoeType(std::string_view text, CharacterXmlConfigTables& tables) {
    const auto document = Load(text, "CharacterAnimStateConfig load error: ");
    const auto section = Section(document, "configs", "shoe-type", "CharacterAnimStateConfig without root node: <configs></configs>",
                                 "CharacterAnimStateConfig without root node: <shoe-type></shoe-type>");
    for (const pugi::xml_node row : section.children()) {
        const int32_t outfitID = IntAttribute(row, "outfit_id");
        // State and altitude must parse as numbers before the row is stored; the animation name is
        // taken as it is written.
        CharacterShoeTypeConfig config(IntAttribute(row, "state"), FloatAttribute(row, "altitude"), Attribute(row, "animation"));
        if (!tables._characterAnimStateConfig.emplace(outfitID, std::move(config)).second) Duplicate("CharacterAnimStateConfig", outfitID);
    }
}

void CharacterXmlConfigReader::ReadSpecialPart(std::string_view text, CharacterXmlConfigTables& tables) {
    const auto document = Load(text, "CharacterSpecialPartConfig load error: ");
    const auto section = Section(document, "configs", "special_part", "CharacterSpecialPartConfig without root node: <configs></configs>",
                                 "CharacterSpecialPartConfig without root node: <special_part></special_part>");
    // Ids are appended without a check for repeats. A bad id throws after the ids before it have
    // been added.
    for (const pugi::xml_node row : section.children()) tables._partId.push_back(IntAttribute(row, "outfit_id"));
}

void CharacterXmlConfigReader::ReadRepel(std::string_view text, CharacterXmlConfigTables& tables) {
    const auto document = Load(text, "CharacterRepelConfig load error: ");
    const auto section = Section(document, "repel_configs", "repel", "CharacterRepelConfig without root node: <repel_configs></repel_configs>",
                                 "CharacterRepelConfig without root node: <repel></repel>");
    for (const pugi::xml_node row : section.children()) {
        const int32_t outfitID = IntAttribute(row, "outfit_id");
        const std::string repelText = Attribute(row, "repel_id");
        std::vector<int32_t> repelIds;
        size_t start = 0;
        // Splits the list at its commas. "101,102" gives "101" from start 0 with the comma at 3,
        // then "102" from start 4, where no comma is found and the loop ends. The body runs at
        // least once, so an empty text is still handed to the parser as one empty part, as is the
        // part after a trailing comma.
        while (true) {
            const size_t comma = repelText.find(',', start);
            const std::string part = repelText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto value = QuenFramework::Utils::ConvertDetail::ParseSigned(part, std::numeric_limits<int32_t>::min(),
                                                                               std::numeric_limits<int32_t>::max());
            // One bad part refuses the whole row, and the message quotes the full list instead of
            // the part.
            if (!value) throw QuenFramework::FormatException("Attribute repel_id is not a list of integers: \"" + repelText + "\"");
            repelIds.push_back(static_cast<int32_t>(*value));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // The outfit id is stored both as the key and inside the row, and the two must stay equal.
        if (!tables._characterRepelConfig.emplace(outfitID, CharacterRepelConfig(outfitID, std::move(repelIds))).second) {
            Duplicate("CharacterRepelConfig", outfitID);
        }
    }
}

} // namespace Modules::Character
