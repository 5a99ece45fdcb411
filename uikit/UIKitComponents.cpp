#include "uikit/UIKitComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "framework/Scenes/SceneDebugViews.h"
#include "uikit/overlays/DebugViews.h"
#include "uikit/overlays/LoadUI.h"
#include "uikit/overlays/ToastAnimUI.h"
#include "uikit/adapt/AdaptComponents.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::UI {

void RegisterUIKitComponents(TesselEngine::ComponentRegistry& registry) {
    RecyclerView::ScrollView::Register(registry);
    ScreenAdapt::RegisterAdaptComponents(registry);
    if (!registry.IsRegistered("LoadUI")) registry.Register<QuenFrameWrok::UI::LoadUI::LoadUI>("LoadUI");
    if (!registry.IsRegistered("ToastAnimUI")) registry.Register<ToastAnimUI::ToastAnimUI>("ToastAnimUI");
    if (!registry.IsRegistered("FPSView")) registry.Register<Debug::FPSView>("FPSView");
    if (!registry.IsRegistered("MemoryView")) registry.Register<Debug::MemoryView>("MemoryView");
    if (!registry.IsRegistered("TestFPS")) registry.Register<Debug::TestFPS>("TestFPS");
    if (!registry.IsRegistered("PingView")) {
        registry.Register<Debug::PingView>("PingView", [](Debug::PingView& view, const TesselEngine::ComponentRegistry::Json& j) {
            if (j.contains("IP") && j["IP"].is_string()) view.IP = j["IP"].get<std::string>();
        });
    }
    Scenes::SceneDebugViews::SetInstaller([](TesselEngine::GameObject& controller) {
        controller.AddComponent<Debug::FPSView>();
        controller.AddComponent<Debug::MemoryView>();
    });
}

} // namespace QuenFramework::UI
