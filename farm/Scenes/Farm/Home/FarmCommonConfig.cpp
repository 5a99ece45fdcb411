/*
 * Registers the component type with a reader that fills its two levels from the template's JSON.
 */
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"

namespace Scenes::Farm::Home {

void FarmCommonConfig::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("FarmCommonConfig")) return;
    registry.Register<FarmCommonConfig>("FarmCommonConfig", [](FarmCommonConfig& config, const TesselEngine::ComponentRegistry::Json& json) {
        // A field that is missing or not an integer, such as a quoted number, leaves the default
        // level in place.
        if (json.contains("wealthLevel") && json["wealthLevel"].is_number_integer()) config.wealthLevel = json["wealthLevel"].get<int32_t>();
        if (json.contains("onlineLevel") && json["onlineLevel"].is_number_integer()) config.onlineLevel = json["onlineLevel"].get<int32_t>();
    });
}

} // namespace Scenes::Farm::Home
