// The room's configuration file and the emoji file on arbitrary text: neither reader throws,
// whatever the file holds, and every table it keeps answers its own keys.
#include "ball/world/config/EmojiManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "engine/Engine.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TesselEngine::Engine engine;  // the random source behind the dice faces
    const std::string text(reinterpret_cast<const char*>(data), size);

    Modules::MaskedBall::MaskedBallConfigManager config;
    config.LoadConfig([&](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", text); });
    for (const auto& audio : config.GetAudios()) (void)audio;
    for (const auto& flower : config.GetFlowers()) {
        const auto* found = config.GetFlower(flower.ID);
        if (found == nullptr || found->ID != flower.ID) std::abort();
    }
    for (int dot = 0; dot <= 6; ++dot) {
        if (const auto* face = config.TryGetDiceDotXmlConfig(dot)) {
            const float y = face->Rotation().y;
            if (y < 0 || y > 359) std::abort();
        }
    }
    (void)config.GetAcitons(1, true);
    (void)config.GetWineTimeValue(1, 1, 1);

    Modules::MaskedBall::EmojiManager emojis;
    emojis.LoadEmojis(text);
    return 0;
}
