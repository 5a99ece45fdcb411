// An asynchronous asset load from a bundle (AssetBundle::LoadAssetAsync): done in the next frame,
// on the main thread, with the asset or null.
#pragma once

#include "engine/Core/Event.h"

#include <memory>
#include <string>
#include <typeindex>

namespace TesselEngine {

class AssetBundle;

class AssetBundleRequest final {
public:
    AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name, std::type_index type)
        : _bundle(std::move(bundle)), _name(std::move(name)), _type(type) {}
    AssetBundleRequest(const AssetBundleRequest&) = delete;
    AssetBundleRequest& operator=(const AssetBundleRequest&) = delete;

    [[nodiscard]] float progress() const { return _isDone ? 1.0f : 0.0f; }
    [[nodiscard]] bool isDone() const { return _isDone; }
    // The loaded asset once done; null when the bundle has no such asset of that type.
    [[nodiscard]] const std::shared_ptr<void>& asset() const { return _asset; }
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Asset() const { return std::static_pointer_cast<T>(_asset); }
    [[nodiscard]] Event<AssetBundleRequest&>& completed() { return _completed; }

private:
    friend class AssetBundleSystem;
    void Run();

    std::shared_ptr<AssetBundle> _bundle;
    std::string _name;
    std::type_index _type;
    bool _isDone = false;
    std::shared_ptr<void> _asset;
    Event<AssetBundleRequest&> _completed;
};

} // namespace TesselEngine
