// What the host operations read and write of the farm scene's farm manager; the farm registers
// its manager in FeatureRegistry<IFarmManager> while the farm scene runs.
#pragma once

#include <cstdint>

namespace QuenFramework::API::Handlers {

class IFarmManager {
public:
    virtual ~IFarmManager() = default;

    // The user whose profile the host was asked to open; the farm reads and clears it later.
    [[nodiscard]] virtual int32_t ToProfileUserID() const = 0;
    virtual void SetToProfileUserID(int32_t userID) = 0;
    // True when the signed-in user's honour is missing or both the wealth and the online level
    // are below the farm's thresholds.
    [[nodiscard]] virtual bool IsLowLevelLimit() const = 0;

protected:
    IFarmManager() = default;
    IFarmManager(const IFarmManager&) = default;
    IFarmManager& operator=(const IFarmManager&) = default;
};

} // namespace QuenFramework::API::Handlers
