#include "framework/Asset/AssetBundleProxy.h"

#include "framework/Core/Exceptions.h"

namespace QuenFramework::Asset {

AssetBundleProxy::AssetBundleProxy(AssetBundleSource source) : _source(source) {}

AssetBundleProxy::AssetBundleProxy(AssetBundleSource source, std::shared_ptr<TesselEngine::AssetBundle> realAssetBundle)
    : _source(source), _realAssetBundle(std::move(realAssetBundle)) {}

void AssetBundleProxy::CheckSource() const {
    if (_source != AssetBundleSource::Editor) return;
    throw InvalidOperationException(
        "AssetBundleSource.Editor is only valid in TesselEditor environment, please use Local or Remote mode for real machine");
}

std::shared_ptr<void> AssetBundleProxy::LoadAsset(std::string_view assetPath, std::type_index type) {
    CheckSource();
    if (!_realAssetBundle) return nullptr;
    return _realAssetBundle->LoadAsset(assetPath, type);
}

std::shared_ptr<TesselEngine::AssetBundleRequest> AssetBundleProxy::LoadAssetAsync(std::string_view assetPath, std::type_index type) {
    CheckSource();
    if (!_realAssetBundle) return nullptr;
    return _realAssetBundle->LoadAssetAsync(assetPath, type);
}

void AssetBundleProxy::Unload(bool unloadAllLoadedObjects) {
    if (_source == AssetBundleSource::Editor || !_realAssetBundle) return;
    _realAssetBundle->Unload(unloadAllLoadedObjects);
    _realAssetBundle.reset();
}

} // namespace QuenFramework::Asset
