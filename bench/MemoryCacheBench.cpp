// The image loader's sprite cache at steady state, against a plain std::list + unordered_map LRU
// with the same budget rule: lookups by the 32-character MD5 keys, a miss stores the sprite and
// evicts past the budget (each eviction asks the engine to release unreferenced assets, in both).
// Four of five lookups go to a hot quarter of the keys; the budget holds half of all keys.
#include "engine/Assets/Sprite.h"
#include "engine/Engine.h"
#include "engine/Resources/Resources.h"
#include "framework/UI/MemoryCache.h"
#include "framework/Utils/CryptoUtils.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using TesselEngine::Sprite;

constexpr int KeyCount = 1024;
constexpr int SideInPixels = 16;
constexpr int64_t SpriteCost = int64_t{SideInPixels} * SideInPixels * 4;
constexpr int64_t Budget = SpriteCost * KeyCount / 2;
constexpr int LookupsPerRound = 4096;

// The plain rival: most recently used at the front of the list, the map points into it.
class ListMapLru final {
public:
    explicit ListMapLru(int64_t capacity) : _capacity(capacity) {}

    bool TryGet(const std::string& key, std::shared_ptr<Sprite>& sprite) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        _entries.splice(_entries.begin(), _entries, found->second);
        sprite = found->second->second;
        return true;
    }

    void Set(const std::string& key, std::shared_ptr<Sprite> sprite) {
        if (sprite == nullptr) return;
        if (auto found = _index.find(key); found != _index.end()) {
            _size -= Cost(*found->second->second);
            _entries.erase(found->second);
            _index.erase(found);
        }
        _size += Cost(*sprite);
        _entries.emplace_front(key, std::move(sprite));
        _index.emplace(key, _entries.begin());
        while (!_entries.empty() && _size > _capacity) {
            _size -= Cost(*_entries.back().second);
            _index.erase(_entries.back().first);
            _entries.pop_back();
            TesselEngine::Resources::UnloadUnusedAssets();
        }
    }

private:
    using Entry = std::pair<std::string, std::shared_ptr<Sprite>>;
    static int64_t Cost(const Sprite& sprite) { return int64_t{sprite.texture->width()} * sprite.texture->height() * 4; }

    int64_t _capacity;
    int64_t _size = 0;
    std::list<Entry> _entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
};

struct Workload {
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<int> lookups;

    Workload() {
        for (int i = 0; i < KeyCount; ++i) {
            keys.push_back(QuenFramework::Utils::CryptoUtils::GetStringMD5("https://cdn.example/avatar/" + std::to_string(i) + ".png"));
            sprites.push_back(Sprite::Create(std::make_shared<TesselEngine::Texture2D>(SideInPixels, SideInPixels),
                                             {0, 0, SideInPixels, SideInPixels}, {0.5f, 0.5f}));
        }
        std::mt19937 random(7);
        std::uniform_int_distribution<int> hot(0, KeyCount / 4 - 1);
        std::uniform_int_distribution<int> any(0, KeyCount - 1);
        std::uniform_int_distribution<int> pick(0, 4);
        for (int i = 0; i < LookupsPerRound; ++i) lookups.push_back(pick(random) != 0 ? hot(random) : any(random));
    }
};

template <typename Cache>
void GetPut(benchmark::State& state) {
    TesselEngine::Engine engine;  // evictions ask it to release unreferenced assets
    const Workload work;
    Cache cache(Budget);
    std::shared_ptr<Sprite> found;
    auto round = [&] {
        int64_t misses = 0;
        for (const int index : work.lookups) {
            if (cache.TryGet(work.keys[index], found)) continue;
            cache.Set(work.keys[index], work.sprites[index]);
            ++misses;
        }
        return misses;
    };
    round();  // fill up to the budget first
    int64_t misses = 0;
    for (auto _ : state) misses += round();
    state.SetItemsProcessed(state.iterations() * LookupsPerRound);
    state.counters["missRate"] = static_cast<double>(misses) / static_cast<double>(state.iterations() * LookupsPerRound);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("MemoryCache/GetPut/Quen", GetPut<QuenFramework::UI::MemoryCache>);
    benchmark::RegisterBenchmark("MemoryCache/GetPut/ListMapLru", GetPut<ListMapLru>);
    return true;
}();

} // namespace
