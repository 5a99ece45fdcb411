/*
 * Registers the three SVGA components under their names, without a reader for template fields.
 */
#include "uikit/Svga/SvgaComponents.h"

#include "engine/Templates/ComponentRegistry.h"
#include "uikit/Svga/ShaderPropertyController.h"
#include "uikit/Svga/SvgaLoader.h"
#include "uikit/Svga/SvgaPlayer.h"

namespace Svga::SvgaComponents {

namespace {

template <typename T>
void Add(TesselEngine::ComponentRegistry& registry, const char* name) {
    // A name already taken keeps its earlier registration, so T is then not registered at all.
    if (!registry.IsRegistered(name)) registry.Register<T>(name);
}

} // namespace

void Register(TesselEngine::ComponentRegistry& registry) {
    Add<SvgaPlayer>(registry, "SvgaPlayer");
    Add<SvgaLoader>(registry, "SvgaLoader");
    Add<ShaderPropertyController>(registry, "ShaderPropertyController");
}

} // namespace Svga::SvgaComponents
