// The editor's bridge: no host runs beside the editor, so nothing connects or is sent.
#pragma once

#include "comm/Bridge/BasePlatformBridge.h"
#include "framework/Timer/ITimer.h"

namespace QuenFramework::Bridge::Impl {

class TesselEditorBridgeImpl final : public BasePlatformBridge {
public:
    // The timer is taken for the same shape as the Android bridge and not used.
    explicit TesselEditorBridgeImpl(Timer::ITimer&) {}

    void Connect() override {}
    void Disconnect() override {}
    void SendBridgeData(int, const std::string&) override {}
};

} // namespace QuenFramework::Bridge::Impl
