// Fuzzes SVGA movie files (they ship in downloaded bundles): inflate, message parse, image
// decode and the stage build. Any input either becomes a movie or is refused with
// SvgaFileException; what loads also draws its frames. An input with an odd first byte is a
// bare message (the rest of the input), compressed here, so that mutations reach the parser
// and the stage build instead of breaking the deflate stream.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "uikit/Svga/SvgaFile.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TesselEngine::Engine engine;
    TesselEngine::GameObject* object = TesselEngine::GameObject::Create("Svga");
    object->AddComponent<TesselEngine::RectTransform>();
    auto* player = object->AddComponent<Svga::SvgaPlayer>();
    std::vector<uint8_t> wrapped;
    if (size > 0 && (data[0] & 1) != 0) {
        uLongf length = compressBound(static_cast<uLong>(size - 1));
        wrapped.resize(length);
        compress2(wrapped.data(), &length, data + 1, static_cast<uLong>(size - 1), 1);
        wrapped.resize(length);
        data = wrapped.data();
        size = wrapped.size();
    }
    try {
        player->LoadSvgaFileData({data, size});
        for (int frame = 0; frame <= player->TotalFrame() && frame < 64; ++frame) player->DrawFrame(frame);
    } catch (const Svga::SvgaFileException&) {
    }
    TesselEngine::Object::DestroyImmediate(object);
    return 0;
}
