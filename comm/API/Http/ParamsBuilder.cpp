#include "comm/API/Http/ParamsBuilder.h"

#include "comm/API/Http/MasterValues.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::API::Http {

HttpParams ParamsBuilder::Build() {
    const auto state = App::Current().State();
    const bool hasMaster = state == App::AppState::BridgeInitialized || state == App::AppState::AllInitialized;
    const MasterValues master = hasMaster ? MasterValues::Read() : MasterValues{};

    HttpParams params = HttpParams::object();
    params["user_id"] = master.UserID;
    params["session_id"] = master.SessionID;
    params["auth_key"] = "";
    params["ver"] = master.Version;
    switch (Utils::EnvUtils::GetPlatform()) {
    case Utils::Platform::Android:
        params["c_type"] = 1;
        break;
    case Utils::Platform::IOS:
        params["c_type"] = 0;
        break;
    default:
        throw NotImplementedException("Unsupported platform");
    }
    params["p_type"] = 1;
    return params;
}

} // namespace QuenFramework::API::Http
