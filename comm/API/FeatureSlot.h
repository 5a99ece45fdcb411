// Where a feature above this layer registers the one service of its that host calls read: the
// feature registers its instance while its scene runs and takes it away when the scene goes.
//
//   FeatureSlot<Modules::Farm::IFarmManager>::Register(&farmManager);   // the farm scene starts
//   if (auto* farm = FeatureSlot<Modules::Farm::IFarmManager>::Get()) farm->IsLowLevelLimit();
//   FeatureSlot<Modules::Farm::IFarmManager>::Unregister(&farmManager); // the farm scene ends
#pragma once

namespace QuenFramework::API {

// Main thread only.
template <class Service>
class FeatureSlot final {
public:
    FeatureSlot() = delete;

    static void Register(Service* service) { _service = service; }
    // Only the registered instance takes itself away, so a late unregister cannot clear a newer one.
    static void Unregister(Service* service) {
        if (_service == service) _service = nullptr;
    }
    // Null while no feature instance is registered.
    [[nodiscard]] static Service* Get() { return _service; }

private:
    static inline Service* _service = nullptr;
};

} // namespace QuenFramework::API
