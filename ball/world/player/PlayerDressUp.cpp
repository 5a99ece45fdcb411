/*
 * Turns a member record into a dressed avatar in two phases. The constructor first makes the
 * skeleton, then requests the outfits; answers attach their parts whenever they come, and the body
 * meshes are merged once the list of awaited clothes is empty. That list and the combined flag
 * together decide when the merge happens. The prop and mask methods pass on to the avatar and
 * tolerate its absence.
 */
#include "ball/world/player/PlayerDressUp.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "character/avatar/AvatarPartTypes.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "engine/Kits/MeshCombine/SkinnedMeshCombiner.h"
#include "engine/Objects/Transform.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <exception>

namespace Modules::MaskedBall {

using Modules::Character::CharacterAvatar;
using Modules::Character::CharacterConfigManager;
using Modules::Character::ChangeClothesUtils;
using Modules::Character::OutfitType;
using Modules::Character::WearPartType;
using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;

namespace {

constexpr int32_t WearType = static_cast<int32_t>(OutfitType::Wear);
constexpr int32_t BackgroundType = static_cast<int32_t>(OutfitType::Background);

// The clothes that shape the body: the merge waits for them.
bool ShapesTheBody(const PlayerDressUp::OutfitInfo& outfit) {
    // An id below 1 is not awaited, even for a body part. Parts other than these four attach
    // without holding up the merge.
    if (outfit.OutfitType != WearType || outfit.OutfitID < 1) return false;
    const auto part = static_cast<WearPartType>(outfit.OutfitPart);
    return part == WearPartType::Suit || part == WearPartType::Tops || part == WearPartType::Pants || part == WearPartType::Socks;
}

} // namespace

PlayerDressUp::PlayerDressUp(std::shared_ptr<MaskedBallMemberInfo> info) : _info(std::move(info)) {
    InitCharacter();
    UpdateCurOuifits(_info->OutfitInfos);
}

// A pending answer captures a plain this. Clearing the flag before the members go makes such an
// answer return without touching them.
PlayerDressUp::~PlayerDressUp() { *_alive = false; }

GameObject* PlayerDressUp::Skeleton() const { return _character != nullptr ? _character->Skeleton() : nullptr; }

void PlayerDressUp::InitCharacter() {
    const int32_t gender = _info->Gender;
    const GameObject* original = nullptr;
    // A missing bundle and a failed load both leave original null, and the rest runs on without a
    // body.
    if (const auto skeletons = LoadedBundle(MaskedBallAvatarBundle)) {
        try {
            original = skeletons->LoadGameObject(ChangeClothesUtils::GetMaskedBallAvatarPrefab(gender, "Skeleton"));
        } catch (const std::exception& e) {
            QuenLogger::Error("MaskedBall Skeleton Load Error={0}", e.what());
        }
    }
    GameObject* skeleton = original != nullptr ? TesselEngine::Object::Instantiate(*original) : nullptr;
    // The wrapper is made even when the skeleton is null, so a non-null _character does not prove
    // that there is a body; Skeleton() does.
    _character = std::make_unique<CharacterAvatar>(gender, skeleton, LoadedBundle(CommonAvatarBundle));
    _character->Initialize();
    if (skeleton == nullptr) return;

    auto* transform = skeleton->transform();
    transform->SetPosition({_info->Position[0], _info->Position[1], _info->Position[2]});
    transform->SetRotation(TesselEngine::Quaternion::Euler({_info->Rotation[0], _info->Rotation[1], _info->Rotation[2]}));
    skeleton->SetName(QuenFramework::Utils::Format("{0}({1})", _info->GetName(), _info->MaskedID));
    skeleton->SetTag("Player");
    skeleton->SetLayer(PlayerLayer);
    // The avatar outlives a scene change, so it has to be destroyed explicitly, as
    // PlayerController::Unload does.
    TesselEngine::Object::DontDestroyOnLoad(skeleton);
}

void PlayerDressUp::UpdateCurOuifits(const std::optional<std::vector<OutfitInfo>>& outfits) {
    if (outfits.has_value() && !outfits->empty()) {
        const auto ordered = ChangeClothesUtils::HandleOutfitData(*outfits);
        // The list is filled completely before the first request goes out. If ids were added one
        // by one, a request answered at once could empty the list after the tops and merge the
        // body before the pants were even asked for.
        _waitDressUps.clear();
        for (const auto& outfit : ordered) {
            if (ShapesTheBody(outfit)) _waitDressUps.push_back(outfit.OutfitID);
        }
        auto* controller = MaskedBallSceneController();
        for (const auto& outfit : ordered) {
            // This test differs from the one for awaited clothes: a negative id is still requested
            // here but is never waited for.
            if (outfit.OutfitID == 0 || outfit.OutfitType == BackgroundType) continue;
            if (controller == nullptr) {
                QuenLogger::Error("MaskedBall OnGetOutfitResource Failure");
                continue;
            }
            std::weak_ptr<bool> alive = _alive;
            CharacterConfigManager::FromController(*controller).GetOutfitResource(
                outfit.OutfitID, [this, alive](CharacterConfigManager::State result, std::shared_ptr<const Modules::Character::OutfitResourceInfo> resource) {
                    const auto live = alive.lock();
                    if (live == nullptr || !*live) {
                        QuenLogger::Info("MaskedBall OnGetOutfitResource _character = NULL");
                        return;
                    }
                    OnGetOutfitResource(result, resource);
                });
        }
    }
    // Covers a record without outfits or without body-shaping clothes, where no answer would start
    // the merge. With ids still awaited the call returns at once.
    CombineMeshes();
}

void PlayerDressUp::OnGetOutfitResource(CharacterConfigManager::State result,
                                        const std::shared_ptr<const Modules::Character::OutfitResourceInfo>& info) {
    if (result != CharacterConfigManager::State::Success || info == nullptr) {
        QuenLogger::Error("MaskedBall OnGetOutfitResource Failure");
        return;
    }
    // This object is shared and can outlive the avatar's game object, so the skeleton is tested
    // again for each answer.
    if (_character == nullptr || _character->Skeleton() == nullptr) {
        QuenLogger::Info("MaskedBall OnGetOutfitResource _character = NULL");
        return;
    }
    _character->AttachAvatarParts(info->OutfitID(), info->OutfitType(), info->OutfitPart(), info->FileName().value_or(std::string()),
                                  info->AssetBundle(), {});
    // One answer removes one entry. With ids 101 and 205 awaited, the answer for 101 leaves 205
    // and CombineMeshes returns; the answer for 205 empties the list and the merge runs.
    const auto awaited = std::find(_waitDressUps.begin(), _waitDressUps.end(), info->OutfitID());
    if (awaited == _waitDressUps.end()) return;
    _waitDressUps.erase(awaited);
    CombineMeshes();
}

void PlayerDressUp::CombineMeshes() {
    if (!_waitDressUps.empty() || _isCombined) return;
    // Set before the work, so the merge is tried only once, also when there is no skeleton or
    // Combine throws.
    _isCombined = true;
    GameObject* skeleton = Skeleton();
    if (skeleton == nullptr) return;
    GameObject* body = GameObject::Create("CombineBody");
    body->transform()->SetParent(skeleton->transform(), false);
    // The parts are gathered first and moved afterwards, because moving a child out of the root
    // during the loop would shift the indices and skip its neighbour. The new CombineBody is a
    // child too, but its name keeps it out of the list.
    std::vector<GameObject*> bodies;
    auto* root = skeleton->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        GameObject* object = root->GetChild(i)->gameObject();
        if (object->name() == "Body" && object->activeSelf()) bodies.push_back(object);
    }
    for (auto* part : bodies) part->transform()->SetParent(body->transform(), false);
    try {
        (void)TesselEngine::Kits::SkinnedMeshCombiner::Combine(*body, {.skipInactive = true, .skinnedOnly = true});
    } catch (const std::exception& e) {
        QuenLogger::Error("MaskedBall CombineMeshes Error={0}", e.what());
    }
}

