// Fuzzes SVGA movie files (they ship in downloaded bundles): inflate, message parse, image
// decode and the stage build. Any input either becomes a movie or is refused with
// SvgaFileException; what loads also draws its frames.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "uikit/Svga/SvgaFile.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TesselEngine::Engine engine;
    TesselEngine::GameObject* object = TesselEngine::GameObject::Create("Svga");
    object->AddComponent<TesselEngine::RectTransform>();
    auto* player = object->AddComponent<Svga::SvgaPlayer>();
    try {
        player->LoadSvgaFileData({data, size});
        for (int frame = 0; frame <= player->TotalFrame() && frame < 64; ++frame) player->DrawFrame(frame);
    } catch (const Svga::SvgaFileException&) {
    }
    TesselEngine::Object::DestroyImmediate(object);
    return 0;
}
