// The card of another member of the room: name, avatar and muted mark, and like, dislike, dice
// kick-out vote, mute, report, gift, add-friend and private chat. Every button but like closes
// the card before it acts; like closes it once the elope request has passed its checks. The card
// closes itself when its member leaves the room.
//
//   controller.Popup<MaskedBallUserDataViewController>(memberInfo);  // std::shared_ptr<MaskedBallMemberInfo>
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::UserData {

class MaskedBallUserDataView;

class MaskedBallUserDataViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] MaskedBallUserDataView* View() const { return _userDataView; }
    [[nodiscard]] const std::shared_ptr<MaskedBallMemberInfo>& UserData() const { return _userData; }

protected:
    // param: the member's std::shared_ptr<MaskedBallMemberInfo>.
    void OnCreate(const std::any& param) override;
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;
    void OnDestroy() override;

private:
    void RefreshView();
    void AddListener();
    void RefreshShiledStateView();
    void RefreshDiceDislikeButton();
    void RefreshLikeTimerView(uint32_t seconds);

    void OnUserDataClickSendGift();
    void OnUserDataClickElopingRequest();
    void OnUserDataClickAddFriend();
    void OnUserDataClickReport();
    void OnUserDataClickDislike();
    void OnUserDataClickDiceDislike();
    void OnUserDataClickShield();
    void OnUserDataClickSingleSms();

    MaskedBallUserDataView* _userDataView = nullptr;
    std::shared_ptr<MaskedBallMemberInfo> _userData;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // late callbacks find the card gone
};

} // namespace QuenFramework::Scenes::MaskedBall::UserData