void PlayerDressUp::AddCharacterHeightListener(std::function<void(float height)> callback) {
    auto* shoes = _character != nullptr ? _character->GetParts<Modules::Character::ShoesParts>() : nullptr;
    if (shoes == nullptr) return;
    // The listener holds a plain this, so it must not be called after this object is gone. Without
    // a shoes part the method has already returned and the callback is never run.
    shoes->AddListener([this, callback = std::move(callback)](int32_t shoesID) {
        if (callback) callback(GetCharacterHeight(shoesID));
    });
}

float PlayerDressUp::GetCharacterHeight(int32_t shoesID) const {
    // Bare feet are looked up under the negated gender: gender 2 with shoesID 0 reads row -2. A
    // missing scene controller or a missing row gives the default height.
    const int32_t id = shoesID == 0 ? -_info->Gender : shoesID;
    auto* controller = MaskedBallSceneController();
    if (controller == nullptr) return DefaultHeelHeight;
    Modules::Character::CharacterShoeTypeConfig shoes;
    if (controller->Get<Modules::Character::CharacterXmlConfigManager>().TryGetAnimStateConfig(id, shoes)) return shoes.Altitude;
    return DefaultHeelHeight;
}

void PlayerDressUp::WineGlass(const std::string& name) {
    if (_character == nullptr) return;
    _character->ReplaceWineGlassParts(_info->Gender, name, _info->WineCnt);
}

void PlayerDressUp::DetachWineGlass() {
    if (_character != nullptr) {
        if (auto* glass = _character->FindParts("WineGlass")) glass->DetachAvatarParts("WineGlass", false);
    }
    // The record forgets its wine only when no drinks are left; putting down a glass that still
    // has some keeps WineID.
    if (_info->WineCnt <= 0) _info->WineID = 0;
}

void PlayerDressUp::DrinkingProgress() {
    auto* glass = _character != nullptr ? _character->GetParts<Modules::Character::WineGlassParts>() : nullptr;
    if (glass != nullptr) glass->DrinkingProgress(_info->WineCnt);
}

void PlayerDressUp::AddDiceBox(int32_t genderType, const std::string& name) {
    if (_character != nullptr) _character->AddDiceBox(genderType, name);
}

void PlayerDressUp::DetachDiceBox() {
    if (_character == nullptr) return;
    if (auto* dice = _character->FindParts("DiceBox")) dice->DetachAvatarParts("DiceBox", false);
}

void PlayerDressUp::SetMaskActive(bool active) {
    auto* mask = _character != nullptr ? _character->GetParts<Modules::Character::FacedressParts>() : nullptr;
    if (mask != nullptr) mask->SetMaskActive(active);
}

void PlayerDressUp::Unload() {
    if (_character != nullptr) _character->Unload();
}

} // namespace Modules::MaskedBall
