/*
 * Dresses one skeleton by routing each outfit change to the part object of its slot. The outfit
 * type and part are turned into a key; a matching slot handles the model, while face items without
 * a slot become materials on the head. The slot's OutfitID remembers what is worn, so repeating an
 * outfit does no work and detaching makes it attachable again. Parts must be registered before the
 * character is initialised, since initialisation gives each registered part its default data.
 */
#include "character/avatar/CharacterAvatar.h"

#include "character/avatar/AvatarPartTypes.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "engine/Kits/Cloth/ClothSimulation.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;

namespace {

constexpr int32_t MaskedBallConfigBundle = 27;

// A missing repository and a failed lookup both give a null bundle, so callers need no exception
// handling of their own.
AvatarParts::Bundle RepositoryBundle(int32_t type) {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    if (repository == nullptr) return nullptr;
    try {
        return repository->Get(type);
    } catch (const std::exception&) {
        return nullptr;
    }
}

template <class T>
void SetEnabledUnder(GameObject& root, bool enabled) {
    for (auto* component : root.GetComponentsInChildren<T>(true)) component->SetEnabled(enabled);
}

} // namespace

CharacterAvatar::CharacterAvatar(int32_t characterID, GameObject* skeleton, Bundle avatarAssetBundle)
    : _characterID(characterID), _avatarAssetBundle(std::move(avatarAssetBundle)), _skeleton(skeleton) {}

CharacterAvatar::~CharacterAvatar() = default;

// In the reverse order InitCharacter would walk an empty list and no part would receive its
// defaults.
void CharacterAvatar::Initialize() {
    RegisterAllParts();
    InitCharacter(Skeleton());
}

// The strings are lookup keys compared exactly. They have to match what
// ChangeClothesUtils::GetPartString returns, and this class itself asks for "Hair", "Eyelash",
// "Eyebrow", "Suit", "WineGlass" and "DiceBox". The order here is also the order of initialisation
// and of DetachParts.
void CharacterAvatar::RegisterAllParts() {
    RegisterParts<BodyParts>("Body");
    RegisterParts<HairParts>("Hair");
    RegisterParts<GlassesParts>("Glass");
    RegisterParts<HeadParts>("Face");
    RegisterParts<EyebrowParts>("Eyebrow");
    RegisterParts<EyelashParts>("Eyelash");
    RegisterParts<TopsParts>("Tops");
    RegisterParts<PantsParts>("Pants");
    RegisterParts<ShoesParts>("Shoes");
    RegisterParts<SuitParts>("Suit");
    RegisterParts<SockParts>("Socks");
    RegisterParts<HeaddressParts>("Headdress");
    RegisterParts<FacedressParts>("Facedress");
    RegisterParts<WineGlassParts>("WineGlass");
    RegisterParts<DiceBoxParts>("DiceBox");
}

void CharacterAvatar::RegisterParts(const std::string& partType, std::unique_ptr<AvatarParts> part) {
    // The first registration of a key wins; a rejected part is destroyed with its pointer.
    if (FindParts(partType) != nullptr) {
        QuenLogger::Warn("==Character== RegisterParts PartType Has Registered");
        return;
    }
    if (part == nullptr) {
        QuenLogger::Error("==Character== RegisterParts obj Create Fail");
        return;
    }
    part->GameObjectID = 0;
    part->PartString = partType;
    // The part can refer back to its avatar, which owns it and can be neither copied nor moved, so
    // the address holds while the part lives.
    part->Character = this;
    _avatarParts.emplace_back(partType, std::move(part));
}

void CharacterAvatar::InitCharacter(GameObject*) {
    GameObject* skeleton = Skeleton();
    if (skeleton == nullptr) {
        QuenLogger::Error("==Character InitCharacter Instantiate Error");
        return;
    }
    // Each call adds another ClothAvatar, so a skeleton is to be initialised once.
    auto* avatar = skeleton->AddComponent<TesselEngine::Kits::Cloth::ClothAvatar>();
    _avatar = avatar;
    skeleton->SetActive(true);
    skeleton->transform()->SetLocalRotation(TesselEngine::Quaternion::identity());
    // The flag is read only here, so it has to be set before Initialize to have an effect.
    avatar->SetReceiveShadows(ReceiveShadows);
    for (const auto& [key, part] : _avatarParts) part->OnInitData(_characterID, _avatarAssetBundle);
}

AvatarParts* CharacterAvatar::FindParts(const std::string& partType) const {
    for (const auto& [key, part] : _avatarParts) {
        if (key == partType) return part.get();
    }
    return nullptr;
}

std::vector<std::string> CharacterAvatar::PartKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, part] : _avatarParts) keys.push_back(key);
    return keys;
}

HeadParts* CharacterAvatar::Head() const { return GetParts<HeadParts>(); }

