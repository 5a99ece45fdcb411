// The room's settings popup: the sound switch and volume, 30 or 60 frames a second and three
// picture qualities, with confirm and cancel.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <array>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::Setting {

class SettingView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit SettingView(const SceneGameObjectCache& cache);

    TesselEngine::Text* TitleText = nullptr;  // not looked up
    TesselEngine::Button* QuitBtn = nullptr;
    TesselEngine::Button* OkBtn = nullptr;
    TesselEngine::Toggle* SoundEffectTogs = nullptr;             // sound on
    std::array<TesselEngine::Toggle*, 2> FpsTogs{};              // 30 fps, 60 fps
    std::array<TesselEngine::Toggle*, 3> QualityTogs{};          // low, middle, high
    TesselEngine::Slider* SliderAudio = nullptr;                 // volume 0 ... 1
};

} // namespace QuenFramework::Scenes::MaskedBall::Setting
