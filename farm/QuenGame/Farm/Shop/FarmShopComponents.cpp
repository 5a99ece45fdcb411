/*
 * Gives the component registry the names under which templates refer to the cells and the leaves.
 * A name is added only when it is missing, since several popups make this same call as the scene
 * loads.
 */
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Backpack/BackpackCell.h"
#include "farm/QuenGame/Farm/Notice/NoticeCell.h"
#include "farm/QuenGame/Farm/Notice/StarsDetailCell.h"
#include "farm/QuenGame/Farm/Shop/LeavesLife.h"
#include "farm/QuenGame/Farm/Shop/LeavesSpwan.h"
#include "farm/QuenGame/Farm/Shop/ShopCell.h"

namespace QuenGame::Farm::Shop {

void RegisterFarmShopComponents(TesselEngine::ComponentRegistry& registry) {
    auto add = [&registry]<typename T>(const char* name) {
        if (!registry.IsRegistered(name)) registry.Register<T>(name);
    };
    add.operator()<ShopCell>("ShopCell");
    add.operator()<Notice::NoticeCell>("NoticeCell");
    add.operator()<Notice::StarsDetailCell>("StarsDetailCell");
    add.operator()<BackpackCell>("BackpackCell");
    add.operator()<LeavesLife>("LeavesLife");
    // Registered apart from the others since it also reads template data: a MaxCount in the JSON
    // replaces the spawner's own, which serves as the fallback.
    if (!registry.IsRegistered("LeavesSpwan")) {
        registry.Register<LeavesSpwan>("LeavesSpwan", [](LeavesSpwan& spawner, const TesselEngine::ComponentRegistry::Json& json) {
            spawner.MaxCount = TesselEngine::TemplateJson::Int(json, "MaxCount", spawner.MaxCount);
        });
    }
}

} // namespace QuenGame::Farm::Shop
