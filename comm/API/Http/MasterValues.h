// The signed-in user's values the HTTP calls carry (user id, session id, version, gender),
// read in one place so the common parameters do not depend on where they are kept.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

struct MasterValues final {
    int32_t UserID = 0;
    std::string SessionID;
    int32_t Version = 0;
    int32_t Gender = 0;  // 1 male, 2 female

    // The current values; zero and empty before the host's master data.
    [[nodiscard]] static MasterValues Read();
    // Until the master manager keeps them, the host's master data lands here.
    static void Store(MasterValues values);
};

} // namespace QuenFramework::API::Http
