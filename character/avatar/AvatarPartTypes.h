// The fifteen part objects of an avatar, in registration order, with the rules between slots: a
// suit replaces tops and pants, the body shows only the skin the worn clothes leave visible,
// socks follow the shoes, the head takes the face materials.
#pragma once

#include "character/avatar/AvatarParts.h"
#include "engine/Objects/Object.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Modules::Character {

using MeshRef = TesselEngine::Ref<TesselEngine::SkinnedMeshRenderer>;

// A part whose default model is named by the part and "_00000" (or by a fixed name).
class DefaultModelParts : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    // Sets the default path from the common-avatar bundle and attaches it.
    void OnInitData(int32_t characterID, const Bundle& assetBundleProxy) override;

protected:
    [[nodiscard]] virtual std::string DefaultName() const = 0;
};

class BodyParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::None; }
    void OnInitData(int32_t characterID, const Bundle& assetBundleProxy) override;
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;
    // Each body mesh's object is active exactly when its name is among the visible segments.
    void UpdateBody();
    [[nodiscard]] const std::vector<MeshRef>& GetLegsSkinnedMeshRenderers() const { return _legsSkinnedMeshRenderers; }
    [[nodiscard]] const std::vector<MeshRef>& SkinnedMeshRenderers() const { return _skinnedMeshRenderers; }

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Body"; }

private:
    std::vector<MeshRef> _skinnedMeshRenderers;
    std::vector<MeshRef> _legsSkinnedMeshRenderers;
};

class HairParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Face; }

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Hair_00000"; }
};

class GlassesParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
};

class HeadParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Face; }
    // Attaches "Head" and keeps its skinned meshes as the face meshes.
    void OnInitData(int32_t characterID, const Bundle& assetBundleProxy) override;
    // The tag is derived from the path ("…/Mouth_00003.mat" gives "Mouth").
    bool AttachMaterials(const std::string& tag, const std::string& path, const Bundle& assetBundle) override;
    // The tag is a default file name such as "Mouth_00000".
    void DetachMaterials(const std::string& tag, const std::string& path, const Bundle& assetBundle) override;
    // Puts the first slot whose material name holds the tag (any letter case) on the material.
    bool CutMaterals(const std::string& tag, const std::string& path, const Bundle& assetBundle);
    // Every face part but hair back to its default material.
    void DetachAll();
    [[nodiscard]] const std::vector<MeshRef>& FaceSkinnedMeshRenderers() const { return _faceSkinnedMeshRenderer; }

private:
    std::vector<MeshRef> _faceSkinnedMeshRenderer;
};

class EyebrowParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Face; }

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Eyebrow_00000"; }
};

class EyelashParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Face; }

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Eyelash_00000"; }
};

class TopsParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    // A worn suit comes off first (bringing back the default tops and pants).
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Tops_00000"; }
};

class PantsParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Pants_00000"; }
};

class ShoesParts final : public DefaultModelParts {
public:
    using DefaultModelParts::DefaultModelParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;
    void DetachAvatarParts(const std::string& partType, bool showDefault) override;
    // The one shoes listener (replacing any earlier one), called at once with the current id.
    void AddListener(std::function<void(int32_t)> listener);

    std::vector<MeshRef> SkinnedMeshs;  // the shoes' leg meshes

protected:
    [[nodiscard]] std::string DefaultName() const override { return "Shoes_00000"; }

private:
    std::function<void(int32_t)> _changeCallback;
};

class SuitParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    // Tops and pants come off (no defaults), then the suit goes on.
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;
    // The suit comes off and the default tops and pants return.
    void DetachAvatarParts(const std::string& partType, bool showDefault) override;
};

class SockParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;
    // Back to the default socks material "Socks_00000".
    void DetachAvatarParts(const std::string& partType, bool showDefault) override;
    bool AttachMaterials(const std::string& tag, const std::string& path, const Bundle& assetBundle) override;
    void DetachMaterials(const std::string& tag, const std::string& path, const Bundle& assetBundle) override;
    // Every slot of the meshes whose material name holds "Socks" gets the socks material;
    // nothing while no socks material was ever set.
    void UpdateSocks(const std::vector<MeshRef>& meshes);
    [[nodiscard]] const std::shared_ptr<TesselEngine::Material>& CurMaterials() const { return _curMaterials; }

private:
    bool CutSocks(const std::string& path, const Bundle& assetBundle);

    std::shared_ptr<TesselEngine::Material> _curMaterials;
};

class HeaddressParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
};

class FacedressParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;
    // Shows or hides every mask mesh that still exists.
    void SetMaskActive(bool active);

    std::vector<MeshRef> SkinnedMeshs;  // the mask meshes
};

class WineGlassParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    void OnInitData(int32_t, const Bundle&) override {}
    bool AttachAvatarParts(const std::string& path, const Bundle& assetBundle, const AttachCallback& callback) override;
    // Fill level n shows exactly when value >= n; nothing while no glass is attached.
    void DrinkingProgress(int32_t value);
    // An optional sign and at least one decimal digit, within 32 bits.
    [[nodiscard]] static bool IsInt(const std::string& text, int32_t& value);

private:
    std::map<std::string, MeshRef> _thinGaugeSkin;
};

class DiceBoxParts final : public AvatarParts {
public:
    using AvatarParts::AvatarParts;
    [[nodiscard]] OutfitType Type() const override { return OutfitType::Wear; }
    void OnInitData(int32_t, const Bundle&) override {}
};

} // namespace Modules::Character
