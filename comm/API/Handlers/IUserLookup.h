// The user manager's card and honour lookups that composite host requests wait on. The user
// manager registers itself in API::Handlers::FeatureRegistry<IUserLookup> for as long as it exists.
#pragma once

#include "comm/API/FromNative/Model/User/UserModels.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace QuenFramework::API::Handlers {

class IUserLookup {
public:
    using UserCard = API::FromNative::Model::User::UserCard;
    using UserHonor = API::FromNative::Model::User::UserHonor;
    using GetUserCardCallback = std::function<void(int32_t result, const UserCard& card)>;
    using GetUserHonorCallback = std::function<void(int32_t result, const UserHonor& honor)>;

    virtual ~IUserLookup() = default;

    // A cached record answers at once, inside the call; otherwise the callback runs on the main
    // thread when the host answers, or never when it does not answer in time.
    virtual void GetUserCard(int32_t userID, GetUserCardCallback callback, bool forceSync) = 0;
    virtual void GetUserHonor(int32_t userID, GetUserHonorCallback callback, bool forceSync) = 0;
    // The cached record or nothing; never asks the host.
    [[nodiscard]] virtual std::optional<UserCard> TryGetUserCard(int32_t userID) const = 0;
    [[nodiscard]] virtual std::optional<UserHonor> TryGetUserHonor(int32_t userID) const = 0;

protected:
    IUserLookup() = default;
    IUserLookup(const IUserLookup&) = default;
    IUserLookup& operator=(const IUserLookup&) = default;
};

} // namespace QuenFramework::API::Handlers
