/*
 * Registers the farm's input field and list cells by the names its templates use.
 */
#include "farm/QuenGame/Farm/FarmUIComponentTypes.h"

#include "engine/UI/InputField.h"
#include "farm/QuenGame/Farm/Friend/FriendListCell.h"
#include "farm/QuenGame/Farm/Land/HarvestThiefCell.h"
#include "farm/QuenGame/Farm/Task/TaskListCell.h"

namespace QuenGame::Farm {

void RegisterFarmUIComponentTypes(TesselEngine::ComponentRegistry& registry) {
    auto add = [&registry]<typename T>(const char* name) {
        // The check makes repeated calls harmless, as when the farm scene is entered a second time
        // and the names are already there.
        if (!registry.IsRegistered(name)) registry.Register<T>(name);
    };
    add.operator()<TesselEngine::InputField>("InputField");
    add.operator()<Friend::FriendListCell>("FriendListCell");
    add.operator()<Task::TaskListCell>("TaskListCell");
    add.operator()<Land::HarvestThiefCell>("HarvestThiefCell");
}

} // namespace QuenGame::Farm
