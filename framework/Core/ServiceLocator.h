// One instance per type, kept in insertion order: the global managers, a scene controller's
// business managers, the configuration manager's tables. It owns what it holds.
//
//   ServiceLocator<GlobalManager> managers;
//   managers.Add(typeid(MasterManager), std::make_unique<MasterManager>());
//   auto& master = static_cast<MasterManager&>(managers.Get(typeid(MasterManager)));
#pragma once

#include "framework/Core/Exceptions.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace QuenFramework::Core {

template <typename T>
class ServiceLocator final {
public:
    // Raises ArgumentException, adding nothing, when the type already has an instance.
    void Add(std::type_index type, std::unique_ptr<T> instance) {
        if (instance == nullptr) throw ArgumentNullException("instance");
        if (!_serviceDict.try_emplace(type, instance.get()).second) {
            throw ArgumentException("An item with the same key has already been added.");
        }
        _serviceList.push_back(std::move(instance));
    }

    // Raises KeyNotFoundException when the type has no instance.
    [[nodiscard]] T& Get(std::type_index type) const {
        const auto found = _serviceDict.find(type);
        if (found == _serviceDict.end()) throw KeyNotFoundException();
        return *found->second;
    }

    void Clear() {
        _serviceDict.clear();
        _serviceList.clear();
    }

    void ForEach(const std::function<void(T&)>& action) const {
        for (const auto& service : _serviceList) action(*service);
    }

    void ReverseForEach(const std::function<void(T&)>& action) const {
        for (auto i = static_cast<std::ptrdiff_t>(_serviceList.size()) - 1; i >= 0; --i) action(*_serviceList[static_cast<size_t>(i)]);
    }

    [[nodiscard]] size_t Count() const { return _serviceList.size(); }

private:
    std::unordered_map<std::type_index, T*> _serviceDict;
    std::vector<std::unique_ptr<T>> _serviceList;
};

} // namespace QuenFramework::Core
