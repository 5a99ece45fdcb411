#include "farm/QuenGame/Farm/FarmUIComponentTypes.h"

#include "engine/UI/InputField.h"
#include "farm/QuenGame/Farm/Friend/FriendListCell.h"
#include "farm/QuenGame/Farm/Land/HarvestThiefCell.h"
#include "farm/QuenGame/Farm/Task/TaskListCell.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/ScrollView.h"

namespace QuenGame::Farm {

void RegisterFarmUIComponentTypes(TesselEngine::ComponentRegistry& registry) {
    QuenFramework::UI::RecyclerView::ScrollView::Register(registry);
    auto add = [&registry]<typename T>(const char* name) {
        if (!registry.IsRegistered(name)) registry.Register<T>(name);
    };
    // Image slots: whether they catch touches is the template's choice (an icon over a button does not).
    const auto readSlot = [](TesselEngine::Graphic& slot, const TesselEngine::ComponentRegistry::Json& json) {
        if (const auto it = json.find("raycastTarget"); it != json.end() && it->is_boolean()) slot.SetRaycastTarget(it->get<bool>());
    };
    if (!registry.IsRegistered("UriImage")) registry.Register<QuenFramework::UI::UriImage>("UriImage", readSlot);
    if (!registry.IsRegistered("UriRoundedImage")) registry.Register<QuenFramework::UI::UriRoundedImage>("UriRoundedImage", readSlot);
    add.operator()<TesselEngine::InputField>("InputField");
    add.operator()<Friend::FriendListCell>("FriendListCell");
    add.operator()<Task::TaskListCell>("TaskListCell");
    add.operator()<Land::HarvestThiefCell>("HarvestThiefCell");
}

} // namespace QuenGame::Farm
