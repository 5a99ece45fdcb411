// The chat ban popup, opened from the forbidden button: it counts the ban down once a second
// from what the last ban notice left (stopping at 00:00:00), and closes on its close button or
// when the host lifts the ban.
#pragma once

#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::Chat {

class DisableSendMsgPopoutView;

class DisableSendMsgPopoutViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    [[nodiscard]] DisableSendMsgPopoutView* View() const { return _settingView; }
    [[nodiscard]] int SecondTime() const { return secondTime; }

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    TesselEngine::Routine Countdown();

    DisableSendMsgPopoutView* _settingView = nullptr;  // owned as the content view
    int secondTime = 0;                                // seconds of ban left
    std::shared_ptr<const char> _alive = std::make_shared<const char>();  // the countdown checks it after each wait
};

} // namespace QuenFramework::Scenes::MaskedBall::Chat
