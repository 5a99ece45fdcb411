// The third harvest result popup: the special gifts found in the harvest, one per slot of the
// template's grid.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/Land/HarvestResultPopup.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

#include <vector>

namespace QuenGame::Farm::Land {

class HarvestSpecialGiftView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Land/HarvestSpecialGiftUI";

    // One gift slot of the grid.
    struct Slot {
        TesselEngine::Ref<TesselEngine::GameObject> Object;
        TesselEngine::Ref<QuenFramework::UI::UriImage> Icon;
        TesselEngine::Ref<TesselEngine::Text> Count;
    };

    explicit HarvestSpecialGiftView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    void RefreshView(const HarvestVegetableParams& params);

    TesselEngine::Ref<TesselEngine::Button> ConfirmButton;
    std::vector<Slot> List;
};

class HarvestSpecialGiftViewController final : public HarvestResultPopup {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Land
