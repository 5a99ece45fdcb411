// The parameters every HTTP call starts with (user_id, session_id, auth_key, ver, c_type,
// p_type), and the path versions of three image addresses.
#pragma once

#include "comm/Network/Http/HttpRequest.h"

#include <cstdint>

namespace QuenFramework::API::Http {

class ParamsBuilder final {
public:
    static constexpr int32_t WebAPIVersion1 = 1;  // gift images
    static constexpr int32_t WebAPIVersion2 = 2;  // bubble previews
    static constexpr int32_t WebAPIVersion3 = 3;  // ornament images

    ParamsBuilder() = delete;

    // A new object in that key order; the user's values are zero or empty until the bridge
    // is initialised. NotImplementedException "Unsupported platform" off Android and iOS.
    [[nodiscard]] static HttpParams Build();
};

} // namespace QuenFramework::API::Http
