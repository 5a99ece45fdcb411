// The senders' way to the host: the application's bridge proxy and the signed-in user's values
// the requests carry. Before start-up has made the proxy a call is dropped, as the proxy itself
// drops calls while the link is down.
//
//   HostLink::SendCppRequest(FarmCppRequest::BuildUnlockFarmLevel());
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API {

// What the requests and the HTTP parameters read of MasterManager.
struct SignedInUser final {
    int32_t UserID = 0;
    int32_t Gender = 0;   // a MasterManager.GenderType value: Male 1, Female 2
    int32_t Version = 0;  // the host app's client version
    std::optional<std::string> SessionID;
};

class HostLink final {
public:
    HostLink() = delete;

    // The signed-in user: MasterManager's values once the host's master data made it; until
    // then the values given here (main thread).
    static void SetSignedInUser(const SignedInUser& user);
    [[nodiscard]] static SignedInUser Master();
    // MasterManager's values; KeyNotFoundException before the host's master data made it.
    [[nodiscard]] static SignedInUser LoadedMaster();

    // The call is handed over whole; the proxy writes it out on its codec thread.
    static void SendCppRequest(HostCall call);
    static void SendToNativeOp(HostCall call);
};

} // namespace QuenFramework::API
