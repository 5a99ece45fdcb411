#include "farm/QuenGame/CreatureContainer.h"

namespace QuenGame {

void CreatureContainer::Remove(std::type_index type, uint32_t no, bool immediate) {
    const auto numbered = _allCreatedCreature.find(type);
    if (numbered == _allCreatedCreature.end()) return;
    const auto found = numbered->second.find(no);
    if (found == numbered->second.end()) return;
    // Out of the table first: a destroy that calls back into the container finds it gone.
    auto creature = std::move(found->second);
    numbered->second.erase(found);
    if (immediate) {
        creature->DestroyImmediate();
        return;
    }
    creature->Destroy();
}

void CreatureContainer::RemoveAllCreatures() {
    Table all = std::move(_allCreatedCreature);
    _allCreatedCreature.clear();
    for (auto& [type, numbered] : all) {
        for (auto& [no, creature] : numbered) creature->Destroy();
    }
}

} // namespace QuenGame
