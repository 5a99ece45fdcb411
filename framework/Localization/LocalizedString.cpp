/*
 * Reads string tables from XML and answers lookups by key. Resource text and text given by a
 * caller both pass through LoadDocument and then ReadTable, which returns a complete table or
 * throws, so a half-read table is never stored. Init fills the shared language map before choosing
 * the default language, and Get falls back on that default when the asked language has no table.
 * Lookups made while the map is empty throw.
 */
#include "framework/Localization/LocalizedString.h"

#include "engine/Platform/SystemInfo.h"
#include "engine/Resources/Resources.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

#include <pugixml.hpp>

#include <optional>

namespace QuenFramework {

namespace {

using Log::QuenLogger;

// Comments and processing instructions are kept as nodes so that the table check sees them;
// white space between elements is dropped.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

// pugixml reports a failed parse through its result; throwing here lets callers handle it in the
// same catch block as a failed read.
void LoadDocument(pugi::xml_document& document, std::string_view text) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8);
    if (!result) {
        throw XmlSyntaxException(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    }
}

// What a failing read or parse leaves: an empty document, which the table check rejects.
void LogLoadError(const std::exception& error, pugi::xml_document& document) {
    QuenLogger::Error(std::string("LoadLanguageFile load error: ") + error.what() + ", stack: ");
    // A failed parse can leave the nodes read before the error. Without the reset, ReadTable could
    // accept that part as a whole table.
    document.reset();
}

// Joins text in document order, going down into nested elements: text a, an element holding b,
// then text c gives abc. Comments and processing instructions add nothing.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node child : node.children()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata: out += child.value(); break;
        case pugi::node_element: AppendInnerText(child, out); break;
        default: break;
        }
    }
}

LocalizedString::StringTable ReadTable(const pugi::xml_document& document) {
    const pugi::xml_node root = document.child("strings");
    if (!root) throw XmlSyntaxException("Without root node: <strings></strings>");

    LocalizedString::StringTable table;
    table.reserve(static_cast<size_t>(std::distance(root.begin(), root.end())));
    int index = 0;
    for (const pugi::xml_node node : root.children()) {
        // Comments, processing instructions and loose text directly under the root all end here.
        if (node.type() != pugi::node_element) throw XmlSyntaxException("Without attributes");
        const pugi::xml_attribute name = node.attribute("name");
        if (!name) throw XmlSyntaxException(Utils::Format("Without name attribute, index: {0}", index));
        std::string text;
        AppendInnerText(node, text);
        if (!table.emplace(name.value(), std::move(text)).second) {
            throw ArgumentException(std::string("An item with the same key has already been added. Key: ") + name.value());
        }
        // Counts from zero, so a nameless third entry is reported as index 2.
        ++index;
    }
    return table;
}

std::string LanguageName(LocalizedString::Language language) { return TesselEngine::ToString(language); }

} // namespace

std::map<LocalizedString::Language, LocalizedString::StringTable> LocalizedString::_langStringDict;
LocalizedString::Language LocalizedString::_defaultLanguage = TesselEngine::SystemLanguage::ChineseSimplified;

void LocalizedString::Init() {
    QuenLogger::Info("LocalizedString.Init");
    // Emptied first so that a repeated Init does not fail on a language already present. If
    // loading then throws, the map stays empty and the default language keeps its old value.
    _langStringDict = {};
    LoadLanguageFiles();
    SetDefaultLanguage(Language::ChineseSimplified);
}

void LocalizedString::LoadLanguageFiles() { LoadLanguageFile(Language::ChineseSimplified, "Strings"); }

void LocalizedString::LoadLanguageFile(Language language, const std::string& fileName) {
    QuenLogger::Info("LoadLanguageFile, lang={0}, fileName={1}", LanguageName(language), fileName);
    const std::string path = "Strings/" + fileName;
    pugi::xml_document document;
    try {
        const auto asset = TesselEngine::Resources::Load(path);
        if (asset == nullptr) throw IOException("Resource not found: " + path);
        LoadDocument(document, asset->Text());
    } catch (const std::exception& error) {
        LogLoadError(error, document);
    }
    // Runs outside the try block, so a table error reaches the caller directly, while a read or
    // parse error is logged first and surfaces here as the missing root.
    StringTable table = ReadTable(document);
    if (_langStringDict.contains(language)) {
        throw ArgumentException("An item with the same key has already been added. Key: " + LanguageName(language));
    }
    _langStringDict.emplace(language, std::move(table));
}

LocalizedString::StringTable LocalizedString::ParseLanguageFile(std::string_view text) {
    pugi::xml_document document;
    try {
        LoadDocument(document, text);
    } catch (const std::exception& error) {
        LogLoadError(error, document);
    }
    return ReadTable(document);
}

void LocalizedString::SetDefaultLanguage(Language language) {
    QuenLogger::Info("SetDefaultLanguage, lang={0}", LanguageName(language));
    if (!_langStringDict.contains(language)) throw ArgumentException("Error default language, lang: " + LanguageName(language));
    _defaultLanguage = language;
}

std::string LocalizedString::Get(std::string_view name) { return Get(TesselEngine::SystemInfo::Language(), name); }

std::string LocalizedString::Get(Language language, std::string_view name) {
    auto table = _langStringDict.find(language);
    // The fallback is by language only: a key absent from the asked language's table is not looked
    // for in the default one.
    if (table == _langStringDict.end()) table = _langStringDict.find(_defaultLanguage);
    if (table == _langStringDict.end()) {
        throw KeyNotFoundException("The given key '" + LanguageName(_defaultLanguage) + "' was not present in the dictionary.");
    }
    const auto text = table->second.find(std::string(name));
    if (text == table->second.end()) {
        throw KeyNotFoundException("The given key '" + std::string(name) + "' was not present in the dictionary.");
    }
    return text->second;
}

std::string LocalizedString::GetFace(std::string_view word) {
    constexpr std::string_view faces[] = {"coin", "star", "exp", "voucher", "fertilizer"};
    for (const auto face : faces) {
        // Compares whole words and case: coin gives a tag with name=coin, while Coin or an empty
        // word ends at lock.
        if (word == face) return "<sprite=myEmojiOne name=" + std::string(face) + ">";
    }
    return "<sprite=myEmojiOne name=lock>";
}

} // namespace QuenFramework
