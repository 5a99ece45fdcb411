// The farm scene's thresholds of the low-level limit, on its "__Config" object: a user below both
// the wealth and the online level sees no magic box, lottery or trade.
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Templates/ComponentRegistry.h"

#include <cstdint>

namespace Scenes::Farm::Home {

class FarmCommonConfig final : public TesselEngine::Component {
public:
    static constexpr int32_t DefaultWealthLevel = 11;
    static constexpr int32_t DefaultOnlineLevel = 13;

    int32_t wealthLevel = DefaultWealthLevel;
    int32_t onlineLevel = DefaultOnlineLevel;

    // The component type "FarmCommonConfig" with its two fields, once per registry.
    static void Register(TesselEngine::ComponentRegistry& registry);
};

} // namespace Scenes::Farm::Home
