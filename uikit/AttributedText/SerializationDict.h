// A dictionary that survives scene data as two parallel arrays (key i belongs to value i): the
// arrays are what is stored; the dictionary is rebuilt from them after loading. A key or an
// array may be missing (std::nullopt), as stored data may lack them.
//
//   SerializationDict<int, float> stopDistance;
//   stopDistance.serializationKeys = {{3, 2}};  stopDistance.serializationValues = {{0.5f, 0.8f}};
//   stopDistance.Deserialize();   // {2: 0.8, 3: 0.5}
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace QuenFramework::AttributedText {

template <typename TKey, typename TValue>
class SerializationDict : public std::map<TKey, TValue> {
public:
    using Keys = std::vector<std::optional<TKey>>;
    using Values = std::vector<TValue>;

    std::optional<Keys> serializationKeys;
    std::optional<Values> serializationValues;

    // Key i becomes keyOf(value i) for every value; the key array takes the value array's length.
    void SetSerializationKeys(const std::function<std::optional<TKey>(const TValue&)>& keyOf) {
        if (!serializationValues) return;
        if (!serializationKeys || serializationKeys->size() != serializationValues->size()) serializationKeys = Keys(serializationValues->size());
        for (size_t i = 0; i < serializationValues->size(); ++i) (*serializationKeys)[i] = keyOf((*serializationValues)[i]);
    }

    // The key array takes the value array's length, keeping its old keys from the start.
    void SyncSerializationKeysAndValues() {
        if (!serializationValues) return;
        if (serializationKeys && serializationKeys->size() == serializationValues->size()) return;
        Keys keys(serializationValues->size());
        if (serializationKeys) std::copy_n(serializationKeys->begin(), std::min(keys.size(), serializationKeys->size()), keys.begin());
        serializationKeys = std::move(keys);
    }

    // Both arrays from the dictionary's contents, in its order.
    void Serialize() {
        Keys keys;
        Values values;
        for (const auto& [key, value] : *this) {
            keys.emplace_back(key);
            values.push_back(value);
        }
        serializationKeys = std::move(keys);
        serializationValues = std::move(values);
    }

    // The dictionary from the pairs both arrays hold; a later equal key wins, a missing key is
    // skipped.
    void Deserialize() {
        if (!serializationValues) return;
        this->clear();
        const size_t keyCount = serializationKeys ? serializationKeys->size() : 0;
        const size_t count = std::min(keyCount, serializationValues->size());
        for (size_t i = 0; i < count; ++i) {
            const auto& key = (*serializationKeys)[i];
            if (!key) continue;
            this->insert_or_assign(*key, (*serializationValues)[i]);
        }
    }
};

} // namespace QuenFramework::AttributedText
