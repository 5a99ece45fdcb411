// A least-recently-used map: a hash dictionary plus the keys in a list, most recently used
// first. Both always hold the same keys.
#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace QuenFramework::UI {

template <typename K, typename V>
class LinkedDictionary final {
public:
    // Replaces an existing key and hands back the value it held; the key becomes the most
    // recently used.
    std::optional<V> Set(const K& key, V value) {
        auto [it, inserted] = dictionary.try_emplace(key);
        if (inserted) {
            try {
                linkedList.push_front(key);
            } catch (...) {
                dictionary.erase(it);  // both hold the same keys, even when memory runs out
                throw;
            }
            it->second = Entry{std::move(value), linkedList.begin()};
            return std::nullopt;
        }
        std::optional<V> replaced(std::exchange(it->second.value, std::move(value)));
        linkedList.splice(linkedList.begin(), linkedList, it->second.position);
        return replaced;
    }

    // Found keys become the most recently used.
    [[nodiscard]] bool TryGet(const K& key, V& value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        linkedList.splice(linkedList.begin(), linkedList, it->second.position);
        value = it->second.value;
        return true;
    }

    // The value under key without making it the most recently used; null when absent.
    [[nodiscard]] const V* Peek(const K& key) const {
        auto it = dictionary.find(key);
        return it != dictionary.end() ? &it->second.value : nullptr;
    }

    void Remove(const K& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return;
        linkedList.erase(it->second.position);
        dictionary.erase(it);
    }

    // The least recently used key; only while Count() > 0.
    [[nodiscard]] const K& GetTailKey() const { return linkedList.back(); }
    // Removes the least recently used key and hands back its value; nothing when empty.
    std::optional<V> RemoveLast() {
        if (linkedList.empty()) return std::nullopt;
        auto node = dictionary.extract(linkedList.back());
        linkedList.pop_back();
        return std::optional<V>(std::move(node.mapped().value));
    }

    [[nodiscard]] std::size_t Count() const { return dictionary.size(); }
    void Clear() {
        dictionary.clear();
        linkedList.clear();
    }

private:
    struct Entry {
        V value;
        typename std::list<K>::iterator position;
    };

    std::unordered_map<K, Entry> dictionary;
    std::list<K> linkedList;
};

} // namespace QuenFramework::UI
