// A key-value table that also remembers the order in which its keys were last written: a write
// of a key moves it to the end of OrderValues(). Dictionary(), Keys() and Values() read the hash
// table itself, in its own order.
//
//   SortDictionary<int, OutfitConfig> configs;
//   configs.Add(12, tops);  configs.Add(7, shoes);  configs.Add(12, tops2);
//   configs.OrderValues();   // {shoes, tops2}
#pragma once

#include "framework/Core/Exceptions.h"

#include <algorithm>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Modules::Character {

template <typename TKey, typename TValue>
class SortDictionary final {
public:
    SortDictionary() = default;

    // Stores the value (replacing an earlier one) and moves the key to the end of the order.
    void Add(const TKey& key, TValue value) {
        auto it = _dictionary.find(key);
        if (it != _dictionary.end()) {
            it->second.value = std::move(value);
            _list.splice(_list.end(), _list, it->second.position);
            return;
        }
        _list.push_back(key);
        _dictionary.emplace(key, Slot{std::move(value), std::prev(_list.end())});
    }
    // Indexer set: the same as Add.
    void Set(const TKey& key, TValue value) { Add(key, std::move(value)); }
    // Indexer get: KeyNotFoundException for a missing key.
    [[nodiscard]] const TValue& operator[](const TKey& key) const {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) throw QuenFramework::KeyNotFoundException();
        return it->second.value;
    }

    [[nodiscard]] bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return false;
        value = it->second.value;
        return true;
    }
    // The stored value, or null: a lookup that copies nothing.
    [[nodiscard]] const TValue* Find(const TKey& key) const {
        auto it = _dictionary.find(key);
        return it == _dictionary.end() ? nullptr : &it->second.value;
    }
    [[nodiscard]] bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
    [[nodiscard]] bool ContainsValue(const TValue& value) const {
        return std::any_of(_dictionary.begin(), _dictionary.end(), [&](const auto& entry) { return entry.second.value == value; });
    }

    bool Remove(const TKey& key) {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return false;
        _list.erase(it->second.position);
        _dictionary.erase(it);
        return true;
    }
    void Clear() {
        _dictionary.clear();
        _list.clear();
    }
    [[nodiscard]] std::size_t Count() const { return _dictionary.size(); }

    // The values in write order, oldest write first.
    [[nodiscard]] std::vector<TValue> OrderValues() const {
        std::vector<TValue> values;
        values.reserve(_list.size());
        for (const auto& key : _list) values.push_back(_dictionary.at(key).value);
        return values;
    }
    // The keys in write order, oldest write first.
    [[nodiscard]] const std::list<TKey>& OrderKeys() const { return _list; }

    // The hash table's own key and value collections, in its own order.
    [[nodiscard]] std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dictionary.size());
        for (const auto& entry : _dictionary) keys.push_back(entry.first);
        return keys;
    }
    [[nodiscard]] std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_dictionary.size());
        for (const auto& entry : _dictionary) values.push_back(entry.second.value);
        return values;
    }
    // The hash table itself: key to value, in its own order.
    [[nodiscard]] std::unordered_map<TKey, TValue> Dictionary() const {
        std::unordered_map<TKey, TValue> table;
        table.reserve(_dictionary.size());
        for (const auto& entry : _dictionary) table.emplace(entry.first, entry.second.value);
        return table;
    }

private:
    struct Slot {
        TValue value;
        typename std::list<TKey>::iterator position;  // the key's place in _list
    };

    std::unordered_map<TKey, Slot> _dictionary;
    std::list<TKey> _list;  // each key of _dictionary once, oldest write first
};

} // namespace Modules::Character
