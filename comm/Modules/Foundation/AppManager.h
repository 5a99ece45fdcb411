// The host session: a fresh login hands the module a new session id, which later requests carry.
// Kick-off, logout and unload need nothing from the module.
#pragma once

#include "comm/API/Handlers/FoundationHandlers.h"
#include "framework/GlobalManagerCenter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::Modules::Foundation {

class AppManager final : public GlobalManagerCenter::GlobalManager, public API::Handlers::AppManagerHandlers {
public:
    // Registers itself as the host handlers' app manager.
    AppManager();
    ~AppManager() override;
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    // Only once the master data has arrived: replaces the signed-in user's session id and posts
    // EventMsgTypes::App::OnLogin without payload.
    void OnLogin(int32_t result, const API::CppResponse::Model::App::LoginInfo& info) override;
    void OnKickOff(int32_t reason, const std::optional<std::string>& message) override;
    void OnLogout(int32_t result) override;
    void Unload();
};

} // namespace QuenFramework::Modules::Foundation
