// The gift banner: both members' avatars and the gift's picture. It rests above the screen's top
// edge at anchored (0, 85) and slides down to show.
#pragma once

#include "engine/Objects/RectTransform.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::Gift {

class MaskedBallGiftBarrageView final : public UI::SceneView {
public:
    static constexpr float RestY = 85;
    static constexpr float LandscapeY = -100;
    static constexpr float PortraitY = -300;

    [[nodiscard]] static std::string Path();

    explicit MaskedBallGiftBarrageView(const SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::RectTransform* Banner() const;

    QuenFramework::UI::UriRoundedImage* SenderImage = nullptr;
    QuenFramework::UI::UriRoundedImage* RecverImage = nullptr;
    QuenFramework::UI::UriImage* FlowerImage = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
