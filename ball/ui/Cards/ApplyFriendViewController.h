// The room's add-friend popup: a remark (a default one when left empty) sent with the friend
// request for one member.
//
//   controller.Popup<ApplyFriendViewController>(int32_t{maskedID});
#pragma once

#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>

namespace QuenFramework::Scenes::MaskedBall::ApplyFriend {

class ApplyFriendView;

class ApplyFriendViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] ApplyFriendView* View() const { return _view; }

protected:
    // param: the member's masked id, an int32_t.
    void OnCreate(const std::any& param) override;

private:
    void OnConfirmClick();

    int32_t _userID = 0;
    ApplyFriendView* _view = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::ApplyFriend
