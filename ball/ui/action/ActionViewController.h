// The interaction panel: the own avatar's actions (alone or towards a partner), the invitations
// to hold hands and to embrace, and the flowers given to the partner for gold. It stays open
// after each of them.
//
//   controller.Popup<ActionViewController>(ActionOpenParam{.TargetUserID = member});
#pragma once

#include "ball/ui/action/ActionOpenParam.h"
#include "ball/ui/action/ActionView.h"
#include "comm/API/CppRequest/ActionEnums.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace QuenFramework::Scenes::MaskedBall::Action {

using ActionInviteID = QuenFramework::Modules::MaskedBall::ActionInviteID;

class ActionViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    // Whole seconds of a clock that only moves forward: the one-action-per-second rule.
    [[nodiscard]] static int64_t CurrentSecond();

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void RefreshView();
    void OnActionClick();
    void OnFlowerClick();
    void OnActionCellClick(int index);
    void OnFlowerCellClick(int index);
    void OnSendButtonClick();
    void SendActionInvite(int32_t peerID, ActionInviteID actionID);
    static void WalkToAndInvite(int32_t peerID, ActionInviteID actionID);
    [[nodiscard]] bool EnableSendAction();
    void ShowGold();
    [[nodiscard]] int32_t TargetUserID() const { return _openInfo ? _openInfo->TargetUserID : 0; }

    int64_t _lastTimeStamp = 0;
    std::optional<ActionOpenParam> _openInfo;
    int _curFlowerIndex = 0;
    ActionView* _actionView = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::Action
