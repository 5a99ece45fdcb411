#include "comm/API/FromNative/UserOpFromNative.h"

#include "comm/Bridge/BridgeDataClasses.h"
#include "comm/Modules/Character/CharacterHandlers.h"
#include "comm/Modules/Farm/FarmHandlers.h"
#include "comm/Modules/Farm/Pet/PetManagerHandlers.h"
#include "comm/Modules/FeatureRegistry.h"
#include "comm/Modules/Foundation/FoundationHandlers.h"
#include "comm/Modules/MaskedBall/MaskedBallHandlers.h"
#include "comm/Modules/SceneCheck.h"

namespace QuenFramework::API::FromNative {

using Modules::CallInScene;
using Modules::SceneNames;

void UserOpFromNative::onSyncUserCard(int32_t result, const std::optional<Model::User::UserCard>& card) {
    if (!card) return;
    if (auto* users = Modules::FeatureRegistry<Modules::Foundation::UserManagerHandlers>::Get()) users->OnSyncUserCard(result, *card);
}

void UserOpFromNative::onSyncUserHonor(int32_t result, const std::optional<Model::User::UserHonor>& honor) {
    if (!honor) return;
    if (auto* users = Modules::FeatureRegistry<Modules::Foundation::UserManagerHandlers>::Get()) users->OnSyncUserHonor(result, *honor);
}

void UserOpFromNative::onSyncPetUnreadMsgState(int32_t result, const std::optional<Model::Pet::PetUnreadMsgState>& state) {
    if (!state) return;
    CallInScene<Modules::Farm::Pet::PetManagerHandlers>(SceneNames::FarmScene, [&](auto& pets) { pets.OnSyncPetUnreadMsgState(result, *state); });
}

void UserOpFromNative::onSyncFarmEventRedBadgeState(int32_t result, const std::optional<Model::Farm::EventBadgeState>& state) {
    if (!state) return;
    CallInScene<Modules::Farm::FarmManagerHandlers>(SceneNames::FarmScene, [&](auto& farm) { farm.OnSyncFarmEventRedBadgeState(result, *state); });
}

void UserOpFromNative::onMergePNGsToVideoAnimate(int32_t result, std::string text) { onUploadCharacterVideo(result, std::move(text)); }

void UserOpFromNative::onUploadCharacterVideo(int32_t result, std::string) {
    CallInScene<Modules::Character::CharacterUploadManagerHandlers>(SceneNames::CharacterScene,
                                                                    [&](auto& upload) { upload.OnUploadCharacterVideo(result); });
}

void UserOpFromNative::onSyncProfileCharacterBg(int32_t result, std::string) {
    CallInScene<Modules::Character::CharacterUploadManagerHandlers>(SceneNames::CharacterScene,
                                                                    [&](auto& upload) { upload.OnSyncProfileCharacterBg(result); });
}

void UserOpFromNative::onMaskedBallStartMedia(int32_t result, std::string text) {
    CallInScene<Modules::MaskedBall::MaskedBallManagerHandlers>(SceneNames::MaskedBallScene,
                                                                [&](auto& room) { room.OnMaskedBallStartMedia(result, text); });
}

void UserOpFromNative::onSelectedImageFromPhotoPicker(int32_t result, const std::optional<CppResponse::Model::PhotoPickerInfo>& info) {
    if (!info) return;
    CallInScene<Modules::MaskedBall::MaskedBallUserCardManagerHandlers>(SceneNames::MaskedBallScene,
                                                                        [&](auto& cards) { cards.OnSelectedImageFromPhotoPicker(result, *info); });
}

void UserOpFromNative::onOpenHitMouse(int32_t, std::string) {
    CallInScene<Modules::Farm::FarmCreatureManagerHandlers>(SceneNames::FarmScene, [](auto& creatures) { creatures.OnOpenHitMouse(); });
}

std::vector<Bridge::MethodInfo> UserOpFromNative::Methods() {
    using Bridge::MethodInfo;
    using Bridge::RecordMethod;
    return {
        RecordMethod("onSyncUserCard", &onSyncUserCard),
        RecordMethod("onSyncUserHonor", &onSyncUserHonor),
        RecordMethod("onSyncPetUnreadMsgState", &onSyncPetUnreadMsgState),
        RecordMethod("onSyncFarmEventRedBadgeState", &onSyncFarmEventRedBadgeState),
        MethodInfo::Of("onMergePNGsToVideoAnimate", &onMergePNGsToVideoAnimate),
        MethodInfo::Of("onUploadCharacterVideo", &onUploadCharacterVideo),
        MethodInfo::Of("onSyncProfileCharacterBg", &onSyncProfileCharacterBg),
        MethodInfo::Of("onMaskedBallStartMedia", &onMaskedBallStartMedia),
        RecordMethod("onSelectedImageFromPhotoPicker", &onSelectedImageFromPhotoPicker),
        MethodInfo::Of("onOpenHitMouse", &onOpenHitMouse),
    };
}

} // namespace QuenFramework::API::FromNative
