// The pets' 3D models: the shown farm's 3D pet (creature 0), made from its level's template at
// the patrol origin and given a navigation agent and its animator control, and the model the
// pet page renders (creature 1000). Models hang under the scene object "CreatureRoot".
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "farm/QuenGame/CreatureContainer.h"
#include "farm/QuenGame/Farm3DPet.h"
#include "framework/Model/Creature.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Modules::Farm::Pet {

class PetCreatureManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    // The creature class of pets.
    class Pet final : public QuenFramework::Model::Creature {
    public:
        Pet() = default;
    };

    static constexpr uint32_t FarmPetNo = 0;

    [[nodiscard]] static PetCreatureManager& Get();

    void OnStart() override;
    void OnDestroy() override;

    // Makes or reuses the farm's 3D pet; false (out null) while the pet is away, for an SVGA pet,
    // or when its type or level is not in the pet configuration (logged, nothing thrown).
    bool UpdateFarmPet(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& petInfo, QuenGame::Farm3DPet*& farm3dPet);
    // The shown user's pet while it is at home; otherwise the pet is removed and out is null.
    void PetState(const QuenFramework::API::CppResponse::Model::Pet::PetStateInfo& stateInfo, QuenGame::Farm3DPet*& farm3dPet);
    void PetClear();
    // The pet page's model, or null (logged) when it cannot be made.
    TesselEngine::GameObject* CreateUIRenderPet(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& petInfo);
    void RemoveUIRenderPet();

    [[nodiscard]] const std::map<int32_t, QuenGame::Farm3DPet>& Farm3DPet() const { return _farm3DPet; }
    [[nodiscard]] TesselEngine::Transform* CreatureRoot() const { return _creatureRoot.Get(); }

private:
    uint32_t _renderTag = 1000;
    QuenGame::CreatureContainer _creatureContainer;
    TesselEngine::Ref<TesselEngine::Transform> _creatureRoot;
    std::map<int32_t, QuenGame::Farm3DPet> _farm3DPet;  // by user id: at most the shown farm's
};

} // namespace Modules::Farm::Pet
