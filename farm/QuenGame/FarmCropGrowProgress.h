// The badge over a planted land: time left and a progress bar while the crop grows, or the
// avatar of whoever planted on someone else's farm.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/FarmOverlayView.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenGame {

class FarmCropGrowProgress final : public FarmOverlayView {
public:
    explicit FarmCropGrowProgress(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle);

    // The bar's fill: the speed-up one while fertilizer runs, else the normal one. Until the
    // first speed-up the template's own fill stays.
    void RefreshProgressImage(bool speed);

    [[nodiscard]] TesselEngine::Text* TimeText() const { return _timeText; }
    [[nodiscard]] TesselEngine::Slider* Progress() const { return _progress; }
    [[nodiscard]] QuenFramework::UI::UriRoundedImage* AvatarImage() const { return _avatarImage; }
    [[nodiscard]] TesselEngine::Image* AvatarBGImage() const { return _avatarBGImage; }
    [[nodiscard]] TesselEngine::Image* ProgressImage() const { return _progressImage; }

private:
    TesselEngine::Text* _timeText = nullptr;                     // "Text"
    TesselEngine::Slider* _progress = nullptr;                   // the root's
    QuenFramework::UI::UriRoundedImage* _avatarImage = nullptr;  // "AvatarImage"
    TesselEngine::Image* _avatarBGImage = nullptr;               // "AvatarBGImage"
    TesselEngine::Image* _progressImage = nullptr;               // "ProgressImage"
    QuenFramework::UI::UriImage* _fillImage = nullptr;           // "Fill"
    bool _speed = false;                                         // the fill last drawn is the speed-up one
};

} // namespace QuenGame
