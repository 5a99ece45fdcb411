// The room's root screen: it holds the always-present HUD, covers the room with the loading
// background until the own avatar is ready, shows the microphone tip, and turns going offline,
// a failed join, an administrator's removal and the back key into dialogs and unloads.
#pragma once

#include "framework/Core/EventMessage.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <string>

namespace QuenFramework::Scenes::MaskedBall {
class MaskedBallNavView;
class MaskedBallAudioPermissionView;
} // namespace QuenFramework::Scenes::MaskedBall

namespace Modules::MaskedBall {

class MaskedBallViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;
    void OnAndroidBackButtonPressed() override;

    [[nodiscard]] QuenFramework::Scenes::MaskedBall::MaskedBallNavView* NavView() const { return _navView; }
    [[nodiscard]] QuenFramework::Scenes::MaskedBall::MaskedBallAudioPermissionView* AudioPermissionView() const { return _audioPermissionView; }

    // The back key's question: the undrunk wine's name when the own member still has a bought
    // wine of the web wine list to drink, the plain exit question otherwise.
    [[nodiscard]] static std::string ExitText();

protected:
    // param: the SceneLoadingParam whose background covers the room while it loads.
    void OnCreate(const std::any& param) override;

private:
    void OnOffline(const std::any& reason);
    void OnJoinMaskedBallFailure(const std::any& result);
    void OnMasterInitFinished();

    QuenFramework::Scenes::MaskedBall::MaskedBallNavView* _navView = nullptr;                      // owned as a subview
    QuenFramework::Scenes::MaskedBall::MaskedBallAudioPermissionView* _audioPermissionView = nullptr;  // owned as a subview
    bool _hasShowOffline = false;
};

} // namespace Modules::MaskedBall
