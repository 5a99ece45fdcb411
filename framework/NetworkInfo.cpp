/*
 * Compares a fresh reachability sample with the one kept in static fields, which all instances
 * share, so constructing another instance resets the baseline.
 */
#include "framework/NetworkInfo.h"

#include "engine/Time/Clock.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework {

using TesselEngine::Application;
using TesselEngine::Clock;

float NetworkInfo::_lastCheckNetworkTime = 0;
NetworkInfo::NetworkReachability NetworkInfo::_lastReachability = NetworkReachability::NotReachable;

NetworkInfo::NetworkInfo() {
    _lastReachability = Application::InternetReachability();
    _lastCheckNetworkTime = static_cast<float>(Clock::RealtimeSinceStartup());
}

void NetworkInfo::CheckNetworkChange() {
    const auto now = static_cast<float>(Clock::RealtimeSinceStartup());
    // With a last sample at 10.0, a call at 10.5 returns here and one at 11.0 goes on.
    if (now < _lastCheckNetworkTime + CheckNetworkInterval) return;

    const auto reachability = Application::InternetReachability();
    if (reachability != _lastReachability) {
        const auto old = _lastReachability;
        // Stored before the event is raised, so a subscriber that calls Reachability() already
        // gets the new value.
        _lastReachability = reachability;
        Log::QuenLogger::Info("NetworkReachabilityChanged, old={0}, new={1}", TesselEngine::ToString(old), TesselEngine::ToString(reachability));
        if (ReachabilityChangeEvent.HasSubscribers()) ReachabilityChangeEvent.Raise(old, reachability);
    }
    // Also set when nothing changed, so the interval counts from the last sample.
    _lastCheckNetworkTime = now;
}

} // namespace QuenFramework
