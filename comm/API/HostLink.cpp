#include "comm/API/HostLink.h"

#include "comm/BridgeProxy.h"

#include <atomic>

namespace QuenFramework::API {

namespace {

std::atomic<BridgeProxy*> installedProxy{nullptr};
SignedInUser signedInUser;  // main thread only

} // namespace

void HostLink::SetProxy(BridgeProxy* proxy) { installedProxy.store(proxy); }

BridgeProxy* HostLink::Proxy() { return installedProxy.load(); }

void HostLink::SetSignedInUser(const SignedInUser& user) { signedInUser = user; }

SignedInUser HostLink::Master() { return signedInUser; }

void HostLink::SendCppRequest(HostCall call) {
    auto* proxy = Proxy();
    if (proxy == nullptr) return;
    proxy->SendCppRequest(std::move(call.Name), std::move(call.Params));
}

void HostLink::SendToNativeOp(HostCall call) {
    auto* proxy = Proxy();
    if (proxy == nullptr) return;
    proxy->SendToNativeOp(std::move(call.Name), std::move(call.Params));
}

} // namespace QuenFramework::API
