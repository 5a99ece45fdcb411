// The small fading panel shown when the user taps another member's avatar: the member's name,
// avatar and muted mark, and the ways on to that member (friend, flower, interaction, elope,
// member card, private chat, wine). Every way but eloping fades the panel out first and runs
// once the fade is done, so a second tap during the fade does nothing.
//
//   controller.Popup<SelectedRoleViewController>(SelectedRoleViewController::SelectedRoleParam{info, onShow});
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::SelectedRole {

class SelectedRoleView;

class SelectedRoleViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    struct SelectedRoleParam {
        std::shared_ptr<MaskedBallMemberInfo> Info;  // required
        std::function<void(bool)> OnShowCallBack;   // true once shown, false once gone; may be empty
    };

    static constexpr float FadeDuration = 0.3f;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] SelectedRoleView* View() const { return _selectedRoleView; }
    [[nodiscard]] bool IsClosing() const { return _isAnimation; }

protected:
    // param: a SelectedRoleParam.
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void RefreshView();
    void AddListener();
    void RefreshLikeTimerView(uint32_t seconds);
    void CloseFade(std::function<void()> step);

    void OnClickAddFriend();
    void OnClickSendGift();
    void OnClickInteraction();
    void OnClickUserInfo();
    void OnClickSingleSms();
    void OnClickDineAndWine();
    void OnClickElopingRequest();

    std::shared_ptr<MaskedBallMemberInfo> _userData;
    SelectedRoleView* _selectedRoleView = nullptr;
    bool _isAnimation = false;
    SelectedRoleParam _param;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // late callbacks find the panel gone
};

} // namespace QuenFramework::Scenes::MaskedBall::SelectedRole
