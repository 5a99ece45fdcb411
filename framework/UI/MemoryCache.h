// The image loader's sprites by key (the MD5 of a URI or asset path), least recently used
// evicted first once their summed cost passes the budget. An evicted sprite is not destroyed:
// the engine's release of unreferenced assets frees it once nothing shows it.
#pragma once

#include "engine/Assets/Sprite.h"
#include "framework/UI/LinkedDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QuenFramework::UI {

class MemoryCache final {
public:
    explicit MemoryCache(int64_t capacity) : _capacity(capacity) {}

    // The key becomes the most recently used.
    [[nodiscard]] bool TryGet(const std::string& url, std::shared_ptr<TesselEngine::Sprite>& sprite);
    // A null sprite is ignored.
    void Set(const std::string& url, std::shared_ptr<TesselEngine::Sprite> sprite);
    void Clear();
    // width * height * 4 of the sprite's texture, whatever its format; 0 without one.
    [[nodiscard]] static int64_t ToSize(const TesselEngine::Sprite& sprite);

    [[nodiscard]] int64_t CurSize() const { return _curSize; }
    [[nodiscard]] std::size_t Count() const { return _linkedDictionary.Count(); }

private:
    void TrimToSize();

    LinkedDictionary<std::string, std::shared_ptr<TesselEngine::Sprite>> _linkedDictionary;
    int64_t _capacity;
    int64_t _curSize = 0;
};

} // namespace QuenFramework::UI
