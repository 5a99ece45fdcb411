// The component types of the shop, notice, star-record and backpack templates (their cells and
// the falling leaves), registered while the farm scene loads their templates.
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenGame::Farm::Shop {

// Registers each type once per engine; a second call changes nothing.
void RegisterFarmShopComponents(TesselEngine::ComponentRegistry& registry);

} // namespace QuenGame::Farm::Shop
