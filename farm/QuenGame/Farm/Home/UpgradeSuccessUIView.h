// The level-up success dialog, opened by the home controller when the host confirms a new level.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

namespace QuenGame::Farm::Home {

class UpgradeSuccessUIView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Home/UpgradeSuccessUI";

    explicit UpgradeSuccessUIView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Text> LevelText;
    QuenFramework::API::CppResponse::Model::Farm::FarmLevelInfo Info;  // set by its controller
};

class UpgradeSuccessUIViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    // param: the FarmLevelInfo of the level-up answer; anything else shows level 0.
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Home
