// What the room-server link reads of the signed-in user: the session id every header carries,
// the user id of the registration and the version it reports. The client reads it through a
// source that the layer holding the signed-in user installs; without one everything is empty.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace QuenFramework::GrsClient {

struct GrsSignedInUser final {
    std::optional<std::string> SessionID;  // decimal text; absent before the host's master data
    int32_t UserID = 0;
    uint32_t Version = 0;
};

using GrsSignedInUserSource = std::function<GrsSignedInUser()>;

} // namespace QuenFramework::GrsClient
