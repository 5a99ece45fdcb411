// The pet's answers and notices: forwarded to the pet manager while the farm, where the pet
// lives, is loaded; the activation notice is announced in every scene.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "comm/Bridge/BridgeDataClasses.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse {

class PetCppResponse final {
public:
    PetCppResponse() = delete;

    static void onQueryPetState(int32_t result, const std::optional<Model::Pet::PetStateInfo>& info);
    static void onQueryPetInfo(int32_t result, const std::optional<Model::Pet::PetInfo>& info);
    static void onNotifyPetBack(int32_t result, const std::optional<Model::Pet::PetBackInfo>& info);
    static void onFeedPet(int32_t result, const std::optional<PetFeedInfo>& info);
    static void onNotifyPetActivate(int32_t result, const std::optional<Bridge::Dictionary>& data);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};
} // namespace QuenFramework::API::CppResponse
