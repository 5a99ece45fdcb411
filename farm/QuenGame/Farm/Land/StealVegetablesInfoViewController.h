// The stolen-goods popup: the coins and stars the user just stole from a friend's crop.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

namespace QuenGame::Farm::Land {

// Holds no theft data of its own: RefreshView writes the amounts straight into the texts and can
// be called again with other info.
class StealVegetablesInfoView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // Used for caching the prefab and for looking it up, so a change here moves both together.
    static constexpr const char* Template = "Land/StealVegetablesUI";

    explicit StealVegetablesInfoView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    void RefreshView(const QuenFramework::API::CppResponse::Model::Farm::FarmStealVegetableInfo& info);

    // Stays empty when the template has no such button; the controller tests it before attaching
    // the handler.
    TesselEngine::Ref<TesselEngine::Button> ConfirmButton;

private:
    TesselEngine::Ref<TesselEngine::Text> _goldText;
    TesselEngine::Ref<TesselEngine::Text> _starText;
};

// Derives from SceneViewController directly, since a theft has no chain of result steps to carry
// on.
class StealVegetablesInfoViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    // param: a FarmStealVegetableInfo, or an optional of one; with an empty optional the popup
    // still opens, unfilled.
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Land
