/*
 * Sends trace records as GET requests to the Log address, with the data in the parameters, and
 * hands the reply back as plain text on the main thread.
 */
#include "comm/API/Http/LogHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "framework/DeviceInfo.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::API::Http {

void LogHttpAPI::TempWithTagID(LogType tagID, HttpResponseCallback<std::string> callback) {
    auto params = ParamsBuilder::Build();
    params["tag_id"] = static_cast<int32_t>(tagID);
    // Only iOS adds phone_type. If the device information is not there yet, the key is still sent,
    // with an empty text.
    if (Utils::EnvUtils::GetPlatform() == Utils::Platform::IOS) {
        const auto* device = App::Current().DeviceInfo();
        params["phone_type"] = device != nullptr ? device->Machine : std::string();
    }
    Detail::GetText(Detail::CurrentServer().Log() + "/trace/temp", std::move(params), std::move(callback));
}

void LogHttpAPI::RecordSetting(RecordSettingType type, int32_t value, HttpResponseCallback<std::string> callback) {
    auto params = ParamsBuilder::Build();
    // The enum is cast so that it travels as its number.
    params["action_type"] = static_cast<int32_t>(type);
    params["action_value"] = value;
    Detail::GetText(Detail::CurrentServer().Log() + "/trace/3d_masked_ball_setting", std::move(params), std::move(callback));
}

} // namespace QuenFramework::API::Http
