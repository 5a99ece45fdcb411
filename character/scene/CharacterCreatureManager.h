// The dress-up world: builds the shown user's avatar when the scene starts, dresses and undresses
// it outfit by outfit (fetching outfit bundles through the config manager), swaps the wall
// panel's background, plays the short reaction animations, lifts the avatar by its shoes and
// takes off what a newly worn outfit repels. Main thread only.
//
//   CharacterCreatureManager::Get().ChangeOutfit(12, 1, 1, [] { HideOverlay(); }, true);
#pragma once

#include "character/avatar/CharacterAnimatorCtrl.h"
#include "character/avatar/CharacterAvatar.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/outfits/OutfitResourceInfo.h"
#include "character/scene/CameraMoveGesture.h"
#include "engine/Rendering/Material.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Modules::Character {

class CharacterCreatureManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    using Callback = std::function<void()>;

    [[nodiscard]] static CharacterCreatureManager& Get();

    TesselEngine::Ref<CharacterAnimatorCtrl> AnimatorController;
    std::unique_ptr<CharacterAvatar> Character;

    // The common-avatar bundle (24) of the repository.
    [[nodiscard]] static AvatarParts::Bundle AvatarAssetBundle();

    void OnStart() override;
    void OnDestroy() override;
    // Builds the avatar once; nothing when one exists.
    void InitCharacter();

    // Puts the config on (takes it off with cancel); a face suit acts on every member. The
    // callback runs once the change was applied or failed.
    void ChangeOutfit(const OutfitConfig& config, bool cancel, const Callback& callback, bool isAnim);
    // One slot; id 0 takes the slot's outfit off.
    void ChangeOutfit(int32_t outfitID, int32_t outfitType, int32_t outfitPart, const Callback& callback, bool isAnim);
    void ChangeSuit(int32_t suitID, bool cancel, const Callback& callback, bool isAnim);
    // Dresses the list in dressing order and returns that order.
    std::vector<OutfitInfo> ChangeOutfits(const std::vector<OutfitInfo>& infos, bool isAnim);
    void CancelOutfit(int32_t outfitID, int32_t outfitType, int32_t outfitPart);
    void ChangeCharacterPart(const OutfitResourceInfo& info, bool isAnim);
    void ResetToDefault(OutfitType type);
    void ResetToOutfits(const std::vector<OutfitInfo>& worn, OutfitType type);
    // 0 restores the wall panel's first material.
    void ChangeBackground(int32_t outfitID);
    // The shoes listener: the skeleton stands at the worn shoes' altitude.
    void SetCharacterHeight(int32_t shoesID);
    // The skeleton's touch handler, added on first use; null without a skeleton.
    CameraMoveGesture* GetCameraMoveGesture();

private:
    void ResetAnimation(const OutfitResourceInfo& info);
    void Repel(const OutfitResourceInfo& info);
    void ApplyBackground(const std::shared_ptr<TesselEngine::Material>& material);
    void PlayAnim(AnimType type, float duration);

    std::shared_ptr<TesselEngine::Material> _defaultBackground;  // the wall panel's first material
    bool _hasDefaultBackground = false;
    int32_t _requestedBackground = 0;                             // the latest ChangeBackground; 0: the first material
    TesselEngine::Ref<TesselEngine::GameObject> _root;           // "Character", holding the avatar
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers after destruction are dropped
};

} // namespace Modules::Character
