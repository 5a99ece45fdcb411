/*
 * Ties template type names to the UI kit's component classes in one call. Some groups register
 * themselves through their own functions, while the others are registered here, either bare or
 * with a small reader for their authored fields. The registrations made here first ask whether the
 * name is taken, so an earlier registration stays in force and a second call does not replace it.
 * The last step gives the framework's scene code a callback that adds debug views.
 */
#include "uikit/UIKitComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "framework/Scenes/SceneDebugViews.h"
#include "framework/UI/UriImage.h"
#include "uikit/UIKitReaders.h"
#include "uikit/overlays/DebugViews.h"
#include "uikit/overlays/LoadUI.h"
#include "uikit/overlays/ToastAnimUI.h"
#include "uikit/adapt/AdaptComponents.h"
#include "uikit/list/GDropDown.h"
#include "uikit/list/RefreshComponent.h"
#include "uikit/list/ScrollView.h"
#include "uikit/text/ImageFrameAnimation.h"
#include "uikit/text/ScrollText.h"
#include "uikit/text/TextExpand.h"
#include "uikit/Svga/ShaderPropertyController.h"
#include "uikit/Svga/SvgaLoader.h"
#include "uikit/Svga/SvgaPlayer.h"
#include "uikit/fx/Blur.h"
#include "uikit/fx/CustomBloom.h"
#include "uikit/fx/FreeCamera.h"
#include "uikit/fx/GlowObject.h"
#include "uikit/fx/PlanarReflection.h"
#include "uikit/fx/PostProcessing.h"
#include "uikit/fx/Shadow_CmdBufCtrl.h"
#include "uikit/fx/VaribleCtl.h"
#include "uikit/fx/VaribleCtr.h"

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
            // An "IP" that is missing or not a string is skipped without an error and the view
            // keeps its own value, unlike the TemplateFields readers, which throw on a wrong
            // shape.
            if (j.contains("IP") && j["IP"].is_string()) view.IP = j["IP"].get<std::string>();
        });
    }
    using Json = TesselEngine::ComponentRegistry::Json;
    if (!registry.IsRegistered("ScrollText")) registry.Register<TextExpand::ScrollText>("ScrollText");
    if (!registry.IsRegistered("ImageFrameAnimation")) {
        registry.Register<ImageFrameAnimation::ImageFrameAnimation>("ImageFrameAnimation", [](ImageFrameAnimation::ImageFrameAnimation& player, const Json& j) {
            // The rate goes through the setter, and a value that is not a number leaves the
            // player's rate unchanged.
            if (j.contains("FrameRate") && j["FrameRate"].is_number()) player.SetFrameRate(j["FrameRate"].get<float>());
        });
    }
    // Takes the common base by reference, so the footer and the header share one reader for
    // "Distance".
    auto readDistance = [](QuenFrameWrok::UI::RefreshControl::RefreshComponent& refresh, const Json& j) {
        if (j.contains("Distance") && j["Distance"].is_number()) refresh.SetDistance(j["Distance"].get<float>());
    };
    if (!registry.IsRegistered("RefreshFooter")) {
        // The wrapper receives the concrete type and passes it on as the base. It holds its own
        // copy of readDistance, which is a local and is gone once this function returns.
        registry.Register<QuenFrameWrok::UI::RefreshControl::RefreshFooter>("RefreshFooter", [readDistance](auto& c, const Json& j) { readDistance(c, j); });
    }
    if (!registry.IsRegistered("RefreshHeader")) {
        registry.Register<QuenFrameWrok::UI::RefreshControl::RefreshHeader>("RefreshHeader", [readDistance](auto& c, const Json& j) { readDistance(c, j); });
    }
    GDropDown::Register(registry);
    RegisterInputComponents(registry);
    RegisterImageComponents(registry);
    RegisterAttributedTextComponents(registry);
    RegisterTextEffectComponents(registry);
    RegisterShapedWidgetComponents(registry);
    // The SVGA player and the rendering effects carry no authored fields of their own; the
    // reflection reads its camera's path itself.
    auto add = [&registry]<typename T>(const char* name) {
        if (!registry.IsRegistered(name)) registry.Register<T>(name);
    };
    // Image and text slots the screens' templates carry: read as the engine's image and text.
    auto asEngine = [&registry]<typename T>(const char* name, const char* engineType) {
        // The engine type's reader is called when a template is read, so UriImage takes the same
        // fields as "Image". The registry is held by reference and must outlive the reader;
        // engineType is held as a pointer, so pass a string literal or other text that lives as
        // long.
        if (!registry.IsRegistered(name)) registry.Register<T>(name, [&registry, engineType](T& c, const Json& j) { registry.Read(engineType, c, j); });
    };
    asEngine.operator()<UriImage>("UriImage", "Image");
    add.operator()<Svga::SvgaPlayer>("SvgaPlayer");
    add.operator()<Svga::SvgaLoader>("SvgaLoader");
    add.operator()<ShaderPropertyController>("ShaderPropertyController");
    add.operator()<Shadow_CmdBufCtrl>("Shadow_CmdBufCtrl");
    add.operator()<VaribleCtr>("VaribleCtr");
    add.operator()<VaribleCtl>("VaribleCtl");
    add.operator()<GlowObject>("GlowObject");
    add.operator()<CustomBloom>("CustomBloom");
    add.operator()<Blur>("Blur");
    add.operator()<PostProcessing>("PostProcessing");
    PlanarReflection::Register(registry);
    add.operator()<FreeCamera>("FreeCamera");
    // The body runs when the callback is invoked with a controller, not during registration. It
    // adds the views by class, so it does not depend on the names registered above.
    Scenes::SceneDebugViews::SetInstaller([](TesselEngine::GameObject& controller) {
        controller.AddComponent<Debug::FPSView>();
        controller.AddComponent<Debug::MemoryView>();
    });
}

} // namespace QuenFramework::UI
