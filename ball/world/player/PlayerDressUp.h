// Builds the 3D body of one room member and dresses it: the room's skeleton of the member's
// gender wrapped in the character module's avatar assembly, placed at the member's spawn pose,
// every outfit requested from the room's outfit cache and attached as it arrives, and, once the
// clothes that shape the body (suit, tops, pants, socks) are all on, the body's skinned meshes
// merged into one. Afterwards it hangs the room's props (wine glass, dice box) and switches the
// face mask. Main thread only.
//
//   auto info = std::make_shared<MaskedBallMemberInfo>(record);
//   PlayerDressUp dressUp(info);           // skeleton made, outfits requested
//   dressUp.AddCharacterHeightListener([](float heel) { ... });
#pragma once

#include "character/avatar/CharacterAvatar.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/GameObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::MaskedBall {

class PlayerDressUp final {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
    using OutfitInfo = Modules::Character::OutfitInfo;

    static constexpr int32_t MaskedBallAvatarBundle = 26;
    static constexpr int32_t CommonAvatarBundle = 24;
    static constexpr int PlayerLayer = 17;
    static constexpr float DefaultHeelHeight = 0.02f;  // bare feet without a shoe-type row

    // InitCharacter, then UpdateCurOuifits with the record's outfits.
    explicit PlayerDressUp(std::shared_ptr<MaskedBallMemberInfo> info);
    PlayerDressUp(const PlayerDressUp&) = delete;
    PlayerDressUp& operator=(const PlayerDressUp&) = delete;
    ~PlayerDressUp();

    [[nodiscard]] Modules::Character::CharacterAvatar* Avatar() const { return _character.get(); }
    // The skeleton instance; null when the room's skeleton template could not be loaded, or once
    // the avatar object was destroyed.
    [[nodiscard]] TesselEngine::GameObject* Skeleton() const;
    [[nodiscard]] const std::shared_ptr<MaskedBallMemberInfo>& Info() const { return _info; }
    // Whether the body's meshes have been merged.
    [[nodiscard]] bool IsCombined() const { return _isCombined; }
    // Outfit ids still awaited before the merge.
    [[nodiscard]] const std::vector<int32_t>& WaitDressUps() const { return _waitDressUps; }

    // The shoes part's one listener: called at once with the current heel height, and again
    // whenever shoes come on or off.
    void AddCharacterHeightListener(std::function<void(float height)> callback);
    // Heel height in metres; 0 stands for bare feet (the gender's row, minus the gender).
    [[nodiscard]] float GetCharacterHeight(int32_t shoesID) const;

    void WineGlass(const std::string& name);
    void DetachWineGlass();
    void DrinkingProgress();
    void AddDiceBox(int32_t genderType, const std::string& name);
    void DetachDiceBox();
    void SetMaskActive(bool active);
    void Unload();

private:
    void InitCharacter();
    void UpdateCurOuifits(const std::optional<std::vector<OutfitInfo>>& outfits);
    void OnGetOutfitResource(Modules::Character::CharacterConfigManager::State result,
                             const std::shared_ptr<const Modules::Character::OutfitResourceInfo>& info);
    void CombineMeshes();

    std::shared_ptr<MaskedBallMemberInfo> _info;
    std::unique_ptr<Modules::Character::CharacterAvatar> _character;
    std::vector<int32_t> _waitDressUps;
    bool _isCombined = false;
    // Read by outfit answers that arrive later: false once this object is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Modules::MaskedBall
