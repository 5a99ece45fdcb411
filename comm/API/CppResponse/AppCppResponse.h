// The host session's notices (kicked off, logged out, logged in again) and the account answers
// common to every feature (sensitive-word check, account state), for the global managers.
#pragma once

#include "comm/API/CppResponse/Model/App/AppModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppResponse {

class AppCppResponse final {
public:
    AppCppResponse() = delete;

    static void onKickOff(int32_t result, const std::optional<Model::App::KickOffInfo>& info);
    static void onLogout(int32_t result, std::string text);
    static void onLogin(int32_t result, const std::optional<Model::App::LoginInfo>& info);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

class CommonCppResponse final {
public:
    CommonCppResponse() = delete;

    static void onCheckSensitiveWord(int32_t result, const std::optional<Model::App::SensitiveWordInfo>& info);
    static void onQueryUserAccountState(int32_t result, const std::optional<Model::App::UserAccountState>& state);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
