// Base of the avatar's part objects: one outfit slot of a CharacterAvatar. A part either attaches
// one model to the skeleton through the cloth kit's avatar component (hair, tops, shoes...) or
// swaps materials on meshes already attached (face make-up, socks). Main thread only.
#pragma once

#include "character/outfits/OutfitTypes.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Material.h"
#include "framework/Asset/AssetBundleProxy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Modules::Character {

class CharacterAvatar;

class AvatarParts {
public:
    using Bundle = std::shared_ptr<QuenFramework::Asset::AssetBundleProxy>;
    using AttachCallback = std::function<void(TesselEngine::GameObject& instance)>;

    explicit AvatarParts(Bundle assetBundleProxy) : _assetBundleProxy(std::move(assetBundleProxy)) {}
    virtual ~AvatarParts() = default;
    AvatarParts(const AvatarParts&) = delete;
    AvatarParts& operator=(const AvatarParts&) = delete;

    int32_t GameObjectID = 0;         // the avatar component's id of the attached instance; 0: none
    std::string PartString;           // the key the part is registered under
    std::string DefaultResPath;       // the slot's default model in the common-avatar bundle; "" none
    int32_t OutfitID = 0;             // worn in the slot; 0 for the default or nothing
    CharacterAvatar* Character = nullptr;  // the owner
    std::vector<std::string> Bodys;   // body segments the attached model leaves visible

    [[nodiscard]] const Bundle& AvatarAssetBundle() const { return _assetBundleProxy; }

    [[nodiscard]] virtual OutfitType Type() const = 0;
    virtual void OnInitData(int32_t characterID, const Bundle& assetBundleProxy) { (void)characterID, (void)assetBundleProxy; }
    // Attaches the model at the path of the bundle; true once it is attached (a missing asset
    // logs and leaves the current model).
    virtual bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback);
    virtual void DetachAvatarParts(const std::string& partType, bool showDefault);
    // Material parts; nothing for model parts. True once the material is applied.
    virtual bool AttachMaterials(const std::string& tag, const std::string& path, const Bundle& assetBundle);
    virtual void DetachMaterials(const std::string& tag, const std::string& path, const Bundle& assetBundle);

protected:
    // The owner's gender.
    [[nodiscard]] int32_t Gender() const;
    // Removes the attached instance, if any: GameObjectID 0, no body segments.
    void DetachInstance();
    // The material at the path of the bundle; null when the bundle lacks it or cannot load it.
    [[nodiscard]] static std::shared_ptr<TesselEngine::Material> LoadMaterial(const Bundle& assetBundle, const std::string& path);

private:
    Bundle _assetBundleProxy;  // the common-avatar bundle
};

// The segment names an outfit model leaves visible: the children of its "Part" child whose
// names hold "Leg", "Spine", "Hand" or "Arm".
[[nodiscard]] bool IsBodySegmentName(const std::string& name);

} // namespace Modules::Character
