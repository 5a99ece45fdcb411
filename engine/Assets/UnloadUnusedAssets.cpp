// Resources::UnloadUnusedAssets and LoadedAssetCount live with the bundles: they are what holds loaded assets.
#include "engine/Resources/Resources.h"

#include "engine/Assets/AssetBundleSystem.h"

namespace TesselEngine {

size_t Resources::UnloadUnusedAssets() { return AssetBundleSystem::Get().ReleaseUnusedAssets(); }

size_t Resources::LoadedAssetCount() { return AssetBundleSystem::Get().LoadedAssetCount(); }

} // namespace TesselEngine
