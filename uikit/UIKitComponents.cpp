#include "uikit/UIKitComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::UI {

void RegisterUIKitComponents(TesselEngine::ComponentRegistry& registry) { RecyclerView::ScrollView::Register(registry); }

} // namespace QuenFramework::UI
