// A store of scene models by model type and number (a land id, a pet slot), with get-or-create:
// the farm world and the pets each own one, and remove what they made through it, since the
// models' objects survive scene switches and go only when destroyed.
//
//   CreatureContainer creatures;
//   auto* crop = creatures.CreateCreature<Crop>(3);   // the same object on every later call
//   creatures.RemoveCreature<Crop>(3);                 // its model goes at the end of the frame
#pragma once

#include "framework/Model/Creature.h"

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>

namespace QuenGame {

class CreatureContainer final {
public:
    using Creature = QuenFramework::Model::Creature;
    using Numbered = std::map<uint32_t, std::unique_ptr<Creature>>;
    using Table = std::map<std::type_index, Numbered>;

    CreatureContainer() = default;
    CreatureContainer(const CreatureContainer&) = delete;
    CreatureContainer& operator=(const CreatureContainer&) = delete;

    // The stored T of that number, else a new T with ID = no, stored under (T, no).
    template <typename T>
    T* CreateCreature(uint32_t no) {
        auto& numbered = _allCreatedCreature[std::type_index(typeid(T))];
        if (const auto found = numbered.find(no); found != numbered.end()) return dynamic_cast<T*>(found->second.get());
        auto made = std::make_unique<T>();
        made->SetID(no);
        T* creature = made.get();
        numbered.emplace(no, std::move(made));
        return creature;
    }

    template <typename T>
    [[nodiscard]] T* GetCreature(uint32_t no) const {
        const auto numbered = _allCreatedCreature.find(std::type_index(typeid(T)));
        if (numbered == _allCreatedCreature.end()) return nullptr;
        const auto found = numbered->second.find(no);
        return found == numbered->second.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    template <typename T>
    void RemoveCreature(uint32_t no) {
        Remove(std::type_index(typeid(T)), no, false);
    }
    template <typename T>
    void RemoveCreatureImmediate(uint32_t no) {
        Remove(std::type_index(typeid(T)), no, true);
    }
    template <typename T>
    void RemoveCreatures() {
        const auto numbered = _allCreatedCreature.find(std::type_index(typeid(T)));
        if (numbered == _allCreatedCreature.end()) return;
        for (auto& [no, creature] : numbered->second) creature->Destroy();
        numbered->second.clear();
    }
    void RemoveAllCreatures();

    [[nodiscard]] const Table& AllCreatedCreature() const { return _allCreatedCreature; }

private:
    void Remove(std::type_index type, uint32_t no, bool immediate);

    Table _allCreatedCreature;
};

} // namespace QuenGame
