// What the host handlers call on the process-wide managers that are not in the module yet: the
// host session, other users' cards and honors, the sensitive-word check and the configuration
// tables' server digest. Each manager implements its interface and registers itself in
// FeatureRegistry when it is created with the other global managers.
#pragma once

#include "comm/API/CppResponse/Model/App/AppModels.h"
#include "comm/API/FromNative/Model/User/UserModels.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::Handlers {

class AppManagerHandlers {
public:
    virtual ~AppManagerHandlers() = default;
    virtual void OnKickOff(int32_t reason, const std::optional<std::string>& message) = 0;
    virtual void OnLogout(int32_t result) = 0;
    virtual void OnLogin(int32_t result, const API::CppResponse::Model::App::LoginInfo& info) = 0;
};

class UserManagerHandlers {
public:
    virtual ~UserManagerHandlers() = default;
    virtual void OnSyncUserCard(int32_t result, const API::FromNative::Model::User::UserCard& card) = 0;
    virtual void OnSyncUserHonor(int32_t result, const API::FromNative::Model::User::UserHonor& honor) = 0;
    virtual void OnQueryUserAccountState(int32_t result, const API::CppResponse::Model::App::UserAccountState& state) = 0;
};

class SensitiveWordManagerHandlers {
public:
    virtual ~SensitiveWordManagerHandlers() = default;
    virtual void OnCheckSensitiveWord(int32_t result, const API::CppResponse::Model::App::SensitiveWordInfo& info) = 0;
};

class ConfigTableManagerHandlers {
public:
    virtual ~ConfigTableManagerHandlers() = default;
    virtual void SetServerMd5(const std::optional<std::string>& md5) = 0;
    virtual void SetServerToken(int32_t token) = 0;
};

} // namespace QuenFramework::API::Handlers
