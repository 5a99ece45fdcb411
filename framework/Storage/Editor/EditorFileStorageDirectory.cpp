#include "framework/Storage/Editor/EditorFileStorageDirectory.h"

namespace QuenFramework::Storage::Editor {

std::string EditorFileStorageDirectory::Log() const { return TemporaryCachePath() + "/tessel_editor_logs"; }
std::string EditorFileStorageDirectory::AssetBundles() const { return TemporaryCachePath() + "/asset_bundles"; }
std::string EditorFileStorageDirectory::CharacterPath() const { return TemporaryCachePath() + "/Character"; }

} // namespace QuenFramework::Storage::Editor
