// The proxy as start-up makes it: the running platform's bridge and the module's handler table.
// Kept apart from BridgeProxy.cpp because only this part knows the platform bridges.
#include "comm/BridgeProxy.h"

#include "comm/API/ModuleBridgeDataClasses.h"
#include "comm/Bridge/Impl/AndroidBridgeImpl.h"
#include "comm/Bridge/Impl/IOSBridgeImpl.h"
#include "comm/Bridge/Impl/TesselEditorBridgeImpl.h"
#include "engine/Platform/Application.h"
#include "framework/Core/Exceptions.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework {

namespace {

// Used only for the text of the error CreateBridge throws.
std::string EnginePlatformName(TesselEngine::RuntimePlatform platform) {
    switch (platform) {
    case TesselEngine::RuntimePlatform::Android: return "Android";
    case TesselEngine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case TesselEngine::RuntimePlatform::Editor: return "Editor";
    case TesselEngine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    }
    // Reached by a value that matches no case, which is shown as its number: 99 gives "99". With
    // no default in the switch, a compiler that checks enum switches can point out a platform
    // added later.
    return std::to_string(static_cast<int>(platform));
}

} // namespace

// CreateBridge runs before the other constructor's body and is static, so it needs no finished
// proxy; if it throws, no proxy comes into being.
BridgeProxy::BridgeProxy(EventBus& eventBus) : BridgeProxy(eventBus, CreateBridge(), API::ModuleBridgeDataClasses()) {}

std::unique_ptr<Bridge::BasePlatformBridge> BridgeProxy::CreateBridge() {
    switch (Utils::EnvUtils::GetPlatform()) {
    case Utils::Platform::Android: return std::make_unique<Bridge::Impl::AndroidBridgeImpl>(GlobalWheelTimer::Current());
    case Utils::Platform::TesselEditor: return std::make_unique<Bridge::Impl::TesselEditorBridgeImpl>(GlobalWheelTimer::Current());
    case Utils::Platform::IOS: return std::make_unique<Bridge::Impl::IOSBridgeImpl>();
    // The choice is made on EnvUtils' platform but the message names the engine's, for example
    // "Unknown Platform: LinuxPlayer".
    default: throw InvalidOperationException("Unknown Platform: " + EnginePlatformName(TesselEngine::Application::Platform()));
    }
}

} // namespace QuenFramework
