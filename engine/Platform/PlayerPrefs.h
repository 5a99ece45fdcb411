// The engine's key-value preference store: string, int and float values by key, kept for the
// live engine and saved as one JSON file in the persistent data folder.
//
//   PlayerPrefs::SetInt("Global___TargetFps", 30);
//   PlayerPrefs::Save();                      // also written when the engine shuts down
//
// The file is read on first use. A damaged file reads as an empty store (with a console
// warning); the next save replaces it. Saves write a temporary file and rename it over the old.
#pragma once

#include <cstdint>
#include <string>

namespace TesselEngine {

class PlayerPrefs final {
public:
    static constexpr const char* FileName = "playerprefs.json";

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);

    // The stored value, or defaultValue when the key is absent or holds another kind of value.
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    [[nodiscard]] static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    [[nodiscard]] static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // Writes the whole store to its file. A failure is reported on the console, not thrown;
    // the changes stay pending for the next save.
    static void Save();

    // The file of the live engine's store.
    [[nodiscard]] static std::string FilePath();
};

} // namespace TesselEngine
