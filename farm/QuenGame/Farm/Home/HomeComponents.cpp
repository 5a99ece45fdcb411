/*
 * Teaches a component registry the four extra type names the home templates use; names already
 * registered are left alone, so a repeated call changes nothing.
 */
#include "farm/QuenGame/Farm/Home/HomeComponents.h"

#include "framework/UI/UriImage.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/AttributedText/TextProQuad.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenGame::Farm::Home {

void RegisterHomeComponents(TesselEngine::ComponentRegistry& registry) {
    using Json = TesselEngine::ComponentRegistry::Json;
    // Each reads the fields of the engine type it extends.
    auto as = [&registry]<typename T>(const char* name, const char* base) {
        if (registry.IsRegistered(name)) return;
        // The reader keeps a reference to the registry and hands the JSON to the base type's
        // reader, so the registry must outlive its use.
        registry.Register<T>(name, [&registry, base](T& component, const Json& json) { registry.Read(base, component, json); });
    };
    as.operator()<QuenFramework::UI::UriImage>("UriImage", "Image");
    as.operator()<QuenFramework::UI::UriRoundedImage>("UriRoundedImage", "Image");
    as.operator()<QuenFramework::AttributedText::TextPro>("TextPro", "Text");
    // Registered without a field reader, unlike the three above.
    if (!registry.IsRegistered("TextProQuad")) registry.Register<QuenFramework::AttributedText::TextProQuad>("TextProQuad");
}

} // namespace QuenGame::Farm::Home
