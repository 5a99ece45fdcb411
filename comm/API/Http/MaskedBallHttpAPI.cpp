/*
 * Starts the masked ball's requests and builds its avatar address. The request methods take their
 * common parameters from ParamsBuilder::Build and their host from the current server, then move
 * the callback into the HTTP layer. The address is plain string building and sends nothing.
 */
#include "comm/API/Http/MaskedBallHttpAPI.h"

#include "comm/API/HostLink.h"
#include "comm/API/Http/AvatarSizeText.h"
#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "comm/Network/Http/UrlEscape.h"

namespace QuenFramework::API::Http {

void MaskedBallHttpAPI::UploadAvatar(const std::string& filePath, HttpResponseCallback<FileInfo> callback) {
    auto request = std::make_shared<HttpRequest>(Detail::CurrentServer().Uwus() + "/tessel_user_avatar_upload", ParamsBuilder::Build());
    Detail::CurrentHttp().Upload<FileInfo>(request, filePath, std::move(callback), CallbackSchedule::MainThread);
}

void MaskedBallHttpAPI::GetRandomName(int64_t lastID, HttpResponseCallback<NameInfo> callback) {
    // Build throws on an unsupported platform before the callback is handed on, so that failure
    // reaches the caller as an exception.
    auto params = ParamsBuilder::Build();
    params["gender"] = HostLink::LoadedMaster().Gender;
    params["last_id"] = lastID;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/user/tessel_rand_nickname", std::move(params), std::move(callback));
}

void MaskedBallHttpAPI::WineConfigList(HttpResponseCallback<WinInfo> callback) {
    Detail::GetModel(Detail::CurrentServer().Uws() + "/masked_ball/wine_config_list", ParamsBuilder::Build(), std::move(callback));
}

std::string MaskedBallHttpAPI::BuildAvatarUrl(const std::string& fileName, AvatarSize size) {
    // The name is escaped as a single segment, so it cannot add path levels of its own to the
    // address.
    return Detail::CurrentServer().UwdsCdn() + "/tessel_user_avatar/user/1/" + UrlEscape::EscapePathSegment(fileName, "fileName") + "/" +
           Detail::AvatarSizeText(static_cast<int32_t>(size)) + "/jpeg";
}

} // namespace QuenFramework::API::Http
