// What the host handlers call on the farm's pet manager; the pets implement it and register it
// in FeatureRegistry while the farm scene runs.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"

#include <cstdint>

namespace QuenFramework::API::Handlers {

class PetManagerHandlers {
public:
    virtual ~PetManagerHandlers() = default;
    virtual void OnQueryPetState(int32_t result, const API::CppResponse::Model::Pet::PetStateInfo& info) = 0;
    virtual void OnGetPetInfo(const API::CppResponse::Model::Pet::PetInfo& info) = 0;
    virtual void OnFeedPet(int32_t result, const PetFeedInfo& info) = 0;
    virtual void OnNotifyPetBack(int32_t result, const API::CppResponse::Model::Pet::PetBackInfo& info) = 0;
    virtual void OnSyncPetUnreadMsgState(int32_t result, const API::FromNative::Model::Pet::PetUnreadMsgState& state) = 0;
};

} // namespace QuenFramework::API::Handlers
