#include "framework/Core/SpacePrefs.h"

#include "engine/Platform/PlayerPrefs.h"

namespace QuenFramework::Core {

using TesselEngine::PlayerPrefs;

SpacePrefs::SpacePrefs(std::string spaceName) : _spaceName(std::move(spaceName)) {}

std::string SpacePrefs::StoredKey(const std::string& key) const { return _spaceName + "___" + key; }

bool SpacePrefs::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(StoredKey(key)); }
void SpacePrefs::DeleteKey(const std::string& key) const { PlayerPrefs::DeleteKey(StoredKey(key)); }
void SpacePrefs::Save() const { PlayerPrefs::Save(); }

void SpacePrefs::SetString(const std::string& key, const std::string& value) const { PlayerPrefs::SetString(StoredKey(key), value); }
void SpacePrefs::SetInt(const std::string& key, int32_t value) const { PlayerPrefs::SetInt(StoredKey(key), value); }
void SpacePrefs::SetFloat(const std::string& key, float value) const { PlayerPrefs::SetFloat(StoredKey(key), value); }
void SpacePrefs::SetBool(const std::string& key, bool value) const { SetInt(key, value ? 1 : 0); }

std::string SpacePrefs::GetString(const std::string& key) const { return GetString(key, std::string()); }
std::string SpacePrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    return PlayerPrefs::GetString(StoredKey(key), defaultValue);
}

int32_t SpacePrefs::GetInt(const std::string& key) const { return GetInt(key, 0); }
int32_t SpacePrefs::GetInt(const std::string& key, int32_t defaultValue) const { return PlayerPrefs::GetInt(StoredKey(key), defaultValue); }

float SpacePrefs::GetFloat(const std::string& key) const { return GetFloat(key, 0.0f); }
float SpacePrefs::GetFloat(const std::string& key, float defaultValue) const {
    return PlayerPrefs::GetFloat(StoredKey(key), defaultValue);
}

bool SpacePrefs::GetBool(const std::string& key, bool defaultValue) const { return GetInt(key, defaultValue ? 1 : 0) != 0; }

} // namespace QuenFramework::Core
