// The state of one TCP client: no link, an attempt under way, or a connected socket.
#pragma once

#include <cstdint>

namespace QuenFramework::Network::Tcp {

enum class ConnectionStatus : int32_t { Idle = 0, Connecting = 1, Connected = 2 };

} // namespace QuenFramework::Network::Tcp
