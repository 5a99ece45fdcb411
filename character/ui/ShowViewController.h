// The show page: a user's dressed avatar full-size with the user's name; a horizontal drag turns
// the avatar. The signed-in user gets an edit button that replaces the page by the dress-up page.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <memory>

namespace QuenGame::Character {

class ShowNavView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Show/NavBarUI";

    explicit ShowNavView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Text* Name = nullptr;
    TesselEngine::Button* CloseButton = nullptr;
    TesselEngine::Image* NavImage = nullptr;
};

class ShowEditButtonView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Show/ShowEditButtonUI";

    explicit ShowEditButtonView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Button* ShowBtn = nullptr;
};

class ShowViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void OnAndroidBackButtonPressed() override;

    [[nodiscard]] ShowNavView* NavView() const { return _navView; }
    [[nodiscard]] ShowEditButtonView* EditButtonView() const { return _editButtonView; }

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnEdit();
    static void Leave();

    ShowNavView* _navView = nullptr;
    ShowEditButtonView* _editButtonView = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // a card that arrives after the page closed is dropped
};

} // namespace QuenGame::Character
