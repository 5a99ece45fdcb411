#include "framework/UI/MemoryCache.h"

#include "engine/Resources/Resources.h"

namespace QuenFramework::UI {

bool MemoryCache::TryGet(const std::string& url, std::shared_ptr<TesselEngine::Sprite>& sprite) {
    return _linkedDictionary.TryGet(url, sprite);
}

void MemoryCache::Set(const std::string& url, std::shared_ptr<TesselEngine::Sprite> sprite) {
    if (sprite == nullptr) return;
    std::shared_ptr<TesselEngine::Sprite> old;
    if (_linkedDictionary.TryGet(url, old)) _curSize -= ToSize(*old);
    _curSize += ToSize(*sprite);
    _linkedDictionary.Set(url, std::move(sprite));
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
    while (_linkedDictionary.Count() > 0 && _curSize > _capacity) {
        const std::string key = _linkedDictionary.GetTailKey();
        std::shared_ptr<TesselEngine::Sprite> victim;
        if (_linkedDictionary.TryGet(key, victim)) _curSize -= ToSize(*victim);
        _linkedDictionary.Remove(key);
        victim.reset();
        TesselEngine::Resources::UnloadUnusedAssets();
    }
}

} // namespace QuenFramework::UI
