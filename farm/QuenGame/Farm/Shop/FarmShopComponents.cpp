#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Backpack/BackpackCell.h"
#include "farm/QuenGame/Farm/Notice/NoticeCell.h"
#include "farm/QuenGame/Farm/Notice/StarsDetailCell.h"
#include "farm/QuenGame/Farm/Shop/LeavesLife.h"
#include "farm/QuenGame/Farm/Shop/LeavesSpwan.h"
#include "farm/QuenGame/Farm/Shop/ShopCell.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/UIKitComponents.h"

namespace QuenGame::Farm::Shop {

void RegisterFarmShopComponents(TesselEngine::ComponentRegistry& registry) {
    QuenFramework::UI::RegisterUIKitComponents(registry);  // the lists and their footers
    auto add = [&registry]<typename T>(const char* name) {
        if (!registry.IsRegistered(name)) registry.Register<T>(name);
    };
    add.operator()<ShopCell>("ShopCell");
    add.operator()<Notice::NoticeCell>("NoticeCell");
    add.operator()<Notice::StarsDetailCell>("StarsDetailCell");
    add.operator()<BackpackCell>("BackpackCell");
    add.operator()<LeavesLife>("LeavesLife");
    if (!registry.IsRegistered("LeavesSpwan")) {
        registry.Register<LeavesSpwan>("LeavesSpwan", [](LeavesSpwan& spawner, const TesselEngine::ComponentRegistry::Json& json) {
            spawner.MaxCount = TesselEngine::TemplateJson::Int(json, "MaxCount", spawner.MaxCount);
        });
    }
    // URI image slots read the fields of the images they are.
    if (!registry.IsRegistered("UriImage")) {
        registry.Register<QuenFramework::UI::UriImage>("UriImage", [&registry](QuenFramework::UI::UriImage& image, const auto& json) {
            registry.Read("Image", image, json);
        });
    }
    if (!registry.IsRegistered("UriRoundedImage")) {
        registry.Register<QuenFramework::UI::UriRoundedImage>("UriRoundedImage", [&registry](QuenFramework::UI::UriRoundedImage& image, const auto& json) {
            registry.Read("Image", image, json);
            image.Radius = TesselEngine::TemplateJson::Float(json, "radius", image.Radius);
        });
    }
}

} // namespace QuenGame::Farm::Shop
