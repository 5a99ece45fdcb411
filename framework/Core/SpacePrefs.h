// Typed preferences in a named space of the engine's preference store: a key k of space s is
// stored as s + "___" + k, so spaces never see each other's values.
//
//   prefs.SetBool("FeedPet", true);        // stored as the int 1 under "User_42___FeedPet"
//   prefs.GetBool("FeedPet", false);
//
// Setters do not save; the store is written at the engine's own times or by Save().
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::Core {

class SpacePrefs {
public:
    explicit SpacePrefs(std::string spaceName);
    virtual ~SpacePrefs() = default;
    SpacePrefs(const SpacePrefs&) = delete;
    SpacePrefs& operator=(const SpacePrefs&) = delete;

    [[nodiscard]] const std::string& SpaceName() const { return _spaceName; }
    // The key under which the store keeps this space's key.
    [[nodiscard]] std::string StoredKey(const std::string& key) const;

    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key) const;
    // Writes the whole store, every space included.
    void Save() const;

    void SetString(const std::string& key, const std::string& value) const;
    void SetInt(const std::string& key, int32_t value) const;
    void SetFloat(const std::string& key, float value) const;
    // Stored as the int 1 or 0.
    void SetBool(const std::string& key, bool value) const;

    [[nodiscard]] std::string GetString(const std::string& key) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) const;
    [[nodiscard]] int32_t GetInt(const std::string& key) const;
    [[nodiscard]] int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    [[nodiscard]] float GetFloat(const std::string& key) const;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue) const;
    // Any non-zero stored int reads as true.
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const;

private:
    std::string _spaceName;
};

} // namespace QuenFramework::Core
