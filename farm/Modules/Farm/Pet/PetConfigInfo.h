// One pet type of the pet configuration: its type, name, kind (3D or SVGA) and one instance of
// each section, made in the order the files are read: tips, prefabs, traveling, food, svgas,
// patrol, show-position.
#pragma once

#include "farm/Modules/Farm/Pet/PetConfigNodes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Modules::Farm::Pet {

class PetConfigInfo final {
public:
    PetConfigInfo() {
        Register<PetConfigTips>();
        Register<PetConfigPrefabs>();
        Register<PetConfigTraveling>();
        Register<PetConfigFood>();
        Register<PetConfigSvga>();
        Register<PetConfigPatrol>();
        Register<PetConfigShowPosition>();
    }

    int32_t Type = 0;
    std::string Name;
    bool is3DPet = false;

    template <class T>
    [[nodiscard]] T& Get() const {
        return static_cast<T&>(*_childNodes.at(std::type_index(typeid(T))));
    }
    // The sections in registration order.
    [[nodiscard]] const std::vector<PetConfigChildNode*>& ChildNodes() const { return _order; }

private:
    template <class T>
    void Register() {
        auto node = std::make_unique<T>();
        _order.push_back(node.get());
        _childNodes[std::type_index(typeid(T))] = std::move(node);
    }

    std::map<std::type_index, std::unique_ptr<PetConfigChildNode>> _childNodes;
    std::vector<PetConfigChildNode*> _order;
};

} // namespace Modules::Farm::Pet
