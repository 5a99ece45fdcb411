#include "framework/Storage/iOS/IOSFileStorageDirectory.h"

namespace QuenFramework::Storage::iOS {

std::string IOSFileStorageDirectory::Log() const { return TemporaryCachePath() + "/Logs/Tessel"; }
std::string IOSFileStorageDirectory::AssetBundles() const { return PersistentDataPath() + "/Tessel/AssetBundles"; }
std::string IOSFileStorageDirectory::CharacterPath() const { return TemporaryCachePath() + "/Character"; }

} // namespace QuenFramework::Storage::iOS
