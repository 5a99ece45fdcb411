// Watches the device's network reachability: sampled at most once a second by the per-frame
// hook, and a change against the last sample is logged and announced.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Platform/Application.h"

#include <functional>

namespace QuenFramework {

class NetworkInfo final {
public:
    using NetworkReachability = TesselEngine::NetworkReachability;
    using NetworkReachabilityChange = std::function<void(NetworkReachability oldReachability, NetworkReachability newReachability)>;

    static constexpr float CheckNetworkInterval = 1.0f;  // seconds

    // Takes the first sample now.
    NetworkInfo();
    NetworkInfo(const NetworkInfo&) = delete;
    NetworkInfo& operator=(const NetworkInfo&) = delete;

    [[nodiscard]] NetworkReachability Reachability() const { return _lastReachability; }
    void CheckNetworkChange();

private:
    static float _lastCheckNetworkTime;            // real time since engine start of the last sample
    static NetworkReachability _lastReachability;

public:
    // (old, new); raised on the main thread.
    TesselEngine::Event<NetworkReachability, NetworkReachability> ReachabilityChangeEvent;
};

} // namespace QuenFramework
