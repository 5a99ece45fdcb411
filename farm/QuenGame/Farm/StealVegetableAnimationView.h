// The small gain panel that rises over a land after a theft or a farmer's harvest: a gold row
// and a star row, each an item image with its text. Loaded straight from the bundle it is given,
// not through the scene's template cache.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneAssetBundles.h"
#include "framework/Scenes/UI/SceneView.h"

#include <memory>

namespace QuenGame::Farm {

class StealVegetableAnimationView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Land/StealVegetableAnimaitonUI";

    explicit StealVegetableAnimationView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& assetBundle);

    [[nodiscard]] TesselEngine::GameObject* GoldIItem() const { return _goldItem.Get(); }
    [[nodiscard]] TesselEngine::Text* GoldText() const { return _goldText.Get(); }
    [[nodiscard]] TesselEngine::Text* StarText() const { return _starText.Get(); }

private:
    TesselEngine::Ref<TesselEngine::GameObject> _goldItem;
    TesselEngine::Ref<TesselEngine::GameObject> _starItem;
    TesselEngine::Ref<TesselEngine::Text> _goldText;
    TesselEngine::Ref<TesselEngine::Text> _starText;
};

} // namespace QuenGame::Farm
