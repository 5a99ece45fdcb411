// The first harvest result popup: the coins, stars and experience the harvest brought, and the
// stars pests ate.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/Land/HarvestResultPopup.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenGame::Farm::Land {

// The constructor looks the parts up once and RefreshView only writes to them. A part the template
// lacks leaves its Ref empty and is skipped.
class HarvestVegetablesView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // Both the loading hook and the constructor build the prefab's path from this constant, so the
    // cached path and the requested one can't drift apart.
    static constexpr const char* Template = "Land/HarvestVegetableUI";

    explicit HarvestVegetablesView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    void RefreshView(const QuenFramework::API::CppResponse::Model::Farm::FarmHarvestVegetableInfo& info);

    // Public because the controller, not the view, attaches the click handler.
    TesselEngine::Ref<TesselEngine::Button> ConfirmButton;

private:
    TesselEngine::Ref<TesselEngine::Text> _goldText;
    TesselEngine::Ref<TesselEngine::Text> _starText;
    TesselEngine::Ref<TesselEngine::Text> _expText;
    TesselEngine::Ref<TesselEngine::GameObject> _pestImage;
    TesselEngine::Ref<TesselEngine::Text> _pestText;
};

// The steps and the confirm behaviour come from the base class; this class adds the prefab hook
// and the view.
class HarvestVegetablesViewController final : public HarvestResultPopup {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Land
