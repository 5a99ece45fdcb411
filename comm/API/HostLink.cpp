#include "comm/API/HostLink.h"

#include "comm/BridgeProxy.h"
#include "framework/App.h"

namespace QuenFramework::API {

namespace {

SignedInUser signedInUser;  // main thread only

} // namespace

void HostLink::SetSignedInUser(const SignedInUser& user) { signedInUser = user; }

SignedInUser HostLink::Master() { return signedInUser; }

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
