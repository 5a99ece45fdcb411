// The farm's add-friend dialog over a visited farm: opened with the owner's user id, it sends a
// friend request with the typed remark (or the default one) and closes; no answer is awaited.
#pragma once

#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>

namespace QuenGame::Farm::Friend {

class ApplyFriendViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnConfirm();

    int32_t _userID = 0;
};

} // namespace QuenGame::Farm::Friend
