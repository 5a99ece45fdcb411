/*
 * Forwards loads to the engine bundle and turns its text assets into object templates, which it
 * keeps by name. Each load checks the source first, so an Editor proxy throws before any lookup.
 * Unload drops the engine bundle, after which asset loads give null.
 */
#include "framework/Asset/AssetBundleProxy.h"

#include "engine/Resources/TextAsset.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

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

const TesselEngine::GameObject* AssetBundleProxy::LoadGameObject(const std::string& name) {
    CheckSource();
    // Looked up before the bundle, so a template parsed earlier is still returned after
    // Unload(false).
    if (const auto found = _templates.find(name); found != _templates.end()) return found->second.get();
    const auto text = LoadAsset<TesselEngine::TextAsset>(name);
    if (text == nullptr) return nullptr;
    try {
        auto made = TesselEngine::TemplateReader::Parse(text->Text());
        // The map owns the template behind its own pointer, so addresses handed out stay valid as
        // more are added.
        return _templates.emplace(name, std::move(made)).first->second.get();
    } catch (const std::exception& e) {
        // A failed parse isn't remembered: the next call for that path reads, parses and logs
        // again.
        Log::QuenLogger::Error("AssetBundleProxy.LoadGameObject failure, path=" + name + ", errorMsg=" + e.what());
        return nullptr;
    }
}

void AssetBundleProxy::Unload(bool unloadAllLoadedObjects) {
    if (_source == AssetBundleSource::Editor || !_realAssetBundle) return;
    _realAssetBundle->Unload(unloadAllLoadedObjects);
    _realAssetBundle.reset();
    // Destroys the parsed templates, so pointers from LoadGameObject must not be used afterwards;
    // with false they stay valid as long as the proxy lives.
    if (unloadAllLoadedObjects) _templates.clear();
}

} // namespace QuenFramework::Asset
