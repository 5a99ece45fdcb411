// The 3D farm: the nine land plots of the farm scene with their materials and glow, the models on
// them (crops with their stolen-star mark, pests, the mole) as the land state and the farm timer
// drive them, and the tap handling that turns a touch on a plot, a crop, the mole, the magic box
// or the dog house into a farm request or a screen. Main thread only.
//
//   auto& world = FarmCreatureManager::Get();
//   world.ShowVegetables.Subscribe([](int32_t landID) { ... open the seed list ... });
//   world.UpdateFarmLand(lands);   // plots and mole
//   world.UpdateFarmCrop(lands);   // crops
#pragma once

#include "comm/API/Handlers/FarmHandlers.h"
#include "engine/Core/Event.h"
#include "engine/Objects/GameObject.h"
#include "engine/Routines/Routine.h"
#include "engine/Tween/Tween.h"
#include "farm/Modules/Farm/FarmLandTable.h"
#include "farm/QuenGame/CreatureContainer.h"
#include "farm/QuenGame/Farm/Vegetable/FarmCropAnimatorCtrl.h"
#include "farm/QuenGame/FarmLand.h"
#include "framework/Model/Creature.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace Modules::Farm {

using CropAnimState = QuenGame::Farm::Vegetable::CropAnimState;

class FarmCreatureManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                  public QuenFramework::API::Handlers::FarmCreatureManagerHandlers {
public:
    // The farm's models; the number is the land id (0 for the one mole).
    class Crop final : public QuenFramework::Model::Creature {};
    class Star final : public QuenFramework::Model::Creature {};
    class Pest final : public QuenFramework::Model::Creature {};
    class Mole final : public QuenFramework::Model::Creature {};

    // A press and its release count as a tap only when they lie closer than this in the world.
    static constexpr float TapDistance = 0.05f;

    [[nodiscard]] static FarmCreatureManager& Get();
    // The farm scene's instance, or null while the farm is not the current, loaded scene.
    [[nodiscard]] static FarmCreatureManager* Find();

    FarmCreatureManager();

    void OnCreate() override;
    void OnStart() override;
    void OnStop() override;

    // Asks the home screen to open the seed list for a land (0: no particular land).
    TesselEngine::Event<int32_t> ShowVegetables;
    // Asks the home screen to confirm unlocking a land for that many stars.
    TesselEngine::Event<int32_t, int64_t> ShowLandUnlock;
    // Single-land harvests asked for since the last harvest of every ripe land.
    int32_t HarvestSingleCount = 0;

    // The world position of the land's plot; the origin for a land without one.
    [[nodiscard]] TesselEngine::Vector3 LandPosition(int32_t landID);
    void UpdateFarmLand(const FarmLandList& lands);
    void UpdateFarmLand(const FarmLandItem& item);
    void UpdateFarmCrop(const FarmLandList& lands);
    // Shrinks the crop of every land of the list that is no longer planted and still has a crop
    // model, then removes it; completion runs once, when the first shrink ends, or at once when
    // no land has a crop to shrink. A crop removed or replaced during its shrink ends the shrink
    // first, so the completion never waits on a crop that is gone.
    void HarvestFarmCrop(const FarmLandList& lands, std::function<void()> completion);
    // Ends every running harvest shrink at once (its crop removed, its completion run).
    void CompleteHarvestShrinks();
    void CutCropAnimator(const FarmLandItem& item, CropAnimState state);
    void UpdateFarmCropPest(const FarmLandItem& item);
    void UpdateMouseMole();
    void PlayPestDeadAnimation(const FarmLandItem& item);
    void SetLandHighlighted(int32_t landID, bool select);
    // landID < 0: the selected land.
    void CancelHighlighted(int32_t landID);
    void UpdateMagicBox();
    void UpdatePetHouse();
    void OnOpenHitMouse() override;
    void StopTimeOut();

    // The tap handling; every frame, from the home screen's farm component.
    void Update();

    // What the world shows, for the pets' and the screens' own lookups.
    [[nodiscard]] const QuenGame::CreatureContainer& Creatures() const { return _creatureContainer; }
    [[nodiscard]] uint32_t SelectedLand() const { return _preSelectedLand; }
    // The state the land's crop animation was last set to; none without a crop.
    [[nodiscard]] CropAnimState CropState(int32_t landID) const;

private:
    // The plot of a land id, found in the scene on first need; null when the scene has none.
    QuenGame::FarmLand* FindLand(int32_t landID);
    void UpdateFarmCrop(const FarmLandItem& item);
    void UpdateMouseMole(bool show);
    void OnFarmLandClick(QuenGame::FarmLand& land);
    void OnFarmCropClick(Crop* crop);
    void OnMoleClick();
    void SelectLand(uint32_t landID);
    TesselEngine::Routine MoleTimeOut();
    void CompleteHarvestShrink(uint32_t landNo);

    TesselEngine::Ref<TesselEngine::GameObject> _creatureRoot;
    std::map<int32_t, QuenGame::FarmLand> _farmLands;
    QuenGame::CreatureContainer _creatureContainer;
    uint32_t _preSelectedLand = 0;
    TesselEngine::Ref<TesselEngine::GameObject> _magicBox;
    TesselEngine::Ref<TesselEngine::GameObject> _petHouse;
    bool _pressOverInterface = false;
    TesselEngine::Vector3 _mouseDownPosition;
    std::optional<TesselEngine::Coroutine> _moleTimeOut;
    // The harvest shrinks under way, by land id: the engine kills a tween quietly with its
    // target, so a crop must not go before its shrink has ended.
    std::map<uint32_t, TesselEngine::Tweening::TweenHandle> _harvestShrinks;
};

} // namespace Modules::Farm
