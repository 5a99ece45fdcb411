// Marks a host handler that may run before the module is fully initialized: the host's start-up
// operations arrive while the splash is still waiting for them.
//
//   MethodInfo::Of("initServerEnv", &InitHandlers::InitServerEnv, {typeid(InvokableDuringInitializing)})
#pragma once

namespace QuenFramework::Bridge {

struct InvokableDuringInitializing final {};

} // namespace QuenFramework::Bridge
