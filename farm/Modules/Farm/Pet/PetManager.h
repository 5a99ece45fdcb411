// The shown farm's pet as the host tells it: the state answer names the pet (and whether it is
// at home), the info answer for that pet brings its record; feeding updates its energy. Posts
// the pet events for the farm's pet screens, and asks the host whether the diary has news.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"
#include "comm/API/Handlers/PetManagerHandlers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Farm::Pet {

using PetInfo = QuenFramework::API::CppResponse::Model::Pet::PetInfo;
using PetStateInfo = QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;
using PetBackInfo = QuenFramework::API::CppResponse::Model::Pet::PetBackInfo;
using PetUnreadMsgState = QuenFramework::API::FromNative::Model::Pet::PetUnreadMsgState;
using PetFeedInfo = QuenFramework::PetFeedInfo;

class PetManager final : public QuenFramework::Scenes::SceneBusinessManager, public QuenFramework::API::Handlers::PetManagerHandlers {
public:
    static constexpr int32_t FeedInTravel = 1020056;
    static constexpr int32_t UserLimitFunction = 1040006;
    static constexpr int32_t StateAccepted = 1071003;  // taken like success

    [[nodiscard]] static PetManager& Get();

    void OnStart() override;
    void OnStop() override;

    // The pet record, when it is the one the last accepted state answer named.
    [[nodiscard]] const PetInfo* Info() const;
    [[nodiscard]] PetInfo* GetPet();
    [[nodiscard]] const std::optional<PetStateInfo>& State() const { return _state; }

    void OnQueryPetState(int32_t result, const PetStateInfo& info) override;
    void OnGetPetInfo(const PetInfo& info) override;
    void OnFeedPet(int32_t result, const PetFeedInfo& info) override;
    void OnNotifyPetBack(int32_t result, const PetBackInfo& info) override;
    void OnSyncPetUnreadMsgState(int32_t result, const PetUnreadMsgState& state) override;

    // The signed-in user owns the pet (either owner of a couple's pet).
    [[nodiscard]] bool IsOwner() const;
    // The image of a pet away from home; "" at home.
    [[nodiscard]] std::string GetStateResName(int32_t type, int32_t level, const PetStateInfo& state) const;
    // Asks the host (one operation per call); the answer goes to every waiting callback.
    void GetPetUnreadState(std::function<void(const PetUnreadMsgState&)> callback);

private:
    std::optional<PetInfo> _petInfo;
    int64_t _petID = 0;
    std::optional<PetStateInfo> _state;
    std::vector<std::function<void(const PetUnreadMsgState&)>> _petUnreadSyncAction;
};

} // namespace Modules::Farm::Pet
