/*
 * Keeps the pet's model and its controller as engine references beside the template name.
 */
#include "farm/QuenGame/Farm3DPet.h"

#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"

namespace QuenGame {

Farm3DPet::Farm3DPet(TesselEngine::GameObject* gameObject, Farm::Pet::PetAnimatorCtrl* petWanderCtrl, std::string prefabName)
    : _gameObject(gameObject), _petWanderCtrl(petWanderCtrl), PrefabName(std::move(prefabName)) {}

// The cast holds because the constructor accepts only a PetAnimatorCtrl; a null reference stays
// null.
Farm::Pet::PetAnimatorCtrl* Farm3DPet::PetWanderCtrl() const { return static_cast<Farm::Pet::PetAnimatorCtrl*>(_petWanderCtrl.Get()); }

} // namespace QuenGame
