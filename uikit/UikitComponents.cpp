/*
 * Ties each of the kit's scene component types to the string name under which the registry finds
 * it, going through one helper that asks the registry before it writes.
 */
#include "uikit/UikitComponents.h"

#include "engine/Templates/ComponentRegistry.h"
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

namespace UikitComponents {

namespace {

// The check goes by name, not by type: whichever type took the name first keeps it, and T is then
// passed over without a message.
template <typename T>
void Add(TesselEngine::ComponentRegistry& registry, const char* name) {
    if (!registry.IsRegistered(name)) registry.Register<T>(name);
}

} // namespace

void Register(TesselEngine::ComponentRegistry& registry) {
    Add<Svga::SvgaPlayer>(registry, "SvgaPlayer");
    Add<Svga::SvgaLoader>(registry, "SvgaLoader");
    Add<ShaderPropertyController>(registry, "ShaderPropertyController");
    Add<Shadow_CmdBufCtrl>(registry, "Shadow_CmdBufCtrl");
    // VaribleCtr and VaribleCtl are two separate types whose names differ only in the last letter,
    // so each string has to stay with its own type.
    Add<VaribleCtr>(registry, "VaribleCtr");
    Add<VaribleCtl>(registry, "VaribleCtl");
    Add<GlowObject>(registry, "GlowObject");
    Add<CustomBloom>(registry, "CustomBloom");
    Add<Blur>(registry, "Blur");
    Add<PostProcessing>(registry, "PostProcessing");
    Add<PlanarReflection>(registry, "PlanarReflection");
    Add<FreeCamera>(registry, "FreeCamera");
}

} // namespace UikitComponents
