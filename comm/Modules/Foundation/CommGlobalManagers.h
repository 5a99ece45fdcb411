// The global managers that live in comm/, registered with the framework's registry in their
// start-up order. The framework cannot reach up into comm/, so the application layer calls this
// from the framework's global-manager registration at start-up, once per process.
#pragma once

namespace QuenFramework::Modules::Foundation {

void RegisterCommGlobalManagers();

} // namespace QuenFramework::Modules::Foundation
