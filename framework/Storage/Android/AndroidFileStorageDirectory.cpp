#include "framework/Storage/Android/AndroidFileStorageDirectory.h"

#include "engine/Android/HostActivity.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::Storage::Android {

AndroidFileStorageDirectory::AndroidFileStorageDirectory()
    : _filesDir(TesselEngine::Android::HostActivity::Instance().InternalDir()), _externalFilesDir(PersistentDataPath()) {}

const std::string& AndroidFileStorageDirectory::Base() const {
    return Utils::EnvUtils::IsDebugBuild.load() ? _externalFilesDir : _filesDir;
}

std::string AndroidFileStorageDirectory::Log() const { return Base() + "/logs/tessel"; }
std::string AndroidFileStorageDirectory::AssetBundles() const { return Base() + "/asset_bundles"; }
std::string AndroidFileStorageDirectory::CharacterPath() const { return Base() + "/character"; }

} // namespace QuenFramework::Storage::Android
