/*
 * Stores the session id that a host login brings, then announces the login on the event bus. Host
 * calls reach this object through the handler registry, which points at it from construction to
 * destruction.
 */
#include "comm/Modules/Foundation/AppManager.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

namespace QuenFramework::Modules::Foundation {

using API::Handlers::AppManagerHandlers;
using API::Handlers::FeatureRegistry;

AppManager::AppManager() { FeatureRegistry<AppManagerHandlers>::Register(this); }

AppManager::~AppManager() { FeatureRegistry<AppManagerHandlers>::Unregister(this); }

void AppManager::OnLogin(int32_t, const API::CppResponse::Model::App::LoginInfo& info) {
    auto& app = App::Current();
    // In any other state, or while there is no master manager, the login is dropped without event
    // or log line.
    if (app.State() != App::AppState::BridgeInitialized && app.State() != App::AppState::AllInitialized) return;
    auto* master = MasterManager::TryGet();
    if (master == nullptr) return;
    master->SetSessionID(info.SessionID);
    // Posted after the id is stored, so listeners can read the new one; without a bus the id is
    // still replaced.
    if (auto* bus = app.EventBus()) bus->Post(Core::EventMessage(EventMsgTypes::App::OnLogin, {}));
    Log::QuenLogger::Info("OnLogin Reset SessionID");
}

void AppManager::OnKickOff(int32_t, const std::optional<std::string>&) {}

void AppManager::OnLogout(int32_t) {}

void AppManager::Unload() {}

} // namespace QuenFramework::Modules::Foundation
