#include "comm/API/HostLink.h"

#include "comm/BridgeProxy.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/App.h"

namespace QuenFramework::API {

namespace {

SignedInUser signedInUser;  // main thread only

} // namespace

void HostLink::SetSignedInUser(const SignedInUser& user) { signedInUser = user; }

SignedInUser HostLink::Master() {
    // The host's master data made the manager: it is the one source. Before that (and in tests
    // that run the senders alone) the values set here stand in.
    const auto* master = Modules::Foundation::MasterManager::TryGet();
    if (master == nullptr) return signedInUser;
    return {master->UserID(), static_cast<int32_t>(master->Gender()), master->Version()};
}

void HostLink::SendCppRequest(HostCall call) {
    auto* proxy = App::Current().BridgeProxy();
    if (proxy == nullptr) return;
    proxy->SendCppRequest(std::move(call.Name), std::move(call.Params));
}

void HostLink::SendToNativeOp(HostCall call) {
    auto* proxy = App::Current().BridgeProxy();
    if (proxy == nullptr) return;
    proxy->SendToNativeOp(std::move(call.Name), std::move(call.Params));
}

} // namespace QuenFramework::API
