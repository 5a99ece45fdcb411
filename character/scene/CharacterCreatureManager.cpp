/*
 * Builds the avatar of the character scene and puts outfits, suits and backgrounds on it. Requests
 * by outfit id ask the config manager for the resource and continue in a callback, where
 * ChangeCharacterPart attaches the part and then looks for worn outfits that clash with it. Id 0
 * means removal and needs no load. The callbacks hold a weak reference to _alive and stop once the
 * manager is destroyed. InitCharacter has to run first; without an avatar the part changes do
 * nothing.
 */
#include "character/scene/CharacterCreatureManager.h"

#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "character/outfits/ChangeClothesUtils.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterSceneController.h"
#include "engine/Animation/Animator.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/Format.h"

#include <algorithm>

namespace Modules::Character {

using QuenFramework::App;
using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;

namespace {

// The stand whose position the camera takes when the scene starts.
constexpr int32_t ShowCameraStand = 3;
// Height of the skeleton when no config exists for the shoes or the bare feet.
constexpr float DefaultAltitude = 0.02f;

// Turns a missing repository and a failed lookup alike into null, so callers have one case to
// handle.
AvatarParts::Bundle RepositoryBundle(int32_t type) {
    auto* repository = App::Current().AssetBundleRepository();
    if (repository == nullptr) return nullptr;
    try {
        return repository->Get(type);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool IsWearPart(const OutfitResourceInfo& info, WearPartType part) {
    return info.OutfitType() == static_cast<int32_t>(OutfitType::Wear) && info.OutfitPart() == static_cast<int32_t>(part);
}

} // namespace

CharacterCreatureManager& CharacterCreatureManager::Get() { return CharacterSceneManager<CharacterCreatureManager>(); }

// The bundle shared by the avatar's parts, handed to the avatar when it is built; null when it
// can't be had.
AvatarParts::Bundle CharacterCreatureManager::AvatarAssetBundle() { return RepositoryBundle(CharacterSceneController::CommonAvatarBundle); }

void CharacterCreatureManager::OnStart() {
    SceneBusinessManager::OnStart();
    InitCharacter();
}

// Clears the flag before the base class shuts down, so a resource callback that arrives from then
// on returns before it touches a member. Such a request never calls its caller's callback.
void CharacterCreatureManager::OnDestroy() {
    *_alive = false;
    SceneBusinessManager::OnDestroy();
}

// Runs once: a second call returns as soon as Character exists, even if its skeleton could not be
// loaded.
void CharacterCreatureManager::InitCharacter() {
    if (Character != nullptr) return;
    GameObject* root = GameObject::Find("Character");
    if (root == nullptr) {
        root = GameObject::Create("Character");
        // A root created here outlives scene changes, and the Find above picks it up again next
        // time.
        TesselEngine::Object::DontDestroyOnLoad(root);
    }
    _root = root;

    const int32_t characterID = CharacterManager::GetCurCharacterID();
    float altitude = 0;
    CharacterShoeTypeConfig bareFeet;
    // Bare feet are filed under the negated character id, -1 for male and -2 for female, so they
    // can't collide with positive shoe ids. Without an entry the altitude stays 0.
    if (CharacterXmlConfigManager::Get().TryGetAnimStateConfig(-characterID, bareFeet)) altitude = bareFeet.Altitude;

    const auto skeletons = RepositoryBundle(CharacterSceneController::VirtualAvatarBundle);
    const GameObject* original = nullptr;
    try {
        // A failed load leaves original null. The avatar is then built without a skeleton, and the
        // scene set-up below is skipped.
        if (skeletons != nullptr) original = skeletons->LoadGameObject(ChangeClothesUtils::GetVirtualAvatarPrefab(characterID, "Skeleton"));
    } catch (const std::exception&) {
        original = nullptr;
    }
    GameObject* skeleton = original != nullptr ? TesselEngine::Object::Instantiate(*original) : nullptr;
    Character = std::make_unique<CharacterAvatar>(characterID, skeleton, AvatarAssetBundle());
    Character->DestroyImmediate = true;
    Character->ReceiveShadows = true;
    Character->RegisterAllParts();
    Character->InitCharacter();
    if (skeleton == nullptr) return;

    skeleton->transform()->SetLocalPosition({0, altitude, 0});
    skeleton->transform()->SetParent(root->transform(), false);
    if (skeleton->GetComponent<TesselEngine::Animator>() == nullptr) {
        // Without an Animator no controller is set, and PlayAnim does nothing from then on.
        QuenLogger::Error("Animation is lost.");
    } else {
        auto* ctrl = skeleton->GetComponent<CharacterAnimatorCtrl>();
        AnimatorController = ctrl != nullptr ? ctrl : skeleton->AddComponent<CharacterAnimatorCtrl>();
    }
    CharacterCameraStandConfig stand;
    if (CharacterXmlConfigManager::Get().TryGetCameraStandConfig(ShowCameraStand, stand)) {
        if (auto* camera = TesselEngine::Camera::main()) camera->transform()->SetPosition(stand.Pos);
    }
    // Each change of shoes reports here so that the skeleton's height fits the sole.
    if (auto* shoes = Character->GetParts<ShoesParts>()) shoes->AddListener([this](int32_t shoesID) { SetCharacterHeight(shoesID); });
}

// The key is chosen in order: the shoes selected in CharacterManager, the id reported by the shoes
// part, then bare feet. With no selection, shoesID 301 gives key 301; with shoesID 0 a female
// avatar gives -2.
void CharacterCreatureManager::SetCharacterHeight(int32_t shoesID) {
    auto* skeleton = Character != nullptr ? Character->Skeleton() : nullptr;
    if (skeleton == nullptr) return;
    OutfitInfo selected;
    int32_t key = -Character->CharacterID();
    if (CharacterManager::Get().TryGetSelectedOutfit(static_cast<int32_t>(OutfitType::Wear), static_cast<int32_t>(WearPartType::Shoes), selected) &&
        selected.OutfitID > 0) {
        key = selected.OutfitID;
    } else if (shoesID != 0) {
        key = shoesID;
    }
    CharacterShoeTypeConfig shoes;
    const float altitude = CharacterXmlConfigManager::Get().TryGetAnimStateConfig(key, shoes) ? shoes.Altitude : DefaultAltitude;
    skeleton->transform()->SetPosition({0, altitude, 0});
}

// A config with a suit id stands for the whole suit, so its own outfit id is not used. Cancelling
// a single outfit becomes a request for id 0.
void CharacterCreatureManager::ChangeOutfit(const OutfitConfig& config, bool cancel, const Callback& callback, bool isAnim) {
    if (config.SuitID > 0) {
        ChangeSuit(config.SuitID, cancel, callback, isAnim);
        return;
    }
    ChangeOutfit(cancel ? 0 : config.OutfitID, static_cast<int32_t>(config.Type), config.OutfitPart, callback, isAnim);
}

void CharacterCreatureManager::ChangeOutfit(int32_t outfitID, int32_t outfitType, int32_t outfitPart, const Callback& callback, bool isAnim) {
    // Backgrounds come before the test for id 0, because 0 there means the default wall and not an
    // avatar part to detach. The callback runs at once, without waiting for the material.
    if (outfitType == static_cast<int32_t>(OutfitType::Background)) {
        ChangeBackground(outfitID);
        if (callback) callback();
        return;
    }
    if (outfitID == 0) {
        CancelOutfit(0, outfitType, outfitPart);
        if (callback) callback();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The callback also runs when the resource fails to load, so a waiting caller gets its answer;
    // only the part change depends on success.
    CharacterConfigManager::Get().GetOutfitResource(
        outfitID, [this, alive, callback, isAnim](CharacterConfigManager::State state, std::shared_ptr<const OutfitResourceInfo> info) {
            const auto living = alive.lock();
            if (living == nullptr || !*living) return;
            if (state == CharacterConfigManager::State::Success && info != nullptr) ChangeCharacterPart(*info, isAnim);
            if (callback) callback();
        });
}

// Puts on or removes each member of a suit and calls back once, after the last one. Members go
// through the overload that takes ids, so a member's own SuitID doesn't start another suit.
void CharacterCreatureManager::ChangeSuit(int32_t suitID, bool cancel, const Callback& callback, bool isAnim) {
    OutfitFaceSuitConfig suit;
    if (!CharacterConfigManager::Get().TryGetSuitConfig(suitID, suit)) {
        QuenLogger::Warn("Character change suit config null id={0}", suitID);
        // The caller waits for this answer (a loading overlay): it gets one even so.
        if (callback) callback();
        return;
    }
    const auto members = suit.SuitOutfitList.value_or(std::vector<OutfitConfig>{});
    if (members.empty()) {
        if (callback) callback();
        return;
    }
    // The count is complete before the first request because some members answer at once, as when
    // cancelling. Counted up inside the loop, it would reach 0 after the first of three members
    // and call back too early.
    auto left = std::make_shared<size_t>(members.size());
    const Callback counted = [left, callback] {
        if (--*left == 0 && callback) callback();
    };
    for (const auto& member : members) {
        ChangeOutfit(cancel ? 0 : member.OutfitID, static_cast<int32_t>(member.Type), member.OutfitPart, counted, isAnim);
    }
}

// Dresses the outfits in the order HandleOutfitData gives them and returns that list. It doesn't
// wait for loads, so parts may appear after the return.
std::vector<OutfitInfo> CharacterCreatureManager::ChangeOutfits(const std::vector<OutfitInfo>& infos, bool isAnim) {
    auto ordered = ChangeClothesUtils::HandleOutfitData(infos);
    for (const auto& info : ordered) ChangeOutfit(info.OutfitID, info.OutfitType, info.OutfitPart, {}, isAnim);
    return ordered;
}

// Builds a record without file name and bundle and sends it down the path of a loaded outfit. With
// id 0, which ChangeOutfit passes, that path detaches the part.
void CharacterCreatureManager::CancelOutfit(int32_t outfitID, int32_t outfitType, int32_t outfitPart) {
    const int32_t characterID = Character != nullptr ? Character->CharacterID() : CharacterManager::GetCurCharacterID();
    ChangeCharacterPart(OutfitResourceInfo(characterID, outfitID, outfitType, outfitPart, 0, std::nullopt, nullptr), false);
}

void CharacterCreatureManager::PlayAnim(AnimType type, float duration) {
    if (auto* ctrl = AnimatorController.Get()) ctrl->PlayAnim(type, duration);
}

void CharacterCreatureManager::ChangeCharacterPart(const OutfitResourceInfo& info, bool isAnim) {
    if (Character == nullptr) return;
    if (info.OutfitID() == 0) {
        // Must come before the detach, since it reads the outfit id from the part that is about to
        // go.
        ResetAnimation(info);
        Character->DetachAvatarParts(info.OutfitType(), info.OutfitPart(), true);
        return;
    }
    // Only wear parts 0 to 2 and shoes have an animation here; other wear parts and face parts
    // change without one.
    if (isAnim && info.OutfitType() == static_cast<int32_t>(OutfitType::Wear)) {
        if (info.OutfitPart() >= 0 && info.OutfitPart() <= 2) PlayAnim(AnimType::Appear, 0.02f);
        else if (IsWearPart(info, WearPartType::Shoes)) PlayAnim(AnimType::LookShoes, 0.02f);
    }
    Character->AttachAvatarParts(info.OutfitID(), info.OutfitType(), info.OutfitPart(), info.FileName().value_or(""), info.AssetBundle(), {});
    // Clashes are looked up only after an attach; removing a part can't cause one.
    Repel(info);
}

// Goes back to the Keep animation when the part being removed is one of the special outfits listed
// in PartId. For parts not named here worn stays 0. The caller has checked that Character isn't
// null.
void CharacterCreatureManager::ResetAnimation(const OutfitResourceInfo& info) {
    if (info.OutfitType() != static_cast<int32_t>(OutfitType::Wear)) return;
    int32_t worn = 0;
    if (IsWearPart(info, WearPartType::Suit)) {
        if (const auto* suit = Character->GetParts<SuitParts>()) worn = suit->OutfitID;
    } else if (IsWearPart(info, WearPartType::Tops)) {
        if (const auto* tops = Character->GetParts<TopsParts>()) worn = tops->OutfitID;
    } else if (IsWearPart(info, WearPartType::Pants)) {
        if (const auto* pants = Character->GetParts<PantsParts>()) worn = pants->OutfitID;
    } else if (IsWearPart(info, WearPartType::Shoes)) {
        if (const auto* shoes = Character->GetParts<ShoesParts>()) worn = shoes->OutfitID;
    }
    const auto& special = CharacterXmlConfigManager::Get().PartId();
    if (std::find(special.begin(), special.end(), worn) != special.end()) PlayAnim(AnimType::Keep, 0);
}

// Finds worn outfits that the new one can't be combined with, announces a cancel for each and
// shows one toast naming them all. It detaches nothing itself. An outfit without a repel config
// ends here.
void CharacterCreatureManager::Repel(const OutfitResourceInfo& info) {
    CharacterRepelConfig repel;
    if (!CharacterXmlConfigManager::Get().TryGetRepelConfig(info.OutfitID(), repel)) return;
    auto& configs = CharacterConfigManager::Get();
    std::string names;
    bool any = false;
    for (const char* key : {"Hair", "Suit", "Tops", "Pants", "Shoes"}) {
        const AvatarParts* part = Character->FindParts(key);
        if (part == nullptr) continue;
        const int32_t worn = part->OutfitID;
        if (std::find(repel.RepelIdList.begin(), repel.RepelIdList.end(), worn) == repel.RepelIdList.end()) continue;
        OutfitConfig config;
        if (!configs.TryGetOutfitConfig(worn, config)) continue;
        // The event carries no data, so the clashing outfit is stored in CharacterManager before
        // the event is posted.
        CharacterManager::Get().SetOutfitConfig(config);
        if (auto* bus = App::Current().EventBus()) {
            bus->Post(QuenFramework::Core::EventMessage(QuenFramework::Modules::EventMsgTypes::Character::OnCancelCharacterOutfit, {}));
        }
        if (any) names += "\xE3\x80\x81";  // "、"
        names += config.OutfitName.value_or("");
        // Kept apart from names, because a clashing outfit without a name adds an empty text and
        // must still lead to the toast.
        any = true;
    }
    OutfitConfig attached;
    if (!any || !configs.TryGetOutfitConfig(info.OutfitID(), attached)) return;
    TesselEngine::Kits::Toast::Show(
        QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("character_part_repel"), attached.OutfitName.value_or(""), names));
}

// Clears the selection and the parts of one type only; the other types stay as they are.
void CharacterCreatureManager::ResetToDefault(OutfitType type) {
    CharacterManager::Get().ResetCurSelceted(type, false);
    if (Character != nullptr) Character->DetachParts(static_cast<int32_t>(type));
    if (type == OutfitType::Wear) PlayAnim(AnimType::Keep, 0);
}

// Empties the type before dressing, so parts that worn doesn't mention don't stay behind. The list
// may hold outfits of other types, which are skipped.
void CharacterCreatureManager::ResetToOutfits(const std::vector<OutfitInfo>& worn, OutfitType type) {
    CharacterManager::Get().ResetCurSelceted(type, true);
    const auto ordered = ChangeClothesUtils::HandleOutfitData(worn);
    if (Character != nullptr) Character->DetachParts(static_cast<int32_t>(type));
    for (const auto& info : ordered) {
        if (info.OutfitType == static_cast<int32_t>(type)) ChangeOutfit(info.OutfitID, info.OutfitType, info.OutfitPart, {}, false);
    }
    if (type == OutfitType::Wear) PlayAnim(AnimType::Keep, 0);
}

void CharacterCreatureManager::ChangeBackground(int32_t outfitID) {
    if (GameObject::Find("WallPanel") == nullptr) {
        QuenLogger::Warn("Character ChangeBackground obj null");
        return;
    }
    // Noted before the load starts, id 0 included. If 5 is requested and then 7, the late answer
    // for 5 finds 7 here and is dropped.
    _requestedBackground = outfitID;
    if (outfitID == 0) {
        // Until a first background was applied there is no stored default; ApplyBackground then
        // only logs, and the wall still shows its own material.
        ApplyBackground(_defaultBackground);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    CharacterConfigManager::Get().GetOutfitResource(
        outfitID, [this, alive, outfitID](CharacterConfigManager::State state, std::shared_ptr<const OutfitResourceInfo> info) {
            const auto living = alive.lock();
            if (living == nullptr || !*living || state != CharacterConfigManager::State::Success || info == nullptr) return;
            // A background whose bundle arrives after the user chose another (or none) stays off.
            if (_requestedBackground != outfitID) return;
            std::shared_ptr<TesselEngine::Material> material;
            // A missing bundle or a failed load ends as a null material, which ApplyBackground
            // refuses, so the current background stays.
            try {
                if (info->AssetBundle() != nullptr) {
                    material = info->AssetBundle()->LoadAsset<TesselEngine::Material>(QuenGame::PathUtils::CharacterBackground(info->GetMaterialName()));
                }
            } catch (const std::exception&) {
                material = nullptr;
            }
            ApplyBackground(material);
        });
}

// Changes the wall only when both material and renderer are there.
void CharacterCreatureManager::ApplyBackground(const std::shared_ptr<TesselEngine::Material>& material) {
    GameObject* panel = GameObject::Find("WallPanel");
    auto* renderer = panel != nullptr ? panel->GetComponent<TesselEngine::Renderer>() : nullptr;
    if (material == nullptr || renderer == nullptr) {
        QuenLogger::Warn("Character ChangeBackground material file null");
        return;
    }
    // The wall's own material is saved once, before the first replacement. Saved later, the
    // default would be a background the user had chosen.
    if (!_hasDefaultBackground) {
        _defaultBackground = renderer->sharedMaterial();
        _hasDefaultBackground = true;
    }
    renderer->SetSharedMaterial(material);
}

// Adds the gesture to the skeleton on the first call and returns the same component afterwards.
// Null without an avatar or skeleton, so callers must check.
CameraMoveGesture* CharacterCreatureManager::GetCameraMoveGesture() {
    auto* skeleton = Character != nullptr ? Character->Skeleton() : nullptr;
    if (skeleton == nullptr) return nullptr;
    if (auto* gesture = skeleton->GetComponent<CameraMoveGesture>()) return gesture;
    return skeleton->AddComponent<CameraMoveGesture>();
}

} // namespace Modules::Character
