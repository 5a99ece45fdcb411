// Where a manager that lives above comm/ makes itself reachable to the host handlers: comm/
// defines the interface a handler calls, the feature implements it and registers its instance
// while it exists (a scene's business manager from its start to its stop). Main thread only.
//
//   class FarmLandManager final : public BusinessManager, public FarmLandManagerHandlers { ... };
//   FeatureRegistry<FarmLandManagerHandlers>::Register(this);     // OnStart
//   FeatureRegistry<FarmLandManagerHandlers>::Unregister(this);   // OnStop
//   if (auto* land = FeatureRegistry<FarmLandManagerHandlers>::Get()) land->OnUnlockLand(result, item);
#pragma once

namespace QuenFramework::Modules {

template <class Interface>
class FeatureRegistry final {
public:
    FeatureRegistry() = delete;

    // The registered implementation, or null while there is none.
    [[nodiscard]] static Interface* Get() { return _current; }
    // Replaces any earlier registration.
    static void Register(Interface* implementation) { _current = implementation; }
    // Only the registered instance can take itself off, so a late stop of an old manager leaves
    // its successor in place.
    static void Unregister(const Interface* implementation) {
        if (_current == implementation) _current = nullptr;
    }

private:
    // The manager's Get() of the feature: one instance per interface while the feature runs.
    inline static Interface* _current = nullptr;
};

} // namespace QuenFramework::Modules
