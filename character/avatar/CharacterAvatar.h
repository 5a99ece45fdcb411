// A dressed avatar: one skeleton instance with the cloth kit's avatar component, plus one part
// object per outfit slot, registered in a fixed order. The dress-up world builds it from the
// virtual-avatar skeleton, each masked-ball member from the room's skeleton; both give the
// common-avatar bundle (24) for the default assets. Main thread only.
//
//   CharacterAvatar avatar(2, skeleton, commonAvatar);
//   avatar.Initialize();                                          // parts registered, defaults on
//   avatar.AttachAvatarParts(12, 1, 1, "Tops_00012", topsBundle, {});
#pragma once

#include "character/avatar/AvatarParts.h"
#include "engine/Kits/Cloth/ClothAvatar.h"
#include "framework/Log/QuenLogger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Character {

class HeadParts;

class CharacterAvatar final {
public:
    using Bundle = AvatarParts::Bundle;

    CharacterAvatar(int32_t characterID, TesselEngine::GameObject* skeleton, Bundle avatarAssetBundle);
    CharacterAvatar(const CharacterAvatar&) = delete;
    CharacterAvatar& operator=(const CharacterAvatar&) = delete;
    ~CharacterAvatar();

    bool DestroyImmediate = false;  // a detached instance goes at once rather than at the frame's end
    bool ReceiveShadows = false;    // handed to the avatar component at initialisation

    [[nodiscard]] TesselEngine::Kits::Cloth::ClothAvatar* Avatar() const { return _avatar.Get(); }
    [[nodiscard]] int32_t CharacterID() const { return _characterID; }
    [[nodiscard]] TesselEngine::GameObject* Skeleton() const { return _skeleton.Get(); }
    [[nodiscard]] const Bundle& AvatarAssetBundle() const { return _avatarAssetBundle; }

    // RegisterAllParts, then InitCharacter.
    void Initialize();
    // The fifteen part objects in their fixed order.
    void RegisterAllParts();
    template <class T>
    void RegisterParts(const std::string& partType) {
        static_assert(std::is_base_of_v<AvatarParts, T>, "T must be a part object");
        RegisterParts(partType, std::make_unique<T>(_avatarAssetBundle));
    }
    // A null part logs "obj Create Fail"; a key registered already logs and changes nothing.
    void RegisterParts(const std::string& partType, std::unique_ptr<AvatarParts> part);
    // Works on the avatar's own skeleton (the argument is not used).
    void InitCharacter(TesselEngine::GameObject* skeleton = nullptr);

    template <class T>
    [[nodiscard]] T* GetParts() const {
        for (const auto& [key, part] : _avatarParts) {
            if (auto* match = dynamic_cast<T*>(part.get())) return match;
        }
        return nullptr;
    }
    // The part object of the key; null when none is registered.
    [[nodiscard]] AvatarParts* FindParts(const std::string& partType) const;
    // The part keys in registration order.
    [[nodiscard]] std::vector<std::string> PartKeys() const;

    void AttachAvatarParts(int32_t outfitID, int32_t outfitType, int32_t outfitPart, const std::string& fileName, const Bundle& assetBundle,
                           const AvatarParts::AttachCallback& callback);
    void DetachAvatarParts(int32_t outfitType, int32_t outfitPart, bool showDefault);
    void DetachParts(int32_t outfitType);
    [[nodiscard]] int32_t GetSuitPartID() const;
    void ReplaceWineGlassParts(int32_t genderType, const std::string& namePath, int32_t wineCnt);
    void AddDiceBox(int32_t genderType, const std::string& namePath);
    // Every bone-cloth, render-deformer and cloth-collider component under the skeleton.
    void UpdateCharacterPhysics(bool enabled);
    // Forgets the part objects; their instances stay on the skeleton, whose owner destroys it.
    void Unload();

private:
    [[nodiscard]] HeadParts* Head() const;

    TesselEngine::Ref<TesselEngine::Kits::Cloth::ClothAvatar> _avatar;
    int32_t _characterID;
    std::vector<std::pair<std::string, std::unique_ptr<AvatarParts>>> _avatarParts;  // registration order
    Bundle _avatarAssetBundle;
    TesselEngine::Ref<TesselEngine::GameObject> _skeleton;
};

} // namespace Modules::Character
