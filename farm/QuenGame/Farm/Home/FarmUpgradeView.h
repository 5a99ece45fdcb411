// The level-up dialog of the farm card, offered when the experience bar is full: the current
// and next level, the coin total and the stars a level-up costs.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenGame::Farm::Home {

class FarmUpgradeView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Home/UpgradeUI";

    explicit FarmUpgradeView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> AvatarImage;
    TesselEngine::Ref<TesselEngine::Text> LevelText;
    TesselEngine::Ref<QuenFramework::AttributedText::TextPro> RewardGoldText;
    TesselEngine::Ref<TesselEngine::Text> NextLevelText;
    TesselEngine::Ref<TesselEngine::Text> CostStarText;
    TesselEngine::Ref<TesselEngine::Button> UpgradeButton;
    TesselEngine::Ref<TesselEngine::Text> CostStarValueText;
    TesselEngine::Ref<TesselEngine::Button> AvatarButton;  // the button on the avatar image
};

class FarmUpgradeViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void RefreshView();

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnUpgradeButtonClick();
    void OnAvatarClick();

    FarmUpgradeView* _view = nullptr;  // the content view, owned by the base
};

} // namespace QuenGame::Farm::Home
