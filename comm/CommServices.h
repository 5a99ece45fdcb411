// Installs the host-communication layer into start-up: the bridge proxy (and, as they come,
// the HTTP service and the room-server client) among the core services, and the global
// manager types in their creation order. Called once, before the first Main::Load.
#pragma once

namespace QuenFramework {

void InstallCommServices();

} // namespace QuenFramework
