/*
 * Hands each host message to the feature that handles it and holds no state of its own. Card and
 * honour messages go straight to the registered user handlers, with no scene named; the others go
 * through CallInScene together with the scene their handlers belong to. Where a message carries a
 * record, a missing one ends the method before any lookup.
 */
#include "comm/API/FromNative/UserOpFromNative.h"

#include "comm/API/Handlers/CharacterHandlers.h"
#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/FoundationHandlers.h"
#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "comm/API/Handlers/PetManagerHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "comm/Bridge/BridgeDataClasses.h"

namespace QuenFramework::API::FromNative {

using API::Handlers::CallInScene;
using API::Handlers::SceneNames;

void UserOpFromNative::onSyncUserCard(int32_t result, const std::optional<Model::User::UserCard>& card) {
    if (!card) return;
    // With no user handlers registered the card is dropped without a log entry.
    if (auto* users = API::Handlers::FeatureRegistry<API::Handlers::UserManagerHandlers>::Get()) users->OnSyncUserCard(result, *card);
}

void UserOpFromNative::onSyncUserHonor(int32_t result, const std::optional<Model::User::UserHonor>& honor) {
    if (!honor) return;
    if (auto* users = API::Handlers::FeatureRegistry<API::Handlers::UserManagerHandlers>::Get()) users->OnSyncUserHonor(result, *honor);
}

void UserOpFromNative::onSyncPetUnreadMsgState(int32_t result, const std::optional<Model::Pet::PetUnreadMsgState>& state) {
    if (!state) return;
    // The lambda captures result and state by reference, so it may run only before this method
    // returns; deferring the call would need copies.
    CallInScene<API::Handlers::PetManagerHandlers>(SceneNames::FarmScene, [&](auto& pets) { pets.OnSyncPetUnreadMsgState(result, *state); });
}

void UserOpFromNative::onSyncFarmEventRedBadgeState(int32_t result, const std::optional<Model::Farm::EventBadgeState>& state) {
    if (!state) return;
    CallInScene<API::Handlers::FarmManagerHandlers>(SceneNames::FarmScene, [&](auto& farm) { farm.OnSyncFarmEventRedBadgeState(result, *state); });
}

// Both operations end in the same upload callback, which sees only the result code; the text is
// moved along and then ignored.
void UserOpFromNative::onMergePNGsToVideoAnimate(int32_t result, std::string text) { onUploadCharacterVideo(result, std::move(text)); }

void UserOpFromNative::onUploadCharacterVideo(int32_t result, std::string) {
    CallInScene<API::Handlers::CharacterUploadManagerHandlers>(SceneNames::CharacterScene,
                                                                    [&](auto& upload) { upload.OnUploadCharacterVideo(result); });
}

void UserOpFromNative::onSyncProfileCharacterBg(int32_t result, std::string) {
    CallInScene<API::Handlers::CharacterUploadManagerHandlers>(SceneNames::CharacterScene,
                                                                    [&](auto& upload) { upload.OnSyncProfileCharacterBg(result); });
}

void UserOpFromNative::onMaskedBallStartMedia(int32_t result, std::string text) {
    // Here the text matters and is handed to the room with the result, unlike in the two upload
    // handlers above.
    CallInScene<API::Handlers::MaskedBallManagerHandlers>(SceneNames::MaskedBallScene,
                                                                [&](auto& room) { room.OnMaskedBallStartMedia(result, text); });
}

void UserOpFromNative::onSelectedImageFromPhotoPicker(int32_t result, const std::optional<CppResponse::Model::PhotoPickerInfo>& info) {
    if (!info) return;
    CallInScene<API::Handlers::MaskedBallUserCardManagerHandlers>(SceneNames::MaskedBallScene,
                                                                        [&](auto& cards) { cards.OnSelectedImageFromPhotoPicker(result, *info); });
}

void UserOpFromNative::onOpenHitMouse(int32_t, std::string) {
    // Works as a bare trigger: neither the result code nor the text reaches the creature handlers,
    // so the call is the same whatever the host sent with it.
    CallInScene<API::Handlers::FarmCreatureManagerHandlers>(SceneNames::FarmScene, [](auto& creatures) { creatures.OnOpenHitMouse(); });
}

std::vector<Bridge::MethodInfo> UserOpFromNative::Methods() {
    using Bridge::MethodInfo;
    using Bridge::RecordMethod;
    // RecordMethod goes with the handlers that take an optional record, MethodInfo::Of with those
    // that take a plain string; keep that pairing when adding one. None is given the
    // InvokableDuringInitializing mark that InitOpFromNative puts on its start-up operations.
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
