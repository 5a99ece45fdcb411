// Every user-visible text of the module by key, from the XML string table among the built-in
// resources ("Strings/Strings"). Loaded once at start-up by Init and kept for the process.
// One language ships, Simplified Chinese, which is also the default, so every lookup ends in
// its table whatever the device language is.
//
//   LocalizedString::Init();
//   LocalizedString::Get("copy_success");
//
// Main thread only; Init finishes before any lookup.
#pragma once

#include "engine/Platform/LaunchSettings.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace QuenFramework {

class LocalizedString final {
public:
    using Language = TesselEngine::SystemLanguage;
    using StringTable = std::unordered_map<std::string, std::string>;

    // Starts from an empty language map, loads the language files, sets the default language.
    static void Init();
    static void LoadLanguageFiles();
    // Reads "Strings/" + fileName and adds its table under language. A file that cannot be
    // read or parsed is logged and read as an empty document, which then fails for its
    // missing root; a bad table raises XmlSyntaxException, a second key or a second table for
    // the language ArgumentException. A failing file adds nothing.
    static void LoadLanguageFile(Language language, const std::string& fileName);
    // ArgumentException when no table was loaded for the language.
    static void SetDefaultLanguage(Language language);

    // The text of the key in the device language's table, else the default language's.
    // KeyNotFoundException when that table lacks the key.
    [[nodiscard]] static std::string Get(std::string_view name);
    [[nodiscard]] static std::string Get(Language language, std::string_view name);

    // The inline-sprite tag of a currency or item word ("lock" for any other word).
    [[nodiscard]] static std::string GetFace(std::string_view word);

    // The table of a string-table text, read and checked as LoadLanguageFile reads a file.
    [[nodiscard]] static StringTable ParseLanguageFile(std::string_view text);

private:
    static std::map<Language, StringTable> _langStringDict;
    static Language _defaultLanguage;
};

} // namespace QuenFramework
