#include "comm/API/HostLink.h"

#include "comm/API/Handlers/MasterManagerHandlers.h"
#include "comm/BridgeProxy.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"

namespace QuenFramework::API {

namespace {

SignedInUser signedInUser;  // main thread only

} // namespace

void HostLink::SetSignedInUser(const SignedInUser& user) { signedInUser = user; }

SignedInUser HostLink::Master() {
    // The host's master data made the manager: it is the one source. Before that (and in tests
    // that run the senders alone) the values set here stand in.
    const auto* master = Handlers::MasterManagerHandlers::Find();
    if (master == nullptr) return signedInUser;
    return master->Master();
}

SignedInUser HostLink::LoadedMaster() {
    const auto* master = Handlers::MasterManagerHandlers::Find();
    if (master == nullptr) throw KeyNotFoundException();
    return master->Master();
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
