// The farm card's information dialog: the shown farm's level, experience and (on the owner's
// farm) coin total, with the owner's avatar that opens the host's profile page.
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

class FarmInfoView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Home/LevelInfoUI";

    explicit FarmInfoView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Button> AvatarButton;
    TesselEngine::Ref<TesselEngine::Text> LevelText;
    TesselEngine::Ref<QuenFramework::AttributedText::TextPro> RewardGoldText;
    TesselEngine::Ref<TesselEngine::Text> ExpText;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> AvatarImage;
};

class FarmInfoViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void RefreshView();

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnAvatarClick();

    FarmInfoView* _view = nullptr;  // the content view, owned by the base
};

} // namespace QuenGame::Farm::Home
