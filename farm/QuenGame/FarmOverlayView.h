// What the land overlays share: each is a copy of a farm UI template taken from the scene's UI
// bundle it is made with.
#pragma once

#include "framework/Scenes/SceneAssetBundles.h"
#include "framework/Scenes/UI/SceneView.h"

#include <memory>
#include <string_view>

namespace QuenGame {

class FarmOverlayView : public QuenFramework::Scenes::UI::SceneView {
protected:
    // Throws ArgumentNullException without a bundle, ArgumentException when it lacks the template.
    FarmOverlayView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle, std::string_view name);
};

} // namespace QuenGame
