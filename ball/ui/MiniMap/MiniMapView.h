// The mini-map popup's screen: the map background, which holds the markers, and the close button.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenFramework::Scenes::MaskedBall::MiniMap {

class MiniMapView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "MiniMap/MiniMapUI";
    static constexpr const char* MarkerTemplate = "MiniMap/AvatarCell";

    explicit MiniMapView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::GameObject> MiniMapBG;
    TesselEngine::Ref<TesselEngine::Button> Close;
};

} // namespace QuenFramework::Scenes::MaskedBall::MiniMap
