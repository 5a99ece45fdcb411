// The iOS bridge: the host has no link for the module there, so nothing connects or is sent.
#pragma once

#include "comm/Bridge/BasePlatformBridge.h"

namespace QuenFramework::Bridge::Impl {

class IOSBridgeImpl final : public BasePlatformBridge {
public:
    IOSBridgeImpl() = default;

    void Connect() override {}
    void Disconnect() override {}
    void SendBridgeData(int, const std::string&) override {}
};

} // namespace QuenFramework::Bridge::Impl
