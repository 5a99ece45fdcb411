/*
 * Turns three fixed sets of literals into loading-screen parameters. Each public factory lists its
 * values as a flat Look, and Build expands that into a SceneLoadingParam, parsing the colour texts
 * through Html on the way. No state is kept between calls.
 */
#include "framework/Scenes/SceneLoadingParamBuilder.h"

#include <cstdlib>
#include <string>

namespace QuenFramework::Scenes {

namespace {

using TesselEngine::Color;
using TesselEngine::Vector2;

// "#RRGGBB", the only form the looks are written in.
Color Html(const char* text) {
    // Skips the '#', at which strtoul would stop and return 0. For "#F7C23D" the shifts 16, 8 and
    // 0 pick out 0xF7, 0xC2 and 0x3D, giving about 0.97, 0.76 and 0.24.
    const unsigned long rgb = std::strtoul(text + 1, nullptr, 16);
    auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1};
}

// The factories fill this by position, so the field order matters: swapping two neighbours of one
// type, such as position and size, would still compile.
struct Look {
    const char* preset;
    const char* background;
    const char* logo;
    Vector2 anchors;
    Vector2 position;
    Vector2 size;
    const char* hintBg;
    const char* hintText;
    const char* gradientFrom;
    const char* gradientTo;
};

SceneLoadingParam Build(const Look& look) {
    SceneLoadingParam param;
    param.PresetUIPath = look.preset;
    param.BackgroundImage = look.background;
    param.LogoImage = look.logo;
    param.LogoAnchorsMin = look.anchors;
    param.LogoAnchorsMax = look.anchors;
    param.LogoAnchorsPivot = look.anchors;
    param.LogoPostion = look.position;
    param.LogoSize = look.size;
    param.HintBgColor = Html(look.hintBg);
    param.HintTextColor = Html(look.hintText);
    param.gradientColorKeys = {{Html(look.gradientFrom), 0}, {Html(look.gradientTo), 1}};
    // Both keys have alpha 1, so the gradient changes colour but stays opaque.
    param.gradientAlphaKeys = {{1, 0}, {1, 1}};
    return param;
}

} // namespace

SceneLoadingParam SceneLoadingParamBuilder::Farm() {
    return Build({"UI/Splash/Prefab/FarmLoadingUI", "UI/Splash/Texture/farm_image_loading_bg",
                  "UI/Splash/Texture/farm_img_splash_title", {0.5f, 1}, {0, -232}, {654, 248}, "#FFF3DD", "#A6651F",
                  "#F7C23D", "#FF9D3F"});
}

SceneLoadingParam SceneLoadingParamBuilder::Character() {
    return Build({"UI/Splash/Prefab/CharacterLoadingUI", "UI/Splash/Texture/character_image_loading_bg", "",
                  {0.5f, 0.5f}, {0, 200}, {432, 432}, "#FFFFFF", "#323232", "#FE5BE3", "#FE5B5B"});
}

SceneLoadingParam SceneLoadingParamBuilder::MeskedBall() {
    return Build({"UI/Splash/Prefab/MaskedBallLoadingUI", "UI/Splash/Texture/maskedball_image_loading_bg", "",
                  {0.5f, 0.5f}, {0, 200}, {432, 432}, "#FFFFFF", "#323232", "#A17BFF", "#A088FC"});
}

} // namespace QuenFramework::Scenes
