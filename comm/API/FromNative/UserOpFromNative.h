// Host operations the host sends on its own or in reply to a module-to-host operation: user
// cards and honors, pet and farm badge states, media and upload results, the photo picker, the
// mole game.
#pragma once

#include "comm/API/CppResponse/Model/PhotoPickerInfo.h"
#include "comm/API/FromNative/Model/Farm/EventBadgeState.h"
#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"
#include "comm/API/FromNative/Model/User/UserModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::FromNative {

class UserOpFromNative final {
public:
    UserOpFromNative() = delete;

    static void onSyncUserCard(int32_t result, const std::optional<Model::User::UserCard>& card);
    static void onSyncUserHonor(int32_t result, const std::optional<Model::User::UserHonor>& honor);
    static void onSyncPetUnreadMsgState(int32_t result, const std::optional<Model::Pet::PetUnreadMsgState>& state);
    static void onSyncFarmEventRedBadgeState(int32_t result, const std::optional<Model::Farm::EventBadgeState>& state);
    static void onMergePNGsToVideoAnimate(int32_t result, std::string text);
    static void onUploadCharacterVideo(int32_t result, std::string text);
    static void onSyncProfileCharacterBg(int32_t result, std::string text);
    static void onMaskedBallStartMedia(int32_t result, std::string text);
    static void onSelectedImageFromPhotoPicker(int32_t result, const std::optional<CppResponse::Model::PhotoPickerInfo>& info);
    static void onOpenHitMouse(int32_t result, std::string text);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::FromNative
