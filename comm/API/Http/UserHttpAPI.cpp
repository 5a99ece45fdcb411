/*
 * Builds a user's avatar address and the configuration table address as plain strings, without
 * sending a request.
 */
#include "comm/API/Http/UserHttpAPI.h"

#include "comm/API/HostLink.h"
#include "comm/API/Http/AvatarSizeText.h"
#include "comm/API/Http/HttpApiCall.h"
#include "comm/Network/Http/UrlEscape.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http {

std::string UserHttpAPI::BuildUserAvatarUrl(int32_t userID, const std::optional<std::string>& fileName, UserAvatarSize size) {
    // A null or empty name must not leave an empty path segment: user 7 without a file gives
    // /avatar/user/2/7/0/ and then the size.
    const std::string name = fileName && !fileName->empty() ? UrlEscape::EscapePathSegment(*fileName, "fileName") : "0";
    return Utils::Format("{0}/avatar/user/2/{1}/{2}/{3}/jpeg", Detail::CurrentServer().WdsCdn(), userID, name,
                         Detail::AvatarSizeText(static_cast<int32_t>(size)));
}

std::string UserHttpAPI::BuildConfigTableUrl() {
    // Fetched once, so the user id and version come from the same call.
    const auto master = HostLink::LoadedMaster();
    return Utils::Format("{0}/7029/{1}/0/{2}/0", Detail::CurrentServer().Cdn(), master.UserID, master.Version);
}

} // namespace QuenFramework::API::Http
