// The pesticide reward popup after a spray: the reward's icon and count for a second, then the
// reward flies to its bar counter and the popup closes. A popup closed before that flies nothing.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"

#include <string>

namespace QuenGame::Farm::Pesticides {

class PesticidesView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Pesticides/PesticidesUI";

    explicit PesticidesView(const QuenFramework::Scenes::SceneGameObjectCache& cache);
    void RefreshView(const QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward& reward);

    // The farm texture of a reward type's icon; "" for a type without one.
    [[nodiscard]] static std::string RewardIcon(QuenFramework::API::CppResponse::Model::Farm::FarmRewardType type);

    TesselEngine::Ref<QuenFramework::UI::UriImage> AwardIcon;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> PesticidesUI;

private:
    TesselEngine::Ref<TesselEngine::Text> _titleText;
    TesselEngine::Ref<TesselEngine::Text> _valueText;
};

class PesticidesViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static constexpr double ShowSeconds = 1.0;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;

private:
    TesselEngine::Routine AwardAfterShowing(QuenFramework::API::CppResponse::Model::Farm::FarmReward reward);
};

} // namespace QuenGame::Farm::Pesticides
