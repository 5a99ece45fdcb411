// Fuzzes the template reader with the UI kit's component types (layouts come from downloaded
// bundles): any input either reads into an object tree or is refused with TemplateException,
// and what reads also instantiates, wakes its widgets and runs a frame.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"
#include "uikit/UIKitComponents.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TesselEngine::Engine engine;
    static const bool registered = [] {
        QuenFramework::UI::RegisterUIKitComponents(TesselEngine::ComponentRegistry::Current());
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto tree = TesselEngine::TemplateReader::Parse(text);
        TesselEngine::GameObject* copy = TesselEngine::Object::Instantiate(*tree);
        engine.Step();
        TesselEngine::Object::Destroy(copy);
        engine.Step();
    } catch (const TesselEngine::TemplateException&) {
    }
    return 0;
}
