#include "uikit/UIKitComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "uikit/adapt/AdaptComponents.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::UI {

void RegisterUIKitComponents(TesselEngine::ComponentRegistry& registry) {
    RecyclerView::ScrollView::Register(registry);
    ScreenAdapt::RegisterAdaptComponents(registry);
}

} // namespace QuenFramework::UI
