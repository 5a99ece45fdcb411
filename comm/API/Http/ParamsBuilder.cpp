/*
 * Builds the JSON object that calls extend with their own keys. The app's state decides where the
 * user's values come from, and the platform decides c_type.
 */
#include "comm/API/Http/ParamsBuilder.h"

#include "comm/API/HostLink.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::API::Http {

HttpParams ParamsBuilder::Build() {
    const auto state = App::Current().State();
    // The master data is read in these two states only; in others the same keys are still sent,
    // with 0 and empty text.
    const bool hasMaster = state == App::AppState::BridgeInitialized || state == App::AppState::AllInitialized;
    HttpParams params = HttpParams::object();
    int32_t version = 0;
    if (hasMaster) {
        const auto master = HostLink::LoadedMaster();
        params["user_id"] = master.UserID;
        params["session_id"] = master.SessionID.value_or("");
        version = master.Version;
    } else {
        params["user_id"] = 0;
        params["session_id"] = "";
    }
    params["auth_key"] = "";
    params["ver"] = version;
    switch (Utils::EnvUtils::GetPlatform()) {
    case Utils::Platform::Android:
        params["c_type"] = 1;
        break;
    case Utils::Platform::IOS:
        params["c_type"] = 0;
        break;
    default:
        // Thrown before the return, so no partly filled object gets out.
        throw NotImplementedException("Unsupported platform");
    }
    params["p_type"] = 1;
    return params;
}

} // namespace QuenFramework::API::Http
