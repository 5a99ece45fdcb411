// The farm's 3D pet: its model object, the component that walks and animates it, and the model
// template it was made from (a level that maps to another template makes a new pet).
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <string>

namespace QuenGame {

namespace Farm::Pet {
class PetAnimatorCtrl;
}

class Farm3DPet final {
public:
    Farm3DPet(TesselEngine::GameObject* gameObject, Farm::Pet::PetAnimatorCtrl* petWanderCtrl, std::string prefabName);

    // Null once the model is gone.
    [[nodiscard]] TesselEngine::GameObject* GameObject() const { return _gameObject.Get(); }
    [[nodiscard]] Farm::Pet::PetAnimatorCtrl* PetWanderCtrl() const;

private:
    TesselEngine::Ref<TesselEngine::GameObject> _gameObject;
    TesselEngine::Ref<TesselEngine::Behaviour> _petWanderCtrl;  // the PetAnimatorCtrl

public:
    std::string PrefabName;
};

} // namespace QuenGame
