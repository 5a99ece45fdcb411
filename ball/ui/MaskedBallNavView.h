// The room's root layer: the loading background that covers the room until the own avatar is
// ready, and the microphone-permission tip.
#pragma once

#include "engine/UI/Image.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall {

class MaskedBallNavView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit MaskedBallNavView(const SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Image* SplashBackground() const { return _splashBackground; }

private:
    TesselEngine::Image* _splashBackground = nullptr;
};

// Tells the user that the room's voice needs the microphone permission.
class MaskedBallAudioPermissionView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit MaskedBallAudioPermissionView(const SceneGameObjectCache& cache);
};

} // namespace QuenFramework::Scenes::MaskedBall
