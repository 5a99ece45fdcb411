// The look of a target scene's loading screen: its template, background and logo images and the
// logo's placement; read by the loading screen and by screens that reuse the background.
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/UI/Color.h"

#include <string>
#include <vector>

namespace QuenFramework::Scenes {

struct SceneLoadingParam {
    struct ColorKey {
        TesselEngine::Color color;
        float time = 0;  // 0..1
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::string PresetUIPath;     // resource path of the loading screen template
    std::string BackgroundImage;  // resource path
    std::string LogoImage;        // resource path; empty: no logo
    TesselEngine::Vector2 LogoAnchorsMin;
    TesselEngine::Vector2 LogoAnchorsMax;
    TesselEngine::Vector2 LogoAnchorsPivot;
    TesselEngine::Vector2 LogoPostion;
    TesselEngine::Vector2 LogoSize;
    TesselEngine::Color HintBgColor;
    TesselEngine::Color HintTextColor;
    std::vector<ColorKey> gradientColorKeys;
    std::vector<AlphaKey> gradientAlphaKeys;
};

} // namespace QuenFramework::Scenes
