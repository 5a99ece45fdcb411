// The room's menu bar, a heads-up child of the root view: the menu button folds the bar in and
// out (posting whether it is shown), and the bar opens help and settings, turns the screen,
// leaves the room and, once its 30-second cool-down has run out, switches to another room. Exit
// and switch ask first, naming an undrunk wine when the own member holds one.
//
//   AddChildViewController<MenuBar::MenuBarViewController>();
#pragma once

#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/UI/IUriImage.h"

#include <any>
#include <memory>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::MenuBar {

class MenuBarView;

class MenuBarViewController final : public UI::SceneViewController {
public:
    static constexpr int SwitchCoolDown = 30;  // seconds

    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] MenuBarView* View() const { return _menuBarView; }
    // Seconds left before the room may be switched.
    [[nodiscard]] int Duration() const { return _duration; }

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void StartTimer();
    TesselEngine::Routine Countdown();
    void CloseMenu();
    void OnClickExit();
    void OnClickRefreshScene();
    void ShowButton(QuenFramework::UI::IUriImage* image, const char* texture) const;
    // The localized warning about the own member's undrunk wine, empty when it holds none.
    [[nodiscard]] static std::string UndrunkWineText(const char* key);

    MenuBarView* _menuBarView = nullptr;
    int _duration = SwitchCoolDown;
    TesselEngine::Coroutine _timer;
    std::shared_ptr<const char> _alive = std::make_shared<const char>();  // routines check it after each wait
};

} // namespace QuenFramework::Scenes::MaskedBall::MenuBar
