/*
 * Keeps a running cost beside the least-recently-used map and evicts from its tail after each
 * insert.
 */
#include "framework/UI/MemoryCache.h"

#include "engine/Resources/Resources.h"

namespace QuenFramework::UI {

bool MemoryCache::TryGet(const std::string& url, std::shared_ptr<TesselEngine::Sprite>& sprite) {
    return _linkedDictionary.TryGet(url, sprite);
}

void MemoryCache::Set(const std::string& url, std::shared_ptr<TesselEngine::Sprite> sprite) {
    if (sprite == nullptr) return;
    // The cost is taken before the sprite is moved away. Replacing a key with a sprite of equal
    // size leaves the sum unchanged.
    _curSize += ToSize(*sprite);
    if (const auto replaced = _linkedDictionary.Set(url, std::move(sprite))) _curSize -= ToSize(**replaced);
    TrimToSize();
}

void MemoryCache::Clear() {
    _linkedDictionary.Clear();
    _curSize = 0;
}

int64_t MemoryCache::ToSize(const TesselEngine::Sprite& sprite) {
    if (sprite.texture == nullptr) return 0;
    // In 64 bits: a 32-bit product wraps negative for large textures and would grow the budget.
    return static_cast<int64_t>(sprite.texture->width()) * sprite.texture->height() * 4;
}

void MemoryCache::TrimToSize() {
    // With a capacity of 33554432, eight 1024x1024 textures (4194304 each) fit exactly and a ninth
    // evicts one. A sprite larger than the whole budget evicts itself too.
    while (_linkedDictionary.Count() > 0 && _curSize > _capacity) {
        // The victim goes out of scope with this statement, so the cache's reference is gone
        // before unused assets are unloaded.
        if (const auto victim = _linkedDictionary.RemoveLast()) _curSize -= ToSize(**victim);
        TesselEngine::Resources::UnloadUnusedAssets();
    }
}

} // namespace QuenFramework::UI