void CharacterAvatar::AttachAvatarParts(int32_t outfitID, int32_t outfitType, int32_t outfitPart, const std::string& fileName,
                                        const Bundle& assetBundle, const AvatarParts::AttachCallback& callback) {
    const auto type = static_cast<OutfitType>(outfitType);
    const std::string key = ChangeClothesUtils::GetPartString(type, outfitPart);
    // Built from this avatar's character id, so the same outfit file name can lead to a different
    // path for another character.
    const std::string path = ChangeClothesUtils::GetFilePath(_characterID, type, outfitPart, fileName);
    if (AvatarParts* part = FindParts(key)) {
        // An id of 0 never counts as the same outfit and is attached each time. When the outfit is
        // the same, the callback is not called.
        if (outfitID > 0 && outfitID == part->OutfitID) {
            QuenLogger::Info("==Character== AttachAvatarParts OutfitID = {0} Same", outfitID);
            return;
        }
        // The id is the slot's while its model goes on (the shoes report it), and stays only
        // once the model is attached, so that a failed attach can be tried again.
        const int32_t previous = part->OutfitID;
        // With 12 worn and 15 requested, the slot reads 15 during the attach, then keeps 15 on
        // success or returns to 12 on failure.
        part->OutfitID = outfitID;
        // (Tops going on over a suit bring back the default tops first, which empties the id.)
        part->OutfitID = part->AttachAvatarParts(path, assetBundle, callback) ? outfitID : previous;
        return;
    }
    // Face items whose key has no slot are materials on the head, not models.
    if (type == OutfitType::Face) {
        if (auto* head = Head()) (void)head->AttachMaterials("", path, assetBundle);
        return;
    }
    QuenLogger::Warn("==Character== AttachAvatarParts PartType={0} Not Support", key);
}

void CharacterAvatar::DetachAvatarParts(int32_t outfitType, int32_t outfitPart, bool showDefault) {
    const auto type = static_cast<OutfitType>(outfitType);
    const std::string key = ChangeClothesUtils::GetPartString(type, outfitPart);
    if (AvatarParts* part = FindParts(key)) {
        part->DetachAvatarParts(key, showDefault);
        // If the id stayed, putting the same outfit on again would be taken for a repeat and
        // skipped.
        part->OutfitID = 0;
        return;
    }
    if (type == OutfitType::Face) {
        // showDefault plays no part here: the head is given the default file name and the avatar's
        // own bundle either way.
        if (auto* head = Head()) head->DetachMaterials(ChangeClothesUtils::GetDefaultFileName(type, outfitPart), "", _avatarAssetBundle);
        return;
    }
    QuenLogger::Warn("==Character== DetachAvatarParts {0} Null", key);
}

void CharacterAvatar::DetachParts(int32_t outfitType) {
    const auto type = static_cast<OutfitType>(outfitType);
    if (type == OutfitType::Face) {
        // These three face items have slots of their own, so they are reset one by one before the
        // head drops its materials.
        for (const char* key : {"Hair", "Eyelash", "Eyebrow"}) {
            if (AvatarParts* part = FindParts(key)) {
                part->DetachAvatarParts(key, true);
                part->OutfitID = 0;
            }
        }
        if (auto* head = Head()) head->DetachAll();
        return;
    }
    for (const auto& [key, part] : _avatarParts) {
        // Other types are matched by what each part reports, so one call can reset several slots,
        // all back to their defaults.
        if (part->Type() != type) continue;
        part->DetachAvatarParts(key, true);
        part->OutfitID = 0;
    }
}

int32_t CharacterAvatar::GetSuitPartID() const {
    const AvatarParts* suit = FindParts("Suit");
    // 0 stands both for no suit slot and for a slot without an instance, as registration starts
    // GameObjectID at 0.
    return suit != nullptr ? suit->GameObjectID : 0;
}

void CharacterAvatar::ReplaceWineGlassParts(int32_t genderType, const std::string& namePath, int32_t wineCnt) {
    auto* glass = dynamic_cast<WineGlassParts*>(FindParts("WineGlass"));
    if (glass == nullptr) return;
    // The folder and name are joined with a slash here, while AddDiceBox joins them with an
    // underscore into one file name.
    const std::string path = QuenGame::PathUtils::MaskedBallWineGlass(ChangeClothesUtils::GetCharacterDir(genderType) + "/" + namePath);
    (void)glass->AttachAvatarParts(path, RepositoryBundle(MaskedBallConfigBundle), {});
    // Comes after the attach, so that the progress applies to the glass just put on.
    glass->DrinkingProgress(wineCnt);
}

void CharacterAvatar::AddDiceBox(int32_t genderType, const std::string& namePath) {
    AvatarParts* dice = FindParts("DiceBox");
    // A non-zero GameObjectID means a dice box is already on, so calling this again adds no second
    // one.
    if (dice == nullptr || dice->GameObjectID != 0) return;
    const std::string path =
        QuenGame::PathUtils::MaskedBallConfig("DiceGame/Prefab/" + ChangeClothesUtils::GetCharacterDir(genderType) + "_" + namePath + ".prefab");
    (void)dice->AttachAvatarParts(path, RepositoryBundle(MaskedBallConfigBundle), {});
}

// Switches whatever is under the skeleton at the time of the call. Passing true also enables
// components that had been disabled one by one, and an item attached after a call with false keeps
// its own setting until the next call.
void CharacterAvatar::UpdateCharacterPhysics(bool enabled) {
    GameObject* skeleton = Skeleton();
    if (skeleton == nullptr) return;
    using namespace TesselEngine::Kits::Cloth;
    SetEnabledUnder<BoneCloth>(*skeleton, enabled);
    SetEnabledUnder<RenderDeformer>(*skeleton, enabled);
    SetEnabledUnder<ClothCollider>(*skeleton, enabled);
}

// Afterwards no key finds a slot, so attaching and detaching change nothing. The skeleton
// reference stays, and UpdateCharacterPhysics still works.
void CharacterAvatar::Unload() { _avatarParts.clear(); }

} // namespace Modules::Character
