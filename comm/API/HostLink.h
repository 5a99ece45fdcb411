// The senders' way to the host: the application's bridge proxy and the signed-in user's values
// the requests carry. Before start-up has made the proxy a call is dropped, as the proxy itself
// drops calls while the link is down.
//
//   HostLink::SendCppRequest(FarmCppRequest::BuildUnlockFarmLevel());
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>

namespace QuenFramework::API {

// What the requests read of MasterManager.
struct SignedInUser final {
    int32_t UserID = 0;
    int32_t Gender = 0;   // a MasterManager.GenderType value: Male 1, Female 2
    int32_t Version = 0;  // the host app's client version
};

class HostLink final {
public:
    HostLink() = delete;

    // The signed-in user: MasterManager's values once the host's master data made it; until
    // then the values given here (main thread).
    static void SetSignedInUser(const SignedInUser& user);
    [[nodiscard]] static SignedInUser Master();

    // The call is handed over whole; the proxy writes it out on its codec thread.
    static void SendCppRequest(HostCall call);
    static void SendToNativeOp(HostCall call);
};

} // namespace QuenFramework::API
